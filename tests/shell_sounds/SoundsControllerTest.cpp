/*
 * Runs the sound controller against a real audio service, on SDL's dummy driver or on none at all,
 * and checks which clips play, how loud they are and what is stored. A Sounds object holds the
 * engine, the service and the controller; Start registers two scenes, loads the first and hands
 * back the controller its builder made. Most tests then play or stop sounds by id and compare
 * Playing() with Clips(), both sorted lists of clip paths. The background loop starts with the
 * controller, so it appears in nearly every expected list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/AudioService.h"
#include "platform/store/Store.h"
#include "scenes/GameSounds.h"
#include "support/GameHarness.h"
#include "ui/SoundsController.h"

namespace {

struct Entry {
    SOUND_IDS id;
    std::string name;
    bool loop = false;
    // Such a sound goes on when another effect starts and through StopAllSounds; StopSound with
    // its own id does end it.
    bool unstoppable = false;
};

// What the start scene must set up: every sound, the timer ticking on under other effects.
const std::vector<Entry> entries = {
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
    {SOUND_IDS::BACKGROUND_LOOP, "BACKGROUND_LOOP", true, true},
    {SOUND_IDS::CARD_THROW, "CARD_THROW"},
};

// The mixer keeps volumes in steps of 1/128.
constexpr float mixerStep = 1.0f / 128;

// CARD_THROW becomes sounds/CARD_THROW.ogg, the form in which the service reports playing clips.
std::string ClipOf(const std::string& name) {
    return "sounds/" + name + ".ogg";
}

// Chooses SDL's audio driver before the service opens the device.
struct AudioDriver {
    // The last argument replaces a value already in the environment. The setting outlives this
    // object, so every Sounds chooses its driver anew.
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
};

// The engine, the audio service and a start scene holding the controller, plus a second scene.
struct Sounds {
    // Members are built in the order they are declared, so this has to stay above audio: placed
    // below it, the device would be opened with whatever driver was set before.
    AudioDriver driver;
    GameHarness game;
    engine::AudioService audio;
    // Null until the scene builder has run; the scene owns the component.
    SoundsController* controller = nullptr;

    // SDL's dummy driver opens without any sound hardware, so the tests also run on machines that
    // have none.
    explicit Sounds(const char* driverName = "dummy") : driver(driverName) {}

    SoundsController& Start() {
        // The builder keeps `this` and writes to controller, so a Sounds must stay where it is
        // once Start has been called.
        game.engine().scenes().SetBuildScene(0, "Start", [this](engine::SceneObject& root) {
            controller = &root.AddChild("Sounds").AddComponent<SoundsController>();
            FillGameSounds(*controller);
        });
        game.engine().scenes().SetBuildScene(1, "Main",
                                             [](engine::SceneObject& root) { root.AddChild("Menu"); });
        // The builder runs inside this call; the return below dereferences the pointer it sets.
        game.engine().scenes().LoadScene(0);
        return *controller;
    }

    // Goes from the id to an index and from there to the entry's source. An id the controller did
    // not register makes at() throw, and the entry must have a source.
    engine::AudioSource& Source(SOUND_IDS id) {
        return *controller->GameSounds[controller->enumSoundIndexInArrayDictionary.at(id)].Clip;
    }
    // Sorted, because the tests care which clips play and not in which order the service lists
    // them.
    std::vector<std::string> Playing() const {
        auto playing = audio.PlayingClips();
        std::sort(playing.begin(), playing.end());
        return playing;
    }
    // Sorts after the paths are made, to match Playing(): TIMER and HINT_GAIN give
    // sounds/HINT_GAIN.ogg, then sounds/TIMER.ogg.
    static std::vector<std::string> Clips(std::vector<std::string> names) {
        for (auto& name : names) name = ClipOf(name);
        std::sort(names.begin(), names.end());
        return names;
    }
    // Lets the mixer play on for a while of wall-clock time, with frames going on.
    void PlayFor(double seconds) {
        // Clip lengths pass in the mixer's real time, so the wait is measured by the steady clock
        // and not by the game's own.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            game.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
};

TEST(Sounds, EverySoundHasAClipAndStartingOneCutsTheEffectBeforeIt) {
    Sounds s;
    ASSERT_TRUE(s.audio.deviceOpen());
    auto& sounds = s.Start();
    // Asserted first, since the loop below needs each id to be registered.
    ASSERT_EQ(sounds.enumSoundIndexInArrayDictionary.size(), entries.size());
    std::string previous;
    for (const Entry& e : entries) {
        // TIMER and BACKGROUND_LOOP would play on under the later effects and turn up in their
        // expected lists.
        if (e.unstoppable) continue;
        SCOPED_TRACE(e.name);
        sounds.PlaySound(e.id);
        // An exact list, so it fails both when the new effect is missing and when the one before
        // it still plays.
        EXPECT_EQ(s.Playing(), Sounds::Clips({"BACKGROUND_LOOP", e.name})) << "after " << previous;
        previous = e.name;
    }
}

TEST(Sounds, TheBackgroundLoopStartsWithTheControllerLoopsAndOutlivesEverySceneLoad) {
    Sounds s;
    auto& sounds = s.Start();
    EXPECT_EQ(SoundsController::soundsController, &sounds);
    EXPECT_EQ(s.Playing(), Sounds::Clips({"BACKGROUND_LOOP"}));
    EXPECT_TRUE(s.Source(SOUND_IDS::BACKGROUND_LOOP).loop());

    s.game.engine().scenes().LoadScene(1);
    // The first load leaves the start scene, the second replaces a scene that never held the
    // controller; it has to survive both.
    s.game.engine().scenes().LoadScene(1);
    EXPECT_EQ(SoundsController::soundsController, &sounds) << "kept alive";
    EXPECT_EQ(sounds.object().parent(), &s.game.engine().scenes().keepAliveRoot());
    // The loop is marked unstoppable, so the general stop passes it by.
    sounds.StopAllSounds();
    EXPECT_EQ(s.Playing(), Sounds::Clips({"BACKGROUND_LOOP"}));
}

TEST(Sounds, AnEffectIsDecodedAtItsFirstPlayOnceAndTheMusicIsStreamed) {
    Sounds s;
    auto& sounds = s.Start();
    EXPECT_EQ(s.Playing(), Sounds::Clips({"BACKGROUND_LOOP"}));
    EXPECT_EQ(s.audio.decodedClipCount(), 0u) << "the music plays without being decoded whole";

    sounds.PlaySound(SOUND_IDS::CARD_THROW);
    EXPECT_EQ(s.Playing(), Sounds::Clips({"BACKGROUND_LOOP", "CARD_THROW"})) << "heard at once";
    sounds.PlaySound(SOUND_IDS::HINT_GAIN);
    sounds.PlaySound(SOUND_IDS::CARD_THROW);
    EXPECT_EQ(s.Playing(), Sounds::Clips({"BACKGROUND_LOOP", "CARD_THROW"}));
    // CARD_THROW was played twice and HINT_GAIN once, which makes two decoded clips; the streamed
    // music adds none.
    EXPECT_EQ(s.audio.decodedClipCount(), 2u) << "each effect decoded once";

    // A second streamed source takes the music over; the first is no longer heard.
    auto other = s.audio.CreateSource(ClipOf("TIMER"), {.loop = true, .stream = true});
    // Only the music changes hands here. CARD_THROW is not streamed and is still in the list
    // checked further down.
    other->Play();
    EXPECT_FALSE(s.Source(SOUND_IDS::BACKGROUND_LOOP).isPlaying());
    EXPECT_TRUE(other->isPlaying());
    other->Stop();
    s.Source(SOUND_IDS::BACKGROUND_LOOP).Play();
    EXPECT_EQ(s.Playing(), Sounds::Clips({"BACKGROUND_LOOP", "CARD_THROW"}));
    // TIMER was streamed this time, so the count stays at 2.
    EXPECT_EQ(s.audio.decodedClipCount(), 2u);
}

TEST(Sounds, AnEffectEndsWithItsClipAndALoopingOneGoesOn) {
    Sounds s;
    auto& sounds = s.Start();
    sounds.PlaySound(SOUND_IDS::TIMER);               // 1 s, looping
    sounds.PlaySound(SOUND_IDS::STANDARD_BTN_CLICK);  // 0.05 s
    EXPECT_TRUE(s.Source(SOUND_IDS::STANDARD_BTN_CLICK).isPlaying());
    // Longer than both clips: the click's 0.05 s are over, and the timer's 1 s has run out once,
    // so only looping can keep it playing.
    s.PlayFor(1.5);
    EXPECT_FALSE(s.Source(SOUND_IDS::STANDARD_BTN_CLICK).isPlaying());
    EXPECT_EQ(s.Playing(), Sounds::Clips({"BACKGROUND_LOOP", "TIMER"}));
}

TEST(Sounds, TheStopRules) {
    Sounds s;
    auto& sounds = s.Start();

    sounds.PlaySound(SOUND_IDS::TIMER);
    sounds.PlaySound(SOUND_IDS::HINT_GAIN);
    // HINT_GAIN would have cut an ordinary effect; TIMER stays because it is unstoppable.
    EXPECT_EQ(s.Playing(), Sounds::Clips({"BACKGROUND_LOOP", "TIMER", "HINT_GAIN"})) << "unstoppable goes on";
    sounds.StopAllSounds();
    EXPECT_EQ(s.Playing(), Sounds::Clips({"BACKGROUND_LOOP", "TIMER"}));
    sounds.StopSound(SOUND_IDS::TIMER);
    EXPECT_EQ(s.Playing(), Sounds::Clips({"BACKGROUND_LOOP"})) << "an unstoppable sound stops when named";

    sounds.PlaySound(SOUND_IDS::LIFE_LOST);
    // QA_CHAR_TYPE is not playing at this point, and stopping it must not fall on the current
    // effect.
    sounds.StopSound(SOUND_IDS::QA_CHAR_TYPE);
    EXPECT_EQ(s.Playing(), Sounds::Clips({"BACKGROUND_LOOP", "LIFE_LOST"}))
        << "stopping another sound leaves it";
    // The list must still name LIFE_LOST once, so a replay restarts the source and adds no second
    // one.
    sounds.PlaySound(SOUND_IDS::LIFE_LOST);
    EXPECT_EQ(s.Playing(), Sounds::Clips({"BACKGROUND_LOOP", "LIFE_LOST"})) << "played again from its start";
}

TEST(Sounds, TurningSoundOffSilencesWithoutStoppingAndIsStored) {
    Sounds s;
    auto& sounds = s.Start();
    auto& store = s.game.engine().store();
    auto& background = s.Source(SOUND_IDS::BACKGROUND_LOOP);
    // In steps of 1/128, 0.8 is 102.4 steps; kept as 102 it reads about 0.797, which is within one
    // step.
    EXPECT_NEAR(background.audibleVolume(), 0.8f, mixerStep);

    SoundsController::EnableSound(false);
    EXPECT_FALSE(SoundsController::isSoundEnabled);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(store.GetInt(PlayerPrefsKeys::SETTINGS_SOUND_ENABLED, -1), 0);
    EXPECT_EQ(store.DirtyCount(), 0u) << "saved";
    EXPECT_FLOAT_EQ(s.audio.masterVolume(), 0);
    // The switch works through the master volume, so sources keep their playing state and need no
    // restart when sound comes back.
    EXPECT_TRUE(background.isPlaying());
    EXPECT_FLOAT_EQ(background.audibleVolume(), 0);

    sounds.PlaySound(SOUND_IDS::CARD_THROW);
    EXPECT_EQ(s.Playing(), Sounds::Clips({"BACKGROUND_LOOP", "CARD_THROW"})) << "effects start as usual";
    EXPECT_FLOAT_EQ(s.Source(SOUND_IDS::CARD_THROW).audibleVolume(), 0);
    sounds.StopAllSounds();
    EXPECT_EQ(s.Playing(), Sounds::Clips({"BACKGROUND_LOOP"}));

    SoundsController::EnableSound(true);
    EXPECT_EQ(store.GetInt(PlayerPrefsKeys::SETTINGS_SOUND_ENABLED, -1), 1);
    EXPECT_NEAR(background.audibleVolume(), 0.8f, mixerStep) << "audible again at once";
    EXPECT_TRUE(background.isPlaying());
}

TEST(Sounds, TheStoredSwitchDecidesAtCreation) {
    for (int stored : {0, 1}) {
        SCOPED_TRACE(stored);
        Sounds s;
        // Has to be stored before Start, because the controller takes the switch over when it is
        // created.
        s.game.engine().store().SetInt(PlayerPrefsKeys::SETTINGS_SOUND_ENABLED, stored);
        s.Start();
        EXPECT_EQ(SoundsController::isSoundEnabled, stored == 1);
        EXPECT_FLOAT_EQ(s.audio.masterVolume(), static_cast<float>(stored));
        EXPECT_TRUE(s.Source(SOUND_IDS::BACKGROUND_LOOP).isPlaying()) << "the music runs, heard or not";
    }
}

TEST(Sounds, WithoutASoundDeviceEverythingGoesOnSilently) {
    // SDL knows no driver of this name, so the device cannot be opened.
    Sounds s{"no-such-driver"};
    EXPECT_FALSE(s.audio.deviceOpen());
    auto& sounds = s.Start();
    EXPECT_EQ(s.Playing(), Sounds::Clips({"BACKGROUND_LOOP"}));
    sounds.PlaySound(SOUND_IDS::TIMER);
    sounds.PlaySound(SOUND_IDS::DIALOG_OPENING);
    // Which sounds count as playing, and the unstoppable rule, hold without a device.
    EXPECT_EQ(s.Playing(), Sounds::Clips({"BACKGROUND_LOOP", "TIMER", "DIALOG_OPENING"}));
    sounds.StopSound(SOUND_IDS::TIMER);
    SoundsController::EnableSound(false);
    EXPECT_FLOAT_EQ(s.Source(SOUND_IDS::BACKGROUND_LOOP).audibleVolume(), 0);
    EXPECT_EQ(s.Playing(), Sounds::Clips({"BACKGROUND_LOOP", "DIALOG_OPENING"}));
}

TEST(Sounds, ABrokenSceneEntryIsLoggedAndSkipped) {
    Sounds s;
    // Registers its own scene 0 instead of calling Start, which would fill in the complete,
    // working list.
    s.game.engine().scenes().SetBuildScene(0, "Start", [&s](engine::SceneObject& root) {
        s.controller = &root.AddChild("Sounds").AddComponent<SoundsController>();
        auto& sounds = s.controller->GameSounds;
        sounds.push_back(
            {s.audio.CreateSource("sounds/NO_SUCH_CLIP.ogg", {}), SOUND_IDS::CARD_THROW, false, false});
        // A playable clip under an id already taken. The first entry keeps the id, so playing
        // CARD_THROW stays silent although this one would sound.
        sounds.push_back(
            {s.audio.CreateSource(ClipOf("LIFE_GAIN"), {}), SOUND_IDS::CARD_THROW, false, false});
        // No source at all: playing this id must do nothing and not dereference null.
        sounds.push_back({nullptr, SOUND_IDS::HINT_GAIN, false, false});
        // packed, but no sound: found unreadable when first played
        sounds.push_back({s.audio.CreateSource("sounds/CREDITS.md", {}), SOUND_IDS::TIMER, false, false});
        sounds.push_back({s.audio.CreateSource("sounds/CREDITS.md", {.loop = true, .stream = true}),
                          SOUND_IDS::BACKGROUND_LOOP, false, true});
        sounds.push_back({s.audio.CreateSource("sounds/NO_SUCH_MUSIC.ogg", {.stream = true}),
                          SOUND_IDS::QA_CHAR_TYPE, false, false});
    });
    s.game.engine().scenes().LoadScene(0);
    auto& sounds = *s.controller;
    EXPECT_EQ(sounds.enumSoundIndexInArrayDictionary.at(SOUND_IDS::CARD_THROW), 0u)
        << "the first entry counts";
    sounds.PlaySound(SOUND_IDS::CARD_THROW);
    sounds.PlaySound(SOUND_IDS::HINT_GAIN);
    sounds.PlaySound(SOUND_IDS::TIMER);
    sounds.PlaySound(SOUND_IDS::QA_CHAR_TYPE);
    sounds.PlaySound(SOUND_IDS::BACKGROUND_LOOP);
    // Five ids, each broken in its own way: a missing clip, no source, an unreadable effect, a
    // missing stream and an unreadable stream.
    EXPECT_TRUE(s.Playing().empty());
    EXPECT_EQ(s.audio.decodedClipCount(), 0u) << "a clip that fails is not kept";
}

}  // namespace
