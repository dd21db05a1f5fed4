/*
 * Plays sounds by id from the list the scene supplies and applies the stored sound switch as a
 * master volume. Awake restores the switch, builds the index from id to list position and starts
 * the background loop, in that order, since playing looks the sound up in the index. Callers
 * elsewhere use the static Play, which tolerates a missing controller.
 */
#include "ui/SoundsController.h"

#include <spdlog/spdlog.h>

#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/AudioService.h"
#include "platform/store/Store.h"

SoundsController* SoundsController::soundsController = nullptr;
bool SoundsController::isSoundEnabled = true;

namespace {
const bool resetRegistered = engine::ProcessState::AddReset([] { SoundsController::isSoundEnabled = true; });
}  // namespace

void SoundsController::EnableSound(bool enableSound) {
    auto& store = engine::Engine::Get().store();
    store.SetInt(PlayerPrefsKeys::SETTINGS_SOUND_ENABLED, enableSound ? 1 : 0);
    store.Save();
    isSoundEnabled = enableSound;
    // Only the volume changes, so a loop that is running goes on silently and is heard again once
    // sound is switched back on.
    if (engine::AudioService::Exists())
        engine::AudioService::Current().SetMasterVolume(enableSound ? 1.0f : 0.0f);
    else
        spdlog::warn("EnableSound: no audio service");
}

void SoundsController::Awake() {
    soundsController = this;
    isSoundEnabled = engine::Engine::Get().store().GetInt(PlayerPrefsKeys::SETTINGS_SOUND_ENABLED, 1) > 0;
    // Called with the value just read in order to set the volume; the switch is also written back,
    // which stores the default of 1 on a first start.
    EnableSound(isSoundEnabled);
    engine::Engine::Get().scenes().KeepAlive(object());

    enumSoundIndexInArrayDictionary.clear();
    // emplace keeps the first entry of an id: if positions 2 and 5 share one, 2 is used and 5 is
    // logged. The map holds positions, so GameSounds must not be reordered or shortened
    // afterwards.
    for (size_t i = 0; i < GameSounds.size(); ++i)
        if (!enumSoundIndexInArrayDictionary.emplace(GameSounds[i].SoundID, i).second)
            spdlog::error("SoundsController: sound {} has a second entry, {}; it is ignored",
                          static_cast<int32_t>(GameSounds[i].SoundID), i);

    PlaySound(SOUND_IDS::BACKGROUND_LOOP);
}

void SoundsController::OnDestroy() {
    if (soundsController == this) soundsController = nullptr;
}

const SoundClass* SoundsController::Find(SOUND_IDS soundID) const {
    auto found = enumSoundIndexInArrayDictionary.find(soundID);
    if (found == enumSoundIndexInArrayDictionary.end()) {
        spdlog::error("SoundsController: no sound {}", static_cast<int32_t>(soundID));
        return nullptr;
    }
    return &GameSounds[found->second];
}

void SoundsController::PlaySound(SOUND_IDS soundID) {
    // Happens before the lookup, so an id without an entry still silences the stoppable sounds.
    StopAllSounds();
    const SoundClass* sound = Find(soundID);
    if (!sound) return;
    if (sound->StopsAllSounds) StopAllSounds();
    sound->PlaySound();
}

void SoundsController::StopSound(SOUND_IDS soundID) {
    if (const SoundClass* sound = Find(soundID)) sound->StopSound();
}

void SoundsController::StopAllSounds() {
    for (const SoundClass& sound : GameSounds)
        if (!sound.Unstoppable) sound.StopSound();
}

void SoundsController::Play(SOUND_IDS soundID) {
    if (soundsController)
        soundsController->PlaySound(soundID);
    else
        spdlog::debug("no sounds controller to play sound {}", static_cast<int>(soundID));
}
