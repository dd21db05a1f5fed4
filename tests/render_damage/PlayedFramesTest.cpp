#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/AutoPlayer.h"
#include "foundation/ContentAddresses.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScrollLayout.h"
#include "platform/engine/Text.h"
#include "platform/render/Renderer.h"
#include "platform/store/Store.h"
#include "quiz/QuestionScreenController.h"
#include "quiz/QuestionScreens.h"
#include "quiz/QuestionsHeaderController.h"
#include "render_damage/DamageSupport.h"
#include "shell/LoaderController.h"
#include "support/PlayedGame.h"

namespace {

using render_damage::DamagedShare;
using render_damage::SameAsWholeRedraw;

engine::ScrollLayout* FindScroll(engine::SceneObject& object) {
    if (!object.activeInHierarchy()) return nullptr;
    if (auto* scroll = object.GetComponent<engine::ScrollLayout>(); scroll && scroll->enabled())
        return scroll;
    for (const auto& child : object.children())
        if (auto* found = FindScroll(*child)) return found;
    return nullptr;
}

// The real game drawn after every frame by one kept renderer, and at moments along the way
// compared with the same frame drawn whole: the loader and the main menu, the settings and the
// credits opening, their list scrolled, then questions with their timers and cards moving.
class PlayedFrames : public ::testing::Test {
protected:
    void SetUp() override {
        played.game.engine().store().SetInt(PlayerPrefsKeys::LIVES_NUMBER_KEY, 100);
        played.Start();
        renderer = engine::Renderer::Offscreen(707, 1531);
        ASSERT_NE(renderer, nullptr);
        renderer->AttachTo(played.game.engine());
    }

    // A frame stepped, and every `every` frames compared with a whole redraw.
    void Frame(const char* moment) {
        played.game.Frame();
        ++frames;
        if (frames % every != 0) return;
        ++compared;
        if (!renderer->damage().empty() && DamagedShare(*renderer) < 0.25) ++partial;
        EXPECT_TRUE(SameAsWholeRedraw(played.game.engine(), *renderer)) << moment << ", frame " << frames;
    }

    PlayedGame played{PlayedGame::Options{.harness = {.screenWidth = 1080, .screenHeight = 2340}}};
    std::unique_ptr<engine::Renderer> renderer;
    int every = 4;
    int frames = 0;
    int compared = 0;
    int partial = 0;  // compared frames that redrew under a quarter of the screen
};

TEST_F(PlayedFrames, KeptPixelsMatchWholeRedrawsFromTheLoaderThroughQuestions) {
    played.ReachMainMenu();
    for (int i = 0; i < 30; ++i) Frame("the main menu");

    // the settings and the credits from the menu, then questions until two are played
    AutoPlayer player(
        played.game.engine(),
        {.questions = 2, .correctRate = 0.5, .settingsRate = 1, .askFriendRate = 0, .shareFunFactRate = 0});
    bool scrolled = false, questionSeen = false;
    int questionPartial = 0;
    for (double t = 0; t < 150 && player.Act(); t += GameHarness::frameSeconds) {
        if (!scrolled)
            if (engine::SceneObject* root = played.game.engine().scenes().activeRoot())
                if (engine::ScrollLayout* scroll = FindScroll(*root); scroll && scroll->contentHeight() > 0) {
                    // dragged down the list a few steps, each frame compared
                    every = 1;
                    for (int step = 1; step <= 6; ++step) {
                        scroll->ScrollTo(step * 23.5f);
                        Frame("a list scrolling");
                    }
                    every = 4;
                    scrolled = true;
                }
        auto* question = QuestionScreenController::FindActiveQuestionScreenController();
        bool asking = question && question->shown();
        int before = partial;
        Frame(asking ? "a question" : "between screens");
        if (asking) {
            questionSeen = true;
            questionPartial += partial - before;
        }
    }
    EXPECT_EQ(player.questionsPlayed(), 2);
    EXPECT_TRUE(scrolled) << "a list was on screen to scroll";
    EXPECT_TRUE(questionSeen);
    EXPECT_GT(questionPartial, 10) << "a question's timer redraws only its own place";
    EXPECT_GT(compared, 100);
}

TEST_F(PlayedFrames, TheWaitingLoaderIsDrawnAgainOnlyWhenWhatItShowsChanges) {
    // The question file answers late: the loader waits with its bar and indicator.
    const std::string file = ContentAddresses::Current().questionFiles.at("ENGLISH");
    played.server.Route(file.substr(played.server.Url("").size()), {.delaySeconds = 3});
    ASSERT_TRUE(played.RunUntil([] {
        return LoaderController::loaderController && LoaderController::loaderController->requestInProgress;
    }));
    const LoaderController& loader = *LoaderController::loaderController;
    float angle = loader.preloader->rect().rotation;
    float fill = loader.totalLoadingProgress->fillAmount;
    int turns = 0, drawnUnchanged = 0;
    for (int i = 0; i < 60 && loader.requestInProgress; ++i) {
        played.game.Frame();
        const float nowAngle = loader.preloader->rect().rotation;
        const float nowFill = loader.totalLoadingProgress->fillAmount;
        if (nowAngle != angle) ++turns;
        if (nowAngle == angle && nowFill == fill && !renderer->damage().empty()) ++drawnUnchanged;
        angle = nowAngle;
        fill = nowFill;
    }
    EXPECT_TRUE(loader.requestInProgress) << "a second of waiting";
    EXPECT_GE(turns, 8) << "the indicator turns";
    EXPECT_LE(turns, 11) << "in steps, about ten a second, not at every frame";
    EXPECT_EQ(drawnUnchanged, 0);
}

bool Within(const SDL_Rect& r, const SDL_FRect& box) {
    return r.x >= box.x && r.y >= box.y && r.x + r.w <= box.x + box.w && r.y + r.h <= box.y + box.h;
}

// A page's every drawn frame costs the browser a composite of the whole page, whatever changed:
// the question waiting for an answer at a phone's size, its ring and its count of seconds
// change in the same frames, at whole seconds and the steps between.
TEST(PlayedFramesOnAPhone, AnIdleQuestionIsDrawnAgainOnlyAtItsClocksSteps) {
    PlayedGame played{PlayedGame::Options{.harness = {.screenWidth = 412, .screenHeight = 915}}};
    played.game.engine().store().SetInt(PlayerPrefsKeys::LIVES_NUMBER_KEY, 100);
    played.Start();
    auto renderer = engine::Renderer::Offscreen(412, 915);
    ASSERT_NE(renderer, nullptr);
    renderer->AttachTo(played.game.engine());
    played.ReachMainMenu();
    played.game.Click("Screens/MainMenu/Buttons/PlayBtn");
    auto* header = QuestionsHeaderController::questionsHeaderController;
    ASSERT_TRUE(played.RunUntil([&] {
        return QuestionScreens::questionScreens && QuestionScreens::questionScreens->ShownScreen() &&
               header && !header->timerPaused;
    }));
    played.game.Advance(2);  // the card has come up; only the clock moves

    const engine::Rect label = header->RemainingTime->object().WorldRect();
    const engine::Vec2 a = renderer->CanvasToPixel({label.x, label.y});
    const engine::Vec2 b = renderer->CanvasToPixel({label.x + label.width, label.y + label.height});
    const SDL_FRect countPixels{a.x - 1, a.y - 1, b.x - a.x + 2, b.y - a.y + 2};
    int drawn = 0, countChanges = 0, countAlone = 0;
    std::string count = header->RemainingTime->text;
    const double seconds = 10;
    for (int frame = 0; frame < seconds * 30; ++frame) {
        played.game.engine().Step(1.0 / 30);  // the page's frame
        const bool changed = header->RemainingTime->text != count;
        count = header->RemainingTime->text;
        if (renderer->damage().empty()) {
            EXPECT_FALSE(changed) << "the count changed undrawn at frame " << frame;
            continue;
        }
        ++drawn;
        if (changed) ++countChanges;
        if (changed && std::all_of(renderer->damage().begin(), renderer->damage().end(),
                                   [&](const SDL_Rect& r) { return Within(r, countPixels); }))
            ++countAlone;
    }
    EXPECT_FALSE(header->timerPaused);
    EXPECT_GE(countChanges, 9);
    EXPECT_EQ(countAlone, 0) << "a change of the count is drawn with a step of the ring";
    EXPECT_GE(drawn, seconds);
    EXPECT_LE(drawn, 2 * seconds + 1) << "the ring of a 30 second clock steps twice a second at this size";
}

}  // namespace
