/*
 * Builds three layers that lie over the questions: the pause dialog, a clear layer that takes
 * taps, and the wrong-answer dialog. Each builder makes a child filling the parent, adds its
 * controller, creates the parts, stores pointers to them in the controller and returns it with the
 * object inactive. The two dialogs share one card width, one opening animation and one button
 * shape through DialogCard and CardButton. Texts that depend on the question start empty and are
 * reached through the controller's pointers.
 */
#include <memory>

#include "foundation/InterfaceText.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "quiz/ResumeQuestionScreenController.h"
#include "quiz/UserInputBlockerController.h"
#include "quiz/WrongAnswerDialog.h"
#include "scenes/QuestionArea.h"
#include "scenes/QuestionAreaParts.h"
#include "scenes/SceneKit.h"
#include "scenes/Theme.h"

using QuestionAreaParts::TopLeft;
using QuestionAreaParts::Ui;

namespace {

// Rows on a card are inset by Theme::margin on both sides, so their width is cardWidth - 2 *
// Theme::margin.
constexpr float cardWidth = 860;

// Grows a dialog's inner panel from nothing each time it shows.
std::shared_ptr<const engine::AnimatorController> OpenAnimation() {
    auto controller = std::make_shared<engine::AnimatorController>();
    // The scale passes its goal and settles: at 0.22 s a card 860 wide measures 860 * 1.06 =
    // 911.6, and at 0.3 s it is back to 860. There is no parameter or transition, so no value has
    // to be set to start it.
    controller->AddState("Open", 0.3f)
        .Track(engine::AnimationTrack::ForScale("", {{0, {0, 0}}, {0.22f, {1.06f, 1.06f}}, {0.3f, {1, 1}}}));
    return controller;
}

// A white card in the middle of a dimmed layer, growing in when shown.
engine::SceneObject& DialogCard(engine::SceneObject& layer, float height) {
    engine::Image& card = SceneKit::Panel(
        layer, "DialogWrap", engine::RectTransform::At({0.5f, 0.5f}, {0, 0}, {cardWidth, height}),
        Theme::card, Theme::cornerCard);
    // The animator sits on the card and not on the layer, so a background beside the card keeps
    // its full size while the card grows.
    card.object().AddComponent<engine::Animator>(OpenAnimation());
    return card.object();
}

engine::Button& CardButton(engine::SceneObject& card, const char* name, float y, engine::Color color,
                           const std::string& label, engine::Color labelColor) {
    // `y` counts from the top of the card to the top of the button; left edge and width are the
    // same for every card button.
    engine::Button& button = SceneKit::LabelButton(
        card, name, TopLeft(Theme::margin, y, cardWidth - 2 * Theme::margin, Theme::buttonHeight), color,
        label, labelColor);
    // Relies on LabelButton giving the button a child named "Label" that holds a Text.
    button.object().Find("Label")->GetComponent<engine::Text>()->bold = true;
    return button;
}

}  // namespace

ResumeQuestionScreenController& BuildResumeQuestionScreen(engine::SceneObject& parent) {
    engine::SceneObject& object =
        SceneKit::Child(parent, "ResumeQuestionScreen", engine::RectTransform::Fill());
    auto& resume = object.AddComponent<ResumeQuestionScreenController>();
    // Made before the card, so the card and its buttons lie over it.
    engine::Button& background = SceneKit::Blocker(object, "Background", Theme::dimmer);
    engine::SceneObject& card = DialogCard(object, 780);
    SceneKit::Picture(card, "Icon", engine::RectTransform::At({0.5f, 0}, {0, 110}, {120, 120}),
                      "ui/timer_ring.png", Theme::background);
    SceneKit::Label(card, "Title", TopLeft(Theme::margin, 190, cardWidth - 2 * Theme::margin, 100),
                    Ui(InterfaceText::GamePaused), Theme::textHeading, Theme::textDark)
        .bold = true;
    SceneKit::Label(card, "Message", TopLeft(Theme::margin, 290, cardWidth - 2 * Theme::margin, 70),
                    Ui(InterfaceText::TapToContinue), Theme::textBody, Theme::textMuted);
    // The rows follow on from each other: the title ends at 190 + 100 = 290, where the message
    // starts, and the message ends at 360, 30 above this button.
    engine::Button& resumeButton =
        CardButton(card, "ResumeBtn", 390, Theme::go, Ui(InterfaceText::Continue), Theme::textLight);
    engine::Button& home = CardButton(card, "HomeBtn", 390 + Theme::buttonHeight + Theme::spacing,
                                      Theme::neutral, Ui(InterfaceText::BackToMenu), Theme::textDark);

    resume.DialogWrap = &card;
    resume.ResumeButton = &resumeButton;
    resume.HomeButton = &home;
    resume.BackgroundButton = &background;
    object.SetActive(false);
    return resume;
}

UserInputBlockerController& BuildUserInputBlocker(engine::SceneObject& parent) {
    engine::SceneObject& object = SceneKit::Child(parent, "UserInputBlocker", engine::RectTransform::Fill());
    auto& blocker = object.AddComponent<UserInputBlockerController>();
    // Clear: the answer feedback stays in view under it.
    blocker.BackgroundButton = &SceneKit::Blocker(object, "Background", Theme::dimmer.WithAlpha(0));
    object.SetActive(false);
    return blocker;
}

// Unlike the pause screen, this layer gets no background button; the controller receives just the
// two buttons on the card.
WrongAnswerDialog& BuildWrongAnswerDialog(engine::SceneObject& parent) {
    engine::SceneObject& object = SceneKit::Child(parent, "WrongAnswerDialog", engine::RectTransform::Fill());
    auto& dialog = object.AddComponent<WrongAnswerDialog>();
    engine::SceneObject& card = DialogCard(object, 760);
    SceneKit::Picture(card, "Icon", engine::RectTransform::At({0.5f, 0}, {0, 110}, {120, 120}),
                      "ui/cross.png", Theme::wrong);
    engine::Text& title =
        SceneKit::Label(card, "Title", TopLeft(Theme::margin, 190, cardWidth - 2 * Theme::margin, 100), "",
                        Theme::textHeading, Theme::textDark);
    title.bold = true;
    SceneKit::Label(card, "AnswerIs", TopLeft(Theme::margin, 290, cardWidth - 2 * Theme::margin, 60),
                    Ui(InterfaceText::CorrectAnswerIs), Theme::textBody, Theme::textMuted);
    // Takes the row from 350 to 440, right under the "AnswerIs" line that ends at 290 + 60 = 350,
    // and leaves 20 above the first button.
    engine::Text& answer =
        SceneKit::Label(card, "CorrectAnswer", TopLeft(Theme::margin, 350, cardWidth - 2 * Theme::margin, 90),
                        "", Theme::textHeading, Theme::correct);
    answer.bold = true;
    engine::Button& next =
        CardButton(card, "ContinueBtn", 460, Theme::go, Ui(InterfaceText::NextQuestion), Theme::textLight);
    // Its colour is the card's own, so the button reads as plain muted text. It sits 40 higher
    // than the usual spacing below a button would put it.
    engine::Button& exit = CardButton(card, "ExitBtn", 460 + Theme::buttonHeight + Theme::spacing - 40,
                                      Theme::card, Ui(InterfaceText::Exit), Theme::textMuted);
    dialog.DialogWrap = &card;
    dialog.ContinueBtn = &next;
    dialog.ExitBtn = &exit;
    dialog.Title = &title;
    dialog.CorrectAnswer = &answer;
    object.SetActive(false);
    return dialog;
}
