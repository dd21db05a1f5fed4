#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "scenes/Theme.h"
#include "support/PlayedGame.h"
#include "support/RectChecks.h"

namespace {

using engine::Rect;
using engine::SceneObject;

struct Screen {
    int width, height;
};

float Right(const Rect& r) {
    return r.x + r.width;
}
float Bottom(const Rect& r) {
    return r.y + r.height;
}

// The game at its main menu on a screen of one size, its scenes built with every screen.
class WideScreenLayout : public ::testing::TestWithParam<Screen> {
protected:
    WideScreenLayout()
        : played(PlayedGame::Options{
              .harness = {.screenWidth = GetParam().width, .screenHeight = GetParam().height}}) {
        played.Start();
        played.ReachMainMenu();
    }
    SceneObject* Find(const std::string& path) {
        for (SceneObject* root : played.game.engine().scenes().Roots())
            if (SceneObject* found = root->Find(path)) return found;
        ADD_FAILURE() << path << " not found";
        return nullptr;
    }
    Rect RectOf(const std::string& path) {
        SceneObject* object = Find(path);
        return object ? object->WorldRect() : Rect{};
    }
    Rect canvas() { return played.game.engine().canvasRect(); }
    bool landscape() { return GetParam().width > GetParam().height; }

    PlayedGame played;
};

TEST_P(WideScreenLayout, TheBackgroundAndTheHeaderCoverTheScreenFromEdgeToEdge) {
    const Rect screen = canvas();
    EXPECT_NEAR(screen.width / screen.height, static_cast<float>(GetParam().width) / GetParam().height,
                1e-4f);
    const Rect background = RectOf("Screens/Background");
    EXPECT_TRUE(Inside(screen, background, 0.5f) && Inside(background, screen, 0.5f));

    const Rect bar = RectOf("Screens/Headers/QuestionsHeader");
    EXPECT_NEAR(bar.x, screen.x, 0.5f);
    EXPECT_NEAR(bar.width, screen.width, 0.5f);
    // back at the start and the shop at the end, a margin in from the screen's edges
    EXPECT_NEAR(RectOf("Screens/Headers/QuestionsHeader/BackBtn").x, Theme::margin, 0.5f);
    EXPECT_NEAR(Right(RectOf("Screens/Headers/QuestionsHeader/ShopBtn")), screen.width - Theme::margin, 0.5f);
}

TEST_P(WideScreenLayout, CardAndAnswersWidenWithinTheReadableWidthAndNeverOverlap) {
    const Rect screen = canvas();
    const std::string text = "Screens/QuestionScreens/QuestionMultipleChoiseText/Input/";
    SceneObject* input = Find(text.substr(0, text.size() - 1));
    ASSERT_NE(input, nullptr);
    input->rect().anchoredPosition = {};  // where it rises to
    const Rect card = RectOf("Screens/CardDeck/Card2/NoImage/Background");
    EXPECT_LE(card.width, Theme::readableWidth);
    EXPECT_TRUE(Inside(card, screen)) << card.x << "," << card.y << " " << card.width << "x" << card.height;

    Rect answers{};
    for (int i = 1; i <= 4; ++i) {
        const Rect answer = RectOf(text + "Answers/Answer" + std::to_string(i));
        SCOPED_TRACE("Answer" + std::to_string(i));
        EXPECT_LE(answer.width, Theme::readableWidth);
        EXPECT_TRUE(Inside(answer, screen));
        // as wide as the card, under it or beside it
        EXPECT_NEAR(answer.width, card.width, 0.5f);
        if (i == 1) answers = answer;
        answers.height = Bottom(answer) - answers.y;
    }
    const Rect helpBar = RectOf(text + "HelpBar");
    EXPECT_TRUE(Inside(helpBar, screen));
    EXPECT_GE(helpBar.y, Bottom(answers));

    if (landscape()) {
        // side by side: the card in the half at the start, the answers in the half at the end,
        // at the same height
        EXPECT_LE(Right(card), screen.width / 2);
        EXPECT_GE(answers.x, screen.width / 2);
        EXPECT_LT(answers.y, Bottom(card));
        EXPECT_GT(Bottom(answers), card.y);
    } else {
        // one over the other, both centred, the extra width of a tablet taken up to the readable width
        EXPECT_LE(Bottom(card), answers.y);
        EXPECT_NEAR(card.x + card.width / 2, screen.width / 2, 0.5f);
        EXPECT_NEAR(answers.x + answers.width / 2, screen.width / 2, 0.5f);
        EXPECT_NEAR(card.width, std::min(screen.width, Theme::readableWidth) - 2 * Theme::margin, 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Phones_Tablets, WideScreenLayout,
                         ::testing::Values(Screen{720, 1280}, Screen{1080, 2340}, Screen{1536, 2048},
                                           Screen{2048, 1536}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
