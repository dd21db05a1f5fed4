/*
 * Builds two hidden pieces of the ask-a-friend flow: a full-screen layer that covers the question
 * while a picture is made, and the dialog that offers ways to share it. The builders only create
 * objects and hand pointers to them to AskFriendPart, AskFriendDialog and the picture maker. The
 * layer is steered by one animator number: 0 shows the loader, 1 plays the finished picture in the
 * CreateDialog state and its behaviour. Animation tracks find their objects by name, so a renamed
 * child needs its track renamed too.
 */
#include "scenes/AskFriendScreen.h"

#include <memory>
#include <string>

#include "foundation/InterfaceText.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScrollLayout.h"
#include "platform/engine/Text.h"
#include "scenes/DialogCard.h"
#include "scenes/InterfaceLabels.h"
#include "scenes/SceneKit.h"
#include "scenes/Theme.h"
#include "shell/DialogsController.h"
#include "social/AskFriendCreateDialogAnimStateScript.h"
#include "social/AskFriendDialog.h"
#include "social/AskFriendImageGeneratorController.h"
#include "social/AskFriendPart.h"
#include "social/AskFriendShareBtnController.h"

using engine::RectTransform;
using Condition = engine::AnimatorController::Condition;

namespace {

// Both controllers below declare their parameter under this name and answer to the same values: 1
// moves the part to CreateDialog and the loader to Fade, 0 brings both back.
constexpr const char* kParameter = "askFriendScreen";
// The answers stand lower in the picture, where the hidden help bar was.
constexpr float answersLoweredForPicture = 158;

constexpr float frameWidth = 620, frameHeight = 1120, framePadding = 24;
// Times from the start of CreateDialog: the picture is full size at 0.35 s, stays so until 1.1 s
// and shrinks to nothing over the last 0.3 s, ending with the state at 1.4 s.
constexpr float popSeconds = 0.35f, holdUntil = 1.1f, createDialogSeconds = 1.4f;

constexpr float cardWidth = DialogCard::width;
constexpr float optionsTop = 400;
constexpr float optionSpacing = 24;
constexpr int optionRows = 4;  // three apps and the share sheet
// Four rows have three gaps, 3 * 24 = 72, hence the minus one. The list box in
// BuildAskFriendDialog takes this height less the top and the margin, so it holds exactly four
// rows; a further row needs optionRows raised.
constexpr float cardHeight =
    optionsTop + optionRows * Theme::buttonHeight + (optionRows - 1) * optionSpacing + Theme::margin;

// The covered question with the loader, then the picture popping up in its frame and, with the
// cover, shrinking away before the dialog opens.
std::shared_ptr<const engine::AnimatorController> PartAnimation() {
    static const auto animation = [] {
        using engine::AnimationTrack;
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddParameter(kParameter, engine::AnimatorController::ParameterType::Int);
        controller->AddState("Entry", 0.3f)
            .Track(AnimationTrack::ForActive("askFriendImageWithFrame", {{0, false}}))
            .Track(AnimationTrack::ForScale("loader", {{0, {0, 0}}, {0.25f, {1.1f, 1.1f}}, {0.3f, {1, 1}}}));
        // The picture overshoots to 1.04 at 0.28 s (0.35 * 0.8) before it settles at 1. Its last
        // two keys and the background's share holdUntil and createDialogSeconds, so both leave
        // together. The frame must be switched on here because Entry switched it off.
        controller->AddState("CreateDialog", createDialogSeconds)
            .Track(AnimationTrack::ForActive("askFriendImageWithFrame", {{0, true}}))
            .Track(AnimationTrack::ForScale("askFriendImageWithFrame", {{0, {0.2f, 0.2f}},
                                                                        {popSeconds * 0.8f, {1.04f, 1.04f}},
                                                                        {popSeconds, {1, 1}},
                                                                        {holdUntil, {1, 1}},
                                                                        {createDialogSeconds, {0, 0}}}))
            .Track(AnimationTrack::ForAlpha("imageBackground", {{holdUntil, 1}, {createDialogSeconds, 0}}))
            .Behaviour<AskFriendCreateDialogAnimStateScript>();
        controller->AddTransition("Entry", "CreateDialog", {Condition::IntEquals(kParameter, 1)});
        controller->AddTransition("CreateDialog", "Entry", {Condition::IntEquals(kParameter, 0)});
        return controller;
    }();
    return animation;
}

// The loader turns while the picture is made and fades when it is there.
std::shared_ptr<const engine::AnimatorController> LoaderAnimation() {
    static const auto animation = [] {
        using engine::AnimationTrack;
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddParameter(kParameter, engine::AnimatorController::ParameterType::Int);
        // A full turn each second ends at the angle it began with, so the loop has no visible
        // jump. This animator handles rotation and fade only; the loader's pop-in scale comes from
        // the part's Entry state.
        controller->AddState("Spin", 1, true).Track(AnimationTrack::ForRotation("", {{0, 0}, {1, -360}}));
        controller->AddState("Fade", 0.25f).Track(AnimationTrack::ForAlpha("", {{0, 1}, {0.25f, 0}}));
        controller->AddTransition("Spin", "Fade", {Condition::IntEquals(kParameter, 1)});
        controller->AddTransition("Fade", "Spin", {Condition::IntEquals(kParameter, 0)});
        return controller;
    }();
    return animation;
}

// A row of the share list; the list places it.
RectTransform Row() {
    return RectTransform::At({0.5f, 0}, {0, 0}, {cardWidth - 2 * Theme::margin, Theme::buttonHeight});
}

// Makes one app row with no name yet and the share picture as its icon, links its parts to the
// controller and leaves it switched off, so it shows only once something activates it.
AskFriendShareBtnController& ShareOption(engine::SceneObject& list, const std::string& name) {
    engine::Button& button = SceneKit::PlainButton(list, name, Row(), Theme::cardMuted, Theme::cornerButton);
    auto& option = button.object().AddComponent<AskFriendShareBtnController>();
    option.button = &button;
    option.app_for_shareImage = &SceneKit::Picture(
        button.object(), "app_for_shareImage",
        RectTransform::At({0, 0.5f}, {40 + Theme::iconSize / 2, 0}, {Theme::iconSize, Theme::iconSize}),
        "ui/share.png", Theme::backgroundDeep);
    option.app_for_shareImage->raycastTarget = false;
    option.app_for_shareImage->preserveAspect = true;
    RectTransform nameBox = RectTransform::Fill();
    // The size is relative to the whole button, so negative values shrink it. The icon's room is
    // taken off at both sides, which keeps the name centred in the row.
    nameBox.sizeDelta = {-2 * (40 + Theme::iconSize + Theme::spacing), 0};
    option.app_for_share_name = &SceneKit::Label(button.object(), "app_for_share_name", nameBox, "",
                                                 Theme::textButton, Theme::textDark);
    option.app_for_share_name->bold = true;
    option.app_for_share_name->bestFit = true;
    option.app_for_share_name->minFontSize = Theme::textMin;
    button.object().SetActive(false);
    return option;
}

}  // namespace

AskFriendPart& BuildAskFriendPart(engine::SceneObject& overlays, engine::SceneObject& cameraView,
                                  InterfaceLabels& labels) {
    // The picture maker has its own object beside the layer, so switching the layer off leaves the
    // maker active.
    engine::SceneObject& maker = SceneKit::Child(overlays, "AskFriendImageGenerator", RectTransform::Fill());
    auto& generator = maker.AddComponent<AskFriendImageGeneratorController>();
    generator.cameraView = &cameraView;
    generator.answersPositionForPicture = answersLoweredForPicture;

    engine::SceneObject& object = SceneKit::Child(overlays, "AskFriendPart", RectTransform::Fill());
    object.SetActive(false);
    auto& part = object.AddComponent<AskFriendPart>();
    part.animator = &object.AddComponent<engine::Animator>(PartAnimation());
    // Fully transparent, yet it takes the touches for the whole screen; the visible cover, the
    // loader, the caption and the frame refuse them, so that taps fall through to it.
    part.ClickBlockerBtn = &SceneKit::Blocker(object, "ClickBlockerBtn", Theme::dimmer.WithAlpha(0));
    part.imageBackground =
        &SceneKit::Panel(object, "imageBackground", RectTransform::Fill(), Theme::backgroundDeep);
    part.imageBackground->raycastTarget = false;

    part.loader = &SceneKit::Picture(object, "loader", RectTransform::At({0.5f, 0.5f}, {0, -60}, {200, 200}),
                                     "ui/timer_ring.png", Theme::primary);
    part.loader->raycastTarget = false;
    part.loaderAnimator = &part.loader->object().AddComponent<engine::Animator>(LoaderAnimation());
    engine::Text& caption =
        SceneKit::Label(object, "AskFriendText", RectTransform::At({0.5f, 0.5f}, {0, 150}, {860, 160}), "",
                        Theme::textBody, Theme::textLight);
    caption.raycastTarget = false;
    labels.Add(caption, InterfaceText::AskAFriendText);

    engine::Image& frame = SceneKit::Panel(object, "askFriendImageWithFrame",
                                           RectTransform::At({0.5f, 0.5f}, {0, 0}, {frameWidth, frameHeight}),
                                           Theme::card, Theme::cornerCard);
    frame.raycastTarget = false;
    RectTransform inset = RectTransform::Fill();
    // Takes 24 off each side, which leaves the picture 572 by 1072 inside the 620 by 1120 frame.
    inset.sizeDelta = {-2 * framePadding, -2 * framePadding};
    auto& picture =
        SceneKit::Child(frame.object(), "ImageGeneratedFromScreenShot", inset).AddComponent<engine::Image>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    part.askFriendImageWithFrame = &frame.object();
    part.ImageGeneratedFromScreenShot = &picture;
    return part;
}

AskFriendDialog& BuildAskFriendDialog(engine::SceneObject& container, DialogsController& dialogs,
                                      InterfaceLabels& labels) {
    namespace L = InterfaceText;
    engine::SceneObject& object = SceneKit::Child(container, "AskFriendDialog", RectTransform::Fill());
    object.SetActive(false);
    auto& dialog = object.AddComponent<AskFriendDialog>();
    // Only the address is stored here, so the dialog object must live as long as the controller
    // may look it up.
    dialogs.dialogs[DialogMode::AskFriendDialog] = &dialog;

    engine::Image& card = DialogCard::Panel(object, cardHeight);
    dialog.DialogWrap = &card.object();

    engine::Text& title = DialogCard::Title(card.object());
    title.bold = true;
    title.bestFit = true;
    title.minFontSize = Theme::textMin;
    labels.Add(title, L::AskAFriend);
    engine::Text& text =
        SceneKit::Label(card.object(), "Text", RectTransform::At({0.5f, 0}, {0, 280}, {cardWidth - 120, 160}),
                        "", Theme::textBody, Theme::textMuted);
    text.bestFit = true;
    text.minFontSize = Theme::textMin;
    labels.Add(text, L::AskAFriendText);

    dialog.closeAskFriendPartBtn = &DialogCard::CloseButton(card.object());

    // The apps that are offered stand from the top; the share sheet follows the last of them.
    RectTransform listBox = RectTransform::At(
        {0.5f, 0}, {0, optionsTop}, {cardWidth - 2 * Theme::margin, cardHeight - optionsTop - Theme::margin});
    // With the pivot at its top the box hangs down from optionsTop instead of being centred on it.
    listBox.pivot = {0.5f, 0};
    engine::SceneObject& list = SceneKit::Child(card.object(), "ShareOptions", listBox);
    list.AddComponent<engine::ScrollLayout>().spacing = optionSpacing;
    // Rows are stacked in the order they are created, so the share sheet button has to come last.
    dialog.shareOption1Btn = &ShareOption(list, "ShareOption1Btn");
    dialog.shareOption2Btn = &ShareOption(list, "ShareOption2Btn");
    dialog.shareOption3Btn = &ShareOption(list, "ShareOption3Btn");

    engine::Button& share =
        SceneKit::LabelButton(list, "DefaultShareOptionBtn", Row(), Theme::primary, "", Theme::textDark);
    // Relies on LabelButton giving its text child the name Label; the result is used without a
    // null check.
    engine::Text& shareLabel = *share.object().Find("Label")->GetComponent<engine::Text>();
    shareLabel.bold = true;
    labels.Add(shareLabel, L::Share);
    SceneKit::Picture(
        share.object(), "Icon",
        RectTransform::At({0, 0.5f}, {40 + Theme::iconSize / 2, 0}, {Theme::iconSize, Theme::iconSize}),
        "ui/share.png", Theme::textDark)
        .raycastTarget = false;
    dialog.defaultShareOptionBtn = &share;
    return dialog;
}
