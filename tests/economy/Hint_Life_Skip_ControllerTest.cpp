/*
 * Checks how changes to the lives and hints are stored, sounded and announced by the static
 * functions of Hint_Life_Skip_Controller. The fixture supplies the engine with its store, a silent
 * audio service and the game's sounds. A test changes a count and then looks at the store, at the
 * playing clips or at the list the listeners write to. The screens are reached through the static
 * ShellLinks::links, which a test fills with its own trees and the fixture clears afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/PlayerPrefsKeys.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/AudioService.h"
#include "platform/store/Store.h"
#include "scenes/GameSounds.h"
#include "support/GameHarness.h"
#include "ui/Hint_Life_Skip_Controller.h"
#include "ui/SoundsController.h"

namespace {

// A header or help bar that counts the notices it hears.
class Listener : public engine::Component,
                 public Hint_Life_Skip_Controller::SetNumberOfLivesReceiver,
                 public Hint_Life_Skip_Controller::HintNumChangedReceiver {
public:
    // The listeners of a test share one list, so it also shows the order in which they were told.
    explicit Listener(std::vector<std::string>& heard) : heard_(heard) {}
    void SetNumberOfLives() override {
        // Reads the count while the notice is being given, so a notice sent before the new count
        // is in place would record the old one.
        heard_.push_back(object().name() + " lives " +
                         std::to_string(Hint_Life_Skip_Controller::ReturnNumberOfLives()));
    }
    void HintNumChanged() override {
        heard_.push_back(object().name() + " hints " +
                         std::to_string(Hint_Life_Skip_Controller::ReturnNumberOfHints()));
    }

private:
    std::vector<std::string>& heard_;
};

class LivesAndHints : public ::testing::Test {
protected:
    GameHarness game;
    std::unique_ptr<engine::AudioService> audio = SilentAudio();
    std::vector<std::string> heard;

    // The driver has to be in the environment before the service is made, so both steps share this
    // initializer. A driver that is already set is kept.
    static std::unique_ptr<engine::AudioService> SilentAudio() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        return std::make_unique<engine::AudioService>();
    }
    void SetUp() override {
        game.engine().scenes().SetBuildScene(0, "Sounds", [](engine::SceneObject& root) {
            FillGameSounds(root.AddChild("Sounds").AddComponent<SoundsController>());
        });
        game.engine().scenes().LoadScene(0);
        // Stops the background loop, so that Effects holds nothing but what the change under test
        // plays.
        SoundsController::soundsController->StopSound(SOUND_IDS::BACKGROUND_LOOP);
    }
    // The links a test sets capture its local objects by reference, and those are gone by now.
    void TearDown() override { ShellLinks::links = {}; }
    engine::Store& store() { return game.engine().store(); }
    // The effects that play, by clip.
    std::vector<std::string> Effects() const { return audio->PlayingClips(); }
};

struct ChangeCase {
    const char* name;
    // An empty value and zero differ: without a stored count the initial number applies, while a
    // stored 0 is a real count of no lives.
    std::optional<int32_t> stored;  // none: no count stored yet
    int32_t initial;
    int32_t change;
    int32_t expected;
};

class LivesChange : public LivesAndHints, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(LivesChange, StoresTheNewCountNeverBelowZeroAndPlaysTheLivesSound) {
    const ChangeCase& c = GetParam();
    if (c.stored) store().SetInt(PlayerPrefsKeys::LIVES_NUMBER_KEY, *c.stored);
    Hint_Life_Skip_Controller::initialNumberOfLives = c.initial;
    Hint_Life_Skip_Controller::ChangeNumberOfLives(c.change);
    // No case expects -100, so a count that was not written at all fails here.
    EXPECT_EQ(store().GetInt(PlayerPrefsKeys::LIVES_NUMBER_KEY, -100), c.expected);
    EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfLives(), c.expected);
    // The change must not leave a write pending in the store.
    EXPECT_EQ(store().DirtyCount(), 0u);
    // Exactly one clip, whatever the amount: gaining 5 sounds once, and a change of 0 takes the
    // sound of a loss.
    EXPECT_EQ(Effects(),
              (std::vector<std::string>{c.change > 0 ? "sounds/LIFE_GAIN.ogg" : "sounds/LIFE_LOST.ogg"}));
}

// BelowZeroStoresZero goes 2 - 3 = -1 and is stored as 0. ZeroFirstChangeWritesInitial shows that
// even a change of 0 turns the initial 12 into a stored count.
INSTANTIATE_TEST_SUITE_P(Changes, LivesChange,
                         ::testing::Values(ChangeCase{"FirstChangeFromInitial", {}, 10, -1, 9},
                                           ChangeCase{"FromHostInitial", {}, 15, -1, 14},
                                           ChangeCase{"BelowZeroStoresZero", 2, 10, -3, 0},
                                           ChangeCase{"ZeroRewritesAndSoundsLost", 4, 10, 0, 4},
                                           ChangeCase{"ZeroFirstChangeWritesInitial", {}, 12, 0, 12},
                                           ChangeCase{"GainOnceWhateverTheAmount", 1, 10, 5, 6},
                                           ChangeCase{"LastLife", 1, 10, -1, 0},
                                           ChangeCase{"FromZero", 0, 10, -1, 0},
                                           ChangeCase{"InitialZero", {}, 0, -1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LivesAndHints, InitialNumbersCountOnlyWhileNothingIsStored) {
    EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfLives(), 10);
    EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfHints(), 10);
    Hint_Life_Skip_Controller::initialNumberOfLives = 15;
    Hint_Life_Skip_Controller::initialNumberOfHints = 3;
    EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfLives(), 15);
    EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfHints(), 3);
    // The first change stores 15 - 1 = 14 lives and 3 - 1 = 2 hints. From then on the stored
    // counts win, so raising the initial numbers to 50 has no effect.
    Hint_Life_Skip_Controller::ChangeNumberOfLives(-1);
    Hint_Life_Skip_Controller::ChangeNumberOfHints(-1);
    Hint_Life_Skip_Controller::initialNumberOfLives = 50;
    Hint_Life_Skip_Controller::initialNumberOfHints = 50;
    EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfLives(), 14);
    EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfHints(), 2);
}

TEST_F(LivesAndHints, HintsChangeSilentlyAndNeverBelowZero) {
    // The steps build on one another from the initial 10: 9, 10, then 10 - 20 held at 0, 0 again,
    // and 2. The last step shows that the shortfall is not remembered, or the result would stay at
    // 0.
    const struct { int32_t change, expected; } steps[] = {{-1, 9}, {1, 10}, {-20, 0}, {0, 0}, {2, 2}};
    for (const auto& step : steps) {
        Hint_Life_Skip_Controller::ChangeNumberOfHints(step.change);
        EXPECT_EQ(store().GetInt(PlayerPrefsKeys::HINT_NUMBER_KEY, -100), step.expected);
    }
    EXPECT_TRUE(Effects().empty());
    EXPECT_EQ(store().DirtyCount(), 0u);
}

TEST_F(LivesAndHints, NoticesReachEveryListenerOfTheirTrees) {
    // The trees have no parent and are found through the links alone. The header listens at its
    // root and in a child, while Plain has no listener and is passed over.
    engine::SceneObject header("Header", nullptr, &game.engine());
    header.AddComponent<Listener>(heard);
    header.AddChild("QuestionHeader").AddComponent<Listener>(heard);
    header.AddChild("Plain");
    engine::SceneObject menu("MainMenu", nullptr, &game.engine());
    menu.AddChild("MenuHeader").AddComponent<Listener>(heard);
    engine::SceneObject screens("QuestionScreens", nullptr, &game.engine());
    screens.AddChild("HelpBar").AddComponent<Listener>(heard);
    ShellLinks::links.headerTree = [&] { return &header; };
    ShellLinks::links.mainMenuTree = [&] { return &menu; };
    ShellLinks::links.questionScreensTree = [&] { return &screens; };

    // The header tree hears first, root before child, then the menu tree. HelpBar could hear lives
    // too, but the question screens get no such notice.
    Hint_Life_Skip_Controller::ChangeNumberOfLives(-1);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"Header lives 9", "QuestionHeader lives 9", "MenuHeader lives 9"}));
    heard.clear();
    Hint_Life_Skip_Controller::ChangeNumberOfHints(-1);
    EXPECT_EQ(heard, (std::vector<std::string>{"HelpBar hints 9"})) << "hints refresh only the hint button";
}

TEST_F(LivesAndHints, MissingScreensStillGetTheCountStored) {
    // This link answers with a null tree; both counts must still go from 10 to 13.
    ShellLinks::links.headerTree = [] { return nullptr; };
    Hint_Life_Skip_Controller::ChangeNumberOfLives(3);
    Hint_Life_Skip_Controller::ChangeNumberOfHints(3);
    EXPECT_EQ(store().GetInt(PlayerPrefsKeys::LIVES_NUMBER_KEY), 13);
    EXPECT_EQ(store().GetInt(PlayerPrefsKeys::HINT_NUMBER_KEY), 13);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
