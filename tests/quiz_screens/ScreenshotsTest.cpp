/*
 * Renders the quiz's question screens into 1080 by 1920 pictures and samples single pixels to see
 * that the main parts are drawn where they belong. The parameterised cases queue the same kinds of
 * question in the same order, skip ahead to the screen that is wanted, and do so in English and in
 * Arabic, where sample points near a side are mirrored. A separate test compares two renders of
 * the pause card, one while it grows and one after. Colours are compared with a tolerance, and
 * pictures are written to disk only when an environment variable names a folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/media/Picture.h"
#include "platform/render/Screenshot.h"
#include "quiz/QuestionScreenController.h"
#include "quiz/QuestionScreens.h"
#include "quiz_screens/QuizScreensScene.h"
#include "quiz_screens/TypeTextKeys.h"
#include "scenes/Theme.h"

namespace {

using quiz_screens::QuizScreensScene;

// The name becomes both the test's suffix and the PNG's file name, so it must be unique and hold
// only characters GoogleTest accepts in a name. The screen must be one of the four known ones,
// because the test takes an unknown one for the last.
struct ShotCase {
    const char* name;
    const char* language;
    const char* screen;
};

// The pixel at (x, y) as 0xRRGGBB.
uint32_t Rgb(const engine::Picture& picture, int x, int y) {
    // Pixels lie row by row, four bytes each, and the fourth is ignored. At width 1080 the point
    // (540, 6) starts at byte (6 * 1080 + 540) * 4 = 28080.
    const uint8_t* p = picture.rgba.data() + (static_cast<size_t>(y) * picture.width + x) * 4;
    return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
}

// Each channel is judged alone, so one channel that is off by more than the tolerance fails the
// match. With 12, white matches 0xf3f3f3 (255 - 243 = 12) but not 0xf2ffff.
bool Near(uint32_t a, uint32_t b, int tolerance = 12) {
    for (int shift : {16, 8, 0})
        if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) >
            tolerance)
            return false;
    return true;
}

// Adding 0.5 rounds to the nearest step instead of cutting off: 0.5 gives 127.5 + 0.5 = 128, or
// 0x80. Channels must lie in 0 to 1, since a larger value would spill into the neighbouring
// channel's bits.
uint32_t Hex(engine::Color c) {
    auto channel = [](float v) { return static_cast<uint32_t>(v * 255 + 0.5f); };
    return (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
}

// The order must match the order in which AddQuestions queues its questions, as the test skips by
// these names. The position is not range-checked and must be 0 to 3.
const char* ScreenOfPosition(int position) {
    static const char* screens[] = {"QuestionMultipleChoiseImage", "QuestionMultipleChoiseText",
                                    "QuestionTrueFalse", "QuestionTypeText"};
    return screens[position];
}

class Screenshots : public QuizScreensScene, public ::testing::WithParamInterface<ShotCase> {
public:
    void AddQuestions(bool arabic) {
        if (arabic) {
            AddImageQuestion("1", {{"القاهرة", true}, {"دمشق", false}, {"بغداد", false}, {"تونس", false}});
            AddTextQuestion("2", {{"المريخ", false}, {"المشتري", true}, {"زحل", false}, {"الزهرة", false}});
        } else {
            AddImageQuestion("1",
                             {{"Cairo", true}, {"Damascus", false}, {"Baghdad", false}, {"Tunis", false}});
            AddTextQuestion("2", {{"Mars", false}, {"Jupiter", true}, {"Saturn", false}, {"Venus", false}});
        }
        AddTrueFalseQuestion("3", true);
        // Both answers contain a B and a U, the letters the test types later, and the typed answer
        // stays in Latin letters in the Arabic case too.
        AddTypeTextQuestion("4", arabic ? "Abu Dhabi" : "Buenos Aires");
    }
};

TEST_P(Screenshots, EachScreenDrawsItsInputHeaderAndHelpBar) {
    const ShotCase& c = GetParam();
    const bool arabic = std::string(c.language) == "ARABIC";
    AddQuestions(arabic);
    Build({.language = c.language});
    const std::string screen = c.screen;
    // The number of questions to skip before the wanted screen comes up, so QuestionTrueFalse
    // gives 2: the picture and the text question are skipped.
    const int position = screen == "QuestionMultipleChoiseImage"  ? 0
                         : screen == "QuestionMultipleChoiseText" ? 1
                         : screen == "QuestionTrueFalse"          ? 2
                                                                  : 3;
    for (int i = 0; i < position; ++i) {
        StartQuestion();
        Click(ScreenPath(ScreenOfPosition(i), "/Input/HelpBar/SkipBtn"));
    }
    SetHints(3);
    StartQuestion();
    // Gives the screen time to finish moving in, so that the fixed sample points below meet parts
    // at rest.
    Advance(0.8);
    // Stops here if the skipping ended on another screen, as the clicks and pixels below would
    // then tell nothing useful.
    ASSERT_TRUE(Shown(ScreenPath(screen)));
    if (screen == "QuestionMultipleChoiseText") Click(ScreenPath(screen, "/Input/Answers/Answer2"));
    if (screen == "QuestionTypeText") {
        // Puts the typing screen into a mixed state for the picture, with typed letters and a
        // hinted one. In the Arabic case the same two letters land in the first slots of ABU
        // DHABI, where they are wrong.
        quiz_screens::TypeWord(*this, "BU");
        Click(ScreenPath(screen, "/Input/HelpBar/HintBtn"));
    }
    // One more frame lets the clicks above take effect before the picture is taken.
    game.Frame();

    auto picture = engine::Screenshot::RenderToPicture(game.engine(), 1080, 1920);
    ASSERT_NE(picture, nullptr);
    // Saving comes before the pixel checks, so a case that fails them still leaves its picture to
    // look at.
    if (const char* folder = std::getenv("TT_QUIZ_SCREENSHOTS")) {
        std::filesystem::create_directories(folder);
        picture->SavePng(std::string(folder) + "/" + c.name + ".png");
    }
    // Arabic mirrors the screen: what stands at the start stands at the right.
    auto start = [&](int x) { return arabic ? 1080 - 1 - x : x; };
    EXPECT_TRUE(Near(Rgb(*picture, 540, 6), Hex(Theme::headerBar))) << "the header bar is on top";
    // For Arabic, start(70) is 1080 - 1 - 70 = 1009, the same distance from the right edge.
    EXPECT_TRUE(Near(Rgb(*picture, start(70), 1780), Hex(Theme::hint))) << "the hint button, in place";
    // This point is not mirrored: x = 472 is left of the centre in both languages.
    EXPECT_TRUE(Near(Rgb(*picture, 540 - 68, 95), Hex(Theme::timerFill))) << "the running timer's ring";
    if (screen == "QuestionTrueFalse") {
        EXPECT_TRUE(Near(Rgb(*picture, start(100), 1300), 0xffffff)) << "the true button";
    }
    if (screen == "QuestionMultipleChoiseImage") {
        EXPECT_TRUE(Near(Rgb(*picture, start(70), 1150), 0xffffff)) << "an answer";
    }
}

INSTANTIATE_TEST_SUITE_P(FourScreensTwoLanguages, Screenshots,
                         ::testing::Values(ShotCase{"PictureEnglish", "ENGLISH",
                                                    "QuestionMultipleChoiseImage"},
                                           ShotCase{"TextEnglish", "ENGLISH", "QuestionMultipleChoiseText"},
                                           ShotCase{"TrueFalseEnglish", "ENGLISH", "QuestionTrueFalse"},
                                           ShotCase{"TypeTextEnglish", "ENGLISH", "QuestionTypeText"},
                                           ShotCase{"PictureArabic", "ARABIC", "QuestionMultipleChoiseImage"},
                                           ShotCase{"TextArabic", "ARABIC", "QuestionMultipleChoiseText"},
                                           ShotCase{"TrueFalseArabic", "ARABIC", "QuestionTrueFalse"},
                                           ShotCase{"TypeTextArabic", "ARABIC", "QuestionTypeText"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A fixture of its own, because GoogleTest does not let a plain TEST_F share a suite with the
// parameterised tests above.
class ResumeScreenshot : public QuizScreensScene {};

TEST_F(ResumeScreenshot, TheResumeScreenDimsThePausedQuestionUnderItsCard) {
    AddTrueFalseQuestion("1", true);
    Build();
    StartQuestion();
    Advance(0.8);
    QuestionScreens::questionScreens->ShownScreen()->PauseQuestion();
    // A single frame after the pause catches the card at the start of its growth; a longer wait
    // would make the two pictures alike.
    game.Frame();
    auto growing = engine::Screenshot::RenderToPicture(game.engine(), 1080, 1920);
    Advance(0.5);
    auto picture = engine::Screenshot::RenderToPicture(game.engine(), 1080, 1920);
    ASSERT_NE(picture, nullptr);
    if (const char* folder = std::getenv("TT_QUIZ_SCREENSHOTS"))
        picture->SavePng(std::string(folder) + "/Resume.png");
    // The point lies 370 pixels above the middle of the screen, at y = 590, which the card reaches
    // only once it has grown.
    EXPECT_TRUE(Near(Rgb(*picture, 540, 960 - 370), 0xffffff)) << "the card, grown to its size";
    EXPECT_FALSE(Near(Rgb(*growing, 540, 960 - 370), 0xffffff)) << "it grows in from nothing";
    // The screenshot test above expects white at this same point when nothing covers the button,
    // so a colour that is not white shows the dimmer at work.
    EXPECT_FALSE(Near(Rgb(*picture, 100, 1300), 0xffffff)) << "the true button under the dimmer";
}

}  // namespace
