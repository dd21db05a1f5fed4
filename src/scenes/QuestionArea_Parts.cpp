/*
 * Holds what the question screens share: helpers for placing objects, the split of the canvas
 * between question cards and answer input, and the frame every screen is built on. Offsets count
 * from the parent's top, with y growing downwards. DeckSpace and InputSpace both ask Landscape, so
 * the two areas fit together only when they are taken for the same canvas shape. BuildScreenFrame
 * makes the animated input panel with the help bar in it, stores its parts in the screen's
 * controller, and returns the still empty answers holder for the caller to fill.
 */
#include <memory>

#include "foundation/InterfaceText.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "questions/XmlParserController.h"
#include "quiz/Hint_Skip_AskFriendController.h"
#include "quiz/QuestionScreenController.h"
#include "scenes/QuestionAreaParts.h"
#include "scenes/SceneKit.h"
#include "scenes/Theme.h"

namespace QuestionAreaParts {

// The result is a plain string, read when called, so a label built from it does not follow a later
// change of language by itself.
std::string Ui(int index) {
    return XmlParserController::ReturnLocalizedText(index, true);
}

// Anchors and pivot share the parent's top left corner, so x and y place the child's own corner
// and sizeDelta is its true size. TopLeft(12, 92, w, 50) covers y from 92 to 142.
engine::RectTransform TopLeft(float x, float y, float width, float height) {
    engine::RectTransform rect;
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = {0, 0};
    rect.anchoredPosition = {x, y};
    rect.sizeDelta = {width, height};
    return rect;
}

// `y` is the top edge, and the middle follows the parent's middle: 1080 wide in a parent of 1920
// leaves 420 on either side.
engine::RectTransform CentredAt(float y, float width, float height) {
    engine::RectTransform rect;
    rect.anchorMin = rect.anchorMax = {0.5f, 0};
    rect.pivot = {0.5f, 0};
    rect.anchoredPosition = {0, y};
    rect.sizeDelta = {width, height};
    return rect;
}

// With the anchors on the left and right edges, sizeDelta.x is added to the parent's width. An
// inset of 20 gives -40, so a parent of 500 yields a child of 460; an inset of 0 fills the width.
engine::RectTransform Across(float y, float height, float inset) {
    engine::RectTransform rect;
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.anchoredPosition = {0, y};
    rect.sizeDelta = {-2 * inset, height};
    return rect;
}

// Measures the whole canvas and not the object, so objects of one engine get the same answer. A
// square canvas counts as portrait.
bool Landscape(const engine::SceneObject& object) {
    const engine::Rect canvas = object.engine().canvasRect();
    return canvas.width > canvas.height;
}

namespace {

// A half of the band as tall as the input, centred below the header: from `start` to `end` across.
engine::RectTransform HalfBand(float start, float end) {
    engine::RectTransform rect;
    rect.anchorMin = {start, 0.5f};
    rect.anchorMax = {end, 0.5f};
    // Below a header of height H on a canvas of height C, the free band's middle is H + (C - H) /
    // 2 = C / 2 + H / 2, hence an offset of half the header from the centre.
    rect.anchoredPosition = {0, Theme::headerHeight / 2};
    rect.sizeDelta = {0, inputHeight};
    return rect;
}

}  // namespace

engine::RectTransform DeckSpace(const engine::SceneObject& parent) {
    if (Landscape(parent)) return HalfBand(0, 0.5f);
    // In portrait the deck takes what header and input leave. Say the canvas is 1920 high, the
    // header 200 and the input 800: the height is 1920 - 1000 = 920 and the centre moves by (200 -
    // 800) / 2 = -300 to 660, so the deck runs from 200 to 1120.
    engine::RectTransform rect = engine::RectTransform::Fill();
    rect.sizeDelta = {0, -(Theme::headerHeight + inputHeight)};
    rect.anchoredPosition = {0, (Theme::headerHeight - inputHeight) / 2};
    return rect;
}

engine::RectTransform InputSpace(const engine::SceneObject& parent) {
    // In portrait the whole parent is returned, because BuildScreenFrame itself pins the input to
    // the bottom at inputHeight. The landscape half is exactly that tall, so the input fills it.
    return Landscape(parent) ? HalfBand(0.5f, 1) : engine::RectTransform::Fill();
}

namespace {

// "inputUp" raises the answer input from below its place, and lowers it again.
std::shared_ptr<const engine::AnimatorController> InputUpAnimation() {
    using engine::AnimationTrack;
    using Condition = engine::AnimatorController::Condition;
    // Taken from the controller's constant, so that code and animation agree on where the lowered
    // input rests.
    const float depth = QuestionScreenController::inputStartDepth;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("inputUp", engine::AnimatorController::ParameterType::Bool);
    controller->AddState("Hidden", 0.1f).Track(AnimationTrack::ForPosition("", {{0, {0, depth}}}));
    // Rises 24 past its place by 0.35 s, then settles at 0.
    controller->AddState("Up", 0.45f)
        .Track(AnimationTrack::ForPosition("", {{0, {0, depth}}, {0.35f, {0, -24}}, {0.45f, {0, 0}}}));
    controller->AddState("Down", 0.3f)
        .Track(AnimationTrack::ForPosition("", {{0, {0, 0}}, {0.3f, {0, depth}}}));
    // Nothing leads back to Hidden. Down ends at the same depth, so Up can start from either state
    // without a jump.
    controller->AddTransition("Hidden", "Up", {Condition::BoolIs("inputUp", true)});
    controller->AddTransition("Down", "Up", {Condition::BoolIs("inputUp", true)});
    controller->AddTransition("Up", "Down", {Condition::BoolIs("inputUp", false)});
    return controller;
}

// A help button: a rounded panel with an icon over its label.
engine::Button& HelpButton(engine::SceneObject& parent, const std::string& name,
                           const engine::RectTransform& rect, engine::Color color, const std::string& icon,
                           int label) {
    engine::Button& button = SceneKit::PlainButton(parent, name, rect, color, Theme::cornerButton);
    SceneKit::Picture(button.object(), "Icon", engine::RectTransform::At({0.5f, 0}, {0, 52}, {76, 76}), icon,
                      Theme::textLight);
    // The width is read from sizeDelta.x, which is the real width only while the rect's anchors
    // coincide, as they do with TopLeft.
    engine::Text& text = SceneKit::Label(button.object(), "Label", TopLeft(12, 92, rect.sizeDelta.x - 24, 50),
                                         Ui(label), Theme::textSmall, Theme::textLight);
    text.bold = true;
    text.shorterText = XmlParserController::ReturnShorterText(label);
    return button;
}

Hint_Skip_AskFriendController& BuildHelpBar(engine::SceneObject& parent, const engine::RectTransform& rect) {
    engine::SceneObject& bar = SceneKit::Child(parent, "HelpBar", rect);
    auto& help = bar.AddComponent<Hint_Skip_AskFriendController>();
    // Three equal buttons, two gaps and two margins fill 1080, the width BuildScreenFrame gives
    // the bar. With a margin of 40 and a spacing of 20, each is 320 wide and they start at 40, 380
    // and 720, the last ending at 1040.
    const float width = (1080 - 2 * Theme::margin - 2 * Theme::spacing) / 3;
    auto place = [&](int i) {
        return TopLeft(Theme::margin + i * (width + Theme::spacing), 0, width, helpBarHeight);
    };

    // The hint button's looks lie over a clear button: its coloured face, or the greyed-out cover.
    engine::Button& hint = SceneKit::PlainButton(bar, "HintBtn", place(0), Theme::hint.WithAlpha(0), 0);
    engine::Image& face = SceneKit::Panel(hint.object(), "HintBckg", engine::RectTransform::Fill(),
                                          Theme::hint, Theme::cornerButton);
    // The face covers the whole button, so it must let taps through to the clear button below.
    face.raycastTarget = false;
    SceneKit::Picture(face.object(), "Icon", engine::RectTransform::At({0.5f, 0}, {0, 52}, {76, 76}),
                      "ui/hint.png", Theme::textLight);
    SceneKit::Label(face.object(), "Label", TopLeft(12, 92, width - 24, 50), Ui(InterfaceText::Hint),
                    Theme::textSmall, Theme::textLight)
        .bold = true;
    // Sticks out 14 above the face and ends 14 short of its right edge; radius 32 is half of 64,
    // which makes it round.
    engine::Image& badge =
        SceneKit::Panel(face.object(), "Badge", TopLeft(width - 78, -14, 64, 64), Theme::primary, 32);
    badge.raycastTarget = false;
    engine::Text& count = SceneKit::Label(badge.object(), "NumOfLeftHints", engine::RectTransform::Fill(), "",
                                          Theme::textSmall, Theme::textDark);
    count.bold = true;
    // Fills the same badge as the count. The controller gets a pointer to both, so that one can
    // stand in for the other.
    engine::Text& video = SceneKit::Label(badge.object(), "HintIcon", engine::RectTransform::Fill(), "\u25B6",
                                          Theme::textSmall, Theme::textDark);
    engine::Button& disabled = SceneKit::PlainButton(
        hint.object(), "HintDisabled", engine::RectTransform::Fill(), Theme::neutral, Theme::cornerButton);
    // A press on the greyed-out cover changes no colour, so it does not look like a working
    // button.
    disabled.colors.pressedColor = disabled.colors.normalColor;
    SceneKit::Picture(disabled.object(), "Icon", engine::RectTransform::At({0.5f, 0}, {0, 52}, {76, 76}),
                      "ui/hint.png", Theme::textMuted);
    SceneKit::Label(disabled.object(), "Label", TopLeft(12, 92, width - 24, 50), Ui(InterfaceText::Hint),
                    Theme::textSmall, Theme::textMuted);

    engine::Button& skip =
        HelpButton(bar, "SkipBtn", place(1), Theme::secondary, "ui/cross.png", InterfaceText::Skip);
    engine::Button& askFriend =
        HelpButton(bar, "AskFriendBtn", place(2), Theme::go, "ui/share.png", InterfaceText::AskAFriend);

    help.hintBtn = &hint;
    help.hintDisabled = &disabled;
    help.hintBckgImage = &face;
    help.numOfLeftHints = &count;
    help.hintIcon = &video.object();
    help.skipBtn = &skip;
    help.askFriendBtn = &askFriend;
    return help;
}

}  // namespace

engine::SceneObject& BuildScreenFrame(engine::SceneObject& screenObject, QuestionScreenController& screen) {
    // Anchors and pivot lie on the bottom edge, so the panel spans the width and stands
    // inputHeight tall from there. Its resting offset is 0, the value the Up state ends on.
    engine::RectTransform inputRect;
    inputRect.anchorMin = {0, 1};
    inputRect.anchorMax = {1, 1};
    inputRect.pivot = {0.5f, 1};
    inputRect.sizeDelta = {0, inputHeight};
    engine::SceneObject& input = SceneKit::Child(screenObject, "Input", inputRect);
    auto& animator = input.AddComponent<engine::Animator>(InputUpAnimation());

    // Answers and help bar are siblings, so the answers can be moved on their own. The width is
    // capped to keep lines readable on a wide canvas.
    engine::SceneObject& answers = SceneKit::Child(input, "Answers", Across(0, answersHeight, 0));
    answers.rect().maxWidth = Theme::readableWidth;
    BuildHelpBar(input, CentredAt(inputHeight - helpBarHeight - 40, 1080, helpBarHeight));

    // The game's name, shown in the picture made for asking a friend.
    engine::Text& gameLabel =
        SceneKit::Label(screenObject, "GameLabel", CentredAt(190, 900, 90), Ui(InterfaceText::QuizName),
                        Theme::textHeading, Theme::textLight);
    gameLabel.bold = true;
    gameLabel.object().SetActive(false);

    screen.questionScreenAnimWrapper = &input;
    screen.questionScreenAnimator = &animator;
    screen.RectForMovingWhileTakingAskFriendScreen = &answers;
    screen.GameLabelPart = &gameLabel.object();
    return answers;
}

}  // namespace QuestionAreaParts
