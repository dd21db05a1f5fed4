/*
 * Builds the object that holds the question screens, with its palette and its list of four
 * screens. Each screen follows the same path: a child filling the holder, its controller, the
 * shared frame from BuildScreenFrame, then buttons placed in the answers holder which that call
 * returns. The two multiple-choice screens come from one template, true/false has its own builder
 * here, and the typed answer is built through QuestionAreaParts. The four screens start inactive,
 * while the object around them is left active.
 */
#include <array>
#include <string>

#include "foundation/InterfaceText.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "quiz/QuestionMultipleChoiseImageController.h"
#include "quiz/QuestionMultipleChoiseTextController.h"
#include "quiz/QuestionScreens.h"
#include "quiz/QuestionTrueFalseController.h"
#include "quiz/QuestionTypeTextController.h"
#include "scenes/QuestionArea.h"
#include "scenes/QuestionAreaParts.h"
#include "scenes/SceneKit.h"
#include "scenes/Theme.h"
#include "ui/AccessibilitySettings.h"

using QuestionAreaParts::Across;

namespace {

constexpr float answerHeight = 150;
constexpr float answerGap = 22;
constexpr float answerMarkSize = 96;

// Most colours come from the theme; the two for answers and button disabled by a hint are set here
// directly, so a change of theme does not reach them.
void SetPalette(QuestionScreens& screens) {
    screens.FalseAnswerBtnColor = Theme::wrong;
    screens.CorrectAnswerBtnColor = Theme::correct;
    screens.HintDisabledAnswerBtnColor = engine::Color::Rgb(0xb9c3d3);
    screens.ActiveBtnTextColor = Theme::textDark;
    screens.DisabledBtnTextColor = Theme::textMuted.WithAlpha(0.6f);
    screens.HintBtnDisabledColor = engine::Color::Rgb(0x9aa5b8);
    screens.SettingsBackgroundMainColor = Theme::backgroundDeep;
    screens.MainColor = Theme::background;
    screens.QuestionCardUpperTextColor = Theme::textMuted;
    screens.QuestionCardMiddleTextColor = Theme::textDark;
    screens.DontTakeOfferCollor = Theme::textMuted;
}

// An answer's tick and cross, hidden: a badge by its right edge, shown once the answer turns
// right or wrong while the answer-mark switch is on.
void AddAnswerMarks(engine::SceneObject& answer, const engine::RectTransform& place) {
    // The names come from AccessibilitySettings, so code that looks the marks up by those
    // constants finds them.
    const struct {
        const char* name;
        engine::Color color;
        const char* icon;
    } marks[] = {{AccessibilitySettings::rightMarkName, Theme::correct, "ui/check.png"},
                 {AccessibilitySettings::wrongMarkName, Theme::wrong, "ui/cross.png"}};
    // A light disc with the mark in the answer's new colour, clear on that colour.
    for (const auto& mark : marks) {
        engine::Image& disc = SceneKit::Picture(answer, mark.name, place, "ui/disc.png", Theme::textLight);
        // The badge lies on top of the answer, so it must not catch taps meant for the button; the
        // icon inside is switched off for the same reason.
        disc.raycastTarget = false;
        SceneKit::Picture(
            disc.object(), "Icon",
            engine::RectTransform::At({0.5f, 0.5f}, {0, 0}, {answerMarkSize * 0.65f, answerMarkSize * 0.65f}),
            mark.icon, mark.color)
            .raycastTarget = false;
        disc.object().SetActive(false);
    }
}

// The four answer slots, stacked: a white answer with its label, and the cover laid over it
// once it cannot be picked.
void BuildAnswerSlots(engine::SceneObject& answers, QuestionMultipleChoiseController& screen) {
    // Pointers to the controller's own four slots, in order, so that the loop can fill them by
    // index.
    std::array<MultipleChoiseQuestionBtn*, 4> slots{
        &screen.answer_1_BtnMultipleChoise, &screen.answer_2_BtnMultipleChoise,
        &screen.answer_3_BtnMultipleChoise, &screen.answer_4_BtnMultipleChoise};
    // Centres the stack: four answers and three gaps take 4 * 150 + 3 * 22 = 666, and the rest is
    // split above and below. With a holder of 700 the first answer starts at 17, and the others
    // follow in steps of 172.
    const float top = (QuestionAreaParts::answersHeight - 4 * answerHeight - 3 * answerGap) / 2;
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Answer" + std::to_string(i + 1);
        engine::Button& answer = SceneKit::LabelButton(
            answers, name, Across(top + i * (answerHeight + answerGap), answerHeight, Theme::margin),
            Theme::answer, "", Theme::textDark);
        auto* label = answer.object().Find("Label")->GetComponent<engine::Text>();
        label->bold = true;
        // Clear and the size of the answer. Pressed and normal colour are made equal, so a tap on
        // it shows no reaction.
        engine::Button& cover = SceneKit::PlainButton(answer.object(), "Cover", engine::RectTransform::Fill(),
                                                      Theme::answer.WithAlpha(0), Theme::cornerButton);
        cover.colors.pressedColor = cover.colors.normalColor;
        slots[i]->RealAnswerBtn = &answer;
        slots[i]->btnText = label;
        slots[i]->btnDisableSoundBtn = &cover;
        // The offset is -96 / 2 - 16 = -64, which leaves 16 between the badge and the right edge.
        // Added after the cover, so the badge lies over it.
        AddAnswerMarks(answer.object(), engine::RectTransform::At({1, 0.5f}, {-answerMarkSize / 2 - 16, 0},
                                                                  {answerMarkSize, answerMarkSize}));
    }
}

// Screen has to be a QuestionMultipleChoiseController, since BuildAnswerSlots fills the slots
// declared there; the two uses differ just in the controller type.
template <class Screen>
Screen& BuildMultipleChoiseScreen(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& object = SceneKit::Child(parent, name, engine::RectTransform::Fill());
    auto& screen = object.AddComponent<Screen>();
    // The frame comes first, because the slots are children of the holder it returns.
    BuildAnswerSlots(QuestionAreaParts::BuildScreenFrame(object, screen), screen);
    object.SetActive(false);
    return screen;
}

QuestionTrueFalseController& BuildQuestionTrueFalseScreen(engine::SceneObject& parent) {
    engine::SceneObject& object = SceneKit::Child(parent, "QuestionTrueFalse", engine::RectTransform::Fill());
    auto& screen = object.AddComponent<QuestionTrueFalseController>();
    engine::SceneObject& answers = QuestionAreaParts::BuildScreenFrame(object, screen);
    const float height = 300;
    const float top = (QuestionAreaParts::answersHeight - height) / 2;
    struct Side {
        const char* name;
        int text;
        const char* icon;
        engine::Color color;
        // Points at the controller's own pointer, so the loop can store each finished button in
        // the right field.
        engine::Button** field;
    };
    const Side sides[] = {
        {"True", InterfaceText::AnswerTrue, "ui/check.png", Theme::go, &screen.answerButtonTrue},
        {"False", InterfaceText::AnswerFalse, "ui/cross.png", Theme::secondary, &screen.answerButtonFalse}};
    for (int i = 0; i < 2; ++i) {
        const Side& side = sides[i];
        // each in its half, `margin` from the outer edge and `spacing` apart
        engine::RectTransform place = Across(top, height, 0);
        // The anchors give button 0 the left half, 0 to 0.5, and button 1 the right half, 0.5 to
        // 1.
        place.anchorMin.x = 0.5f * i;
        place.anchorMax.x = 0.5f * (i + 1);
        // Worked through with a margin of 40, a spacing of 20 and a holder of 1080: each half of
        // 540 shrinks by 50 to 490, and the centres move inwards by (40 - 10) / 2 = 15. The
        // buttons then cover 40 to 530 and 550 to 1040, with 20 between them.
        place.sizeDelta.x = -(Theme::margin + Theme::spacing / 2);
        place.anchoredPosition.x = (i == 0 ? 1 : -1) * (Theme::margin - Theme::spacing / 2) / 2;
        engine::Button& button =
            SceneKit::PlainButton(answers, side.name, place, Theme::answer, Theme::cornerCard);
        SceneKit::Picture(button.object(), "Icon", engine::RectTransform::At({0.5f, 0}, {0, 100}, {120, 120}),
                          side.icon, side.color);
        SceneKit::Label(button.object(), "Label", Across(180, 90, 20), QuestionAreaParts::Ui(side.text),
                        Theme::textHeading, Theme::textDark)
            .bold = true;
        // Offsets of 96 / 2 + 20 = 68 put the badge in the top right corner, 20 from both edges.
        AddAnswerMarks(button.object(),
                       engine::RectTransform::At({1, 0}, {-answerMarkSize / 2 - 20, answerMarkSize / 2 + 20},
                                                 {answerMarkSize, answerMarkSize}));
        *side.field = &button;
    }
    object.SetActive(false);
    return screen;
}

}  // namespace

QuestionScreens& BuildQuestionScreens(engine::SceneObject& parent) {
    engine::SceneObject& object =
        SceneKit::Child(parent, "QuestionScreens", QuestionAreaParts::InputSpace(parent));
    auto& screens = object.AddComponent<QuestionScreens>();
    // Set before the screens are built, so the palette is complete by the time their controllers
    // are added.
    SetPalette(screens);
    // The order fixes the index of each screen: 0 image choice, 1 text choice, 2 true/false, 3
    // typed answer.
    screens.screens = {&BuildMultipleChoiseScreen<QuestionMultipleChoiseImageController>(
                           object, "QuestionMultipleChoiseImage"),
                       &BuildMultipleChoiseScreen<QuestionMultipleChoiseTextController>(
                           object, "QuestionMultipleChoiseText"),
                       &BuildQuestionTrueFalseScreen(object),
                       &QuestionAreaParts::BuildQuestionTypeTextScreen(object)};
    return screens;
}
