#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/media/AudioSource.h"
#include "ui/SOUND_IDS.h"

// One sound of the game, as the scene sets it up.
struct SoundClass {
    std::unique_ptr<engine::AudioSource> Clip;  // the clip and how it plays; may be empty
    SOUND_IDS SoundID = SOUND_IDS::STANDARD_BTN_CLICK;
    bool StopsAllSounds = false;  // starting it stops every stoppable sound
    bool Unstoppable = false;     // StopAllSounds leaves it playing

    void PlaySound() const {
        if (Clip) Clip->Play();
    }
    void StopSound() const {
        if (Clip) Clip->Stop();
    }
};

// Plays the game's effects, at most one at a time over the background music, and holds the
// sound switch of the settings. Created with the first scene; it survives every scene load.
class SoundsController : public engine::Component {
public:
    static SoundsController* soundsController;
    static bool isSoundEnabled;

    // Set by the scene: one entry per SOUND_IDS value.
    std::vector<SoundClass> GameSounds;
    std::map<SOUND_IDS, size_t> enumSoundIndexInArrayDictionary;

    // Stores the switch and sets the master volume; turning sound off stops nothing.
    static void EnableSound(bool enableSound);

    // Stops every stoppable sound, then plays this one from its start.
    void PlaySound(SOUND_IDS soundID);
    // PlaySound on the controller; nothing (logged) while there is none.
    static void Play(SOUND_IDS soundID);
    // Stops this sound, even an unstoppable one.
    void StopSound(SOUND_IDS soundID);
    void StopAllSounds();

    void Awake() override;
    void OnDestroy() override;

private:
    // The entry of a sound; nullptr (logged) when the scene has none.
    const SoundClass* Find(SOUND_IDS soundID) const;
};
