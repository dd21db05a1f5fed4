/*
 * Turns a fixed table of sounds into audio sources and appends them to the sounds controller, each
 * with its id and its flag for being left playing. It needs a running audio service and is meant
 * to be called once per controller.
 */
#include "scenes/GameSounds.h"

#include <string>

#include "platform/media/AudioService.h"
#include "platform/media/AudioSource.h"
#include "ui/SoundsController.h"

namespace {

struct SoundEntry {
    SOUND_IDS id;
    const char* name;
    bool loop = false;
    bool unstoppable = false;  // a starting effect leaves it playing
    bool music = false;        // long: streamed as it plays, not decoded whole
};

// The flags follow the order of the fields: TIMER loops and is unstoppable but is not streamed,
// while BACKGROUND_LOOP has all three set. The name is also the file name, so TIMER reads
// sounds/TIMER.ogg.
const SoundEntry sounds[] = {
    {SOUND_IDS::STANDARD_BTN_CLICK, "STANDARD_BTN_CLICK"},
    {SOUND_IDS::LOCKED_BUTTON_CLICK, "LOCKED_BUTTON_CLICK"},
    {SOUND_IDS::LIFE_GAIN, "LIFE_GAIN"},
    {SOUND_IDS::TIMER, "TIMER", true, true},
    {SOUND_IDS::HELP_CLICKED, "HELP_CLICKED"},
    {SOUND_IDS::QUESTION_ANSWERD_CORRECTLY, "QUESTION_ANSWERD_CORRECTLY"},
    {SOUND_IDS::QUESTION_ANSWERD_INCORRECTLY, "QUESTION_ANSWERD_INCORRECTLY"},
    {SOUND_IDS::LIFE_LOST, "LIFE_LOST"},
    {SOUND_IDS::DIALOG_OPENING, "DIALOG_OPENING"},
    {SOUND_IDS::QA_CHAR_TYPE, "QA_CHAR_TYPE"},
    {SOUND_IDS::QA_WRONG_ANSWER, "QA_WRONG_ANSWER"},
    {SOUND_IDS::HINT_GAIN, "HINT_GAIN"},
    {SOUND_IDS::CERTIFICATE_AWARDED, "CERTIFICATE_AWARDED"},
    {SOUND_IDS::BACKGROUND_LOOP, "BACKGROUND_LOOP", true, true, true},
    {SOUND_IDS::CARD_THROW, "CARD_THROW"},
};

constexpr float effectVolume = 0.8f;

}  // namespace

void FillGameSounds(SoundsController& controller) {
    // Without audio the controller's list stays as it was, so code that looks up a sound must cope
    // with not finding it.
    if (!engine::AudioService::Exists()) return;
    auto& audio = engine::AudioService::Current();
    for (const SoundEntry& sound : sounds) {
        SoundClass entry;
        entry.Clip = audio.CreateSource(std::string("sounds/") + sound.name + ".ogg",
                                        {.loop = sound.loop, .volume = effectVolume, .stream = sound.music});
        entry.SoundID = sound.id;
        entry.Unstoppable = sound.unstoppable;
        // Entries are added without a look at what is there, so a second call would list every
        // sound twice.
        controller.GameSounds.push_back(std::move(entry));
    }
}
