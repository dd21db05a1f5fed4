#include "scenes/Dialogs.h"

#include <memory>

#include "ads/VideoAdDialog.h"
#include "economy/AndroidHintTestDialog3InRow.h"
#include "economy/AndroidHintTestDialog5InRow.h"
#include "economy/AndroidHintTestNotEnoughLivesDialog.h"
#include "economy/PackagesExplanationDialog.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "scenes/Theme.h"
#include "scenes/InterfaceLabels.h"
#include "scenes/SceneKit.h"
#include "shell/DialogsController.h"
#include "shell/DownloadProgressDialog.h"
#include "shell/NoInternetDialog.h"
#include "shell/NotificationPrePermissionDialog.h"
#include "shell/Permission3GDialog.h"
#include "shell/QuitDialog.h"
#include "shell/RateDialog.h"
#include "shell/ResetGameProgressDialog.h"
#include "social/AskFriendDialog.h"

using engine::RectTransform;
using engine::Theme;
using Mode = DialogsController::DialogMode;

namespace {

constexpr float cardWidth = 900;

// Every dialog's card grows in from nothing when the dialog opens.
std::shared_ptr<const engine::AnimatorController> OpeningAnimation() {
    static const auto opening = [] {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddState("Open", 0.3f).Track(
            engine::AnimationTrack::ForScale("", {{0, {0, 0}}, {0.2f, {1.06f, 1.06f}}, {0.3f, {1, 1}}}));
        return controller;
    }();
    return opening;
}
constexpr float cardHeight = 760;
constexpr int noText = -1;

// A dialog's object with its card, a title and a text.
template <class Dialog>
Dialog& Card(engine::SceneObject& container, const char* name, int titleIndex, int textIndex, InterfaceLabels& labels,
             DialogsController& dialogs, Mode mode) {
    engine::SceneObject& object = SceneKit::Child(container, name, RectTransform::Fill());
    object.SetActive(false);
    auto& dialog = object.AddComponent<Dialog>();
    engine::Image& card =
        SceneKit::Panel(object, "DialogWrap", RectTransform::At({0.5f, 0.5f}, {0, 0}, {cardWidth, cardHeight}), Theme::card,
                        Theme::cornerCard);
    dialog.DialogWrap = &card.object();
    card.object().AddComponent<engine::Animator>(OpeningAnimation());
    if (titleIndex != noText)
        labels.Add(SceneKit::Label(card.object(), "Title", RectTransform::At({0.5f, 0}, {0, 110}, {cardWidth - 200, 120}), "",
                                   Theme::textHeading, Theme::textDark),
                   titleIndex);
    if (textIndex != noText)
        labels.Add(SceneKit::Label(card.object(), "Text", RectTransform::At({0.5f, 0}, {0, 330}, {cardWidth - 120, 300}), "",
                                   Theme::textBody, Theme::textMuted),
                   textIndex);
    dialogs.dialogs[mode] = &dialog;
    return dialog;
}

// The close button in the corner of a dialog's card.
engine::Button& CloseButton(AbstractDialog& dialog) {
    engine::Button& close = SceneKit::PlainButton(*dialog.DialogWrap, "ExitBtn", RectTransform::At({1, 0}, {-70, 70}, {110, 110}),
                                                  Theme::neutral, 55);
    SceneKit::Picture(close.object(), "Icon", RectTransform::At({0.5f, 0.5f}, {0, 0}, {64, 64}), "ui/cross.png", Theme::textDark);
    return close;
}

engine::Button& CardButton(engine::SceneObject& card, const char* name, float x, engine::Color color, int textIndex,
                           engine::Color textColor, InterfaceLabels& labels) {
    engine::Button& button = SceneKit::LabelButton(card, name, RectTransform::At({0.5f, 1}, {x, -130}, {360, Theme::buttonHeight}),
                                                   color, "", textColor);
    labels.Add(*button.object().Find("Label")->GetComponent<engine::Text>(), textIndex);
    return button;
}

}  // namespace

void BuildDialogs(engine::SceneObject& canvas, DialogsController& dialogs, InterfaceLabels& labels) {
    engine::SceneObject& container = SceneKit::Child(canvas, "Dialogs", RectTransform::Fill());
    container.SetActive(false);
    dialogs.dialogContainer = &container;
    dialogs.DialogBackgroundBtn = &SceneKit::Blocker(container, "DialogBackground", Theme::dimmer);

    using L = InterfaceLabels;

    auto& quit = Card<QuitDialog>(container, "QuitDialog", L::quizName, L::quitQuestion, labels, dialogs, Mode::Quit);
    quit.ExitBtn = &CloseButton(quit);
    quit.YesBtn = &CardButton(*quit.DialogWrap, "YesBtn", -200, Theme::secondary, L::yes, Theme::textLight, labels);
    quit.NoBtn = &CardButton(*quit.DialogWrap, "NoBtn", 200, Theme::go, L::no, Theme::textLight, labels);

    auto& rate = Card<RateDialog>(container, "RateDialog", L::quizName, L::rateText, labels, dialogs, Mode::RateDialog);
    rate.ExitBtn = &CloseButton(rate);

    auto& noInternet = Card<NoInternetDialog>(container, "NoInternetDialog", L::quizName, L::noConnection, labels, dialogs,
                                              Mode::NoInternetConnection);
    noInternet.ExitBtn = &CloseButton(noInternet);

    auto& mobileData = Card<Permission3GDialog>(container, "Permission3GDialog", L::noWifiTitle, L::noWifiText, labels,
                                                dialogs, Mode::Permission3G);
    mobileData.ExitBtn = &CloseButton(mobileData);

    auto& progress = Card<DownloadProgressDialog>(container, "DownloadProgressDialog", L::downloadingPictures, noText,
                                                  labels, dialogs, Mode::DownloadProgress);
    RectTransform bar = RectTransform::At({0.5f, 0}, {0, 360}, {700, Theme::progressBarHeight});
    engine::Image& track = SceneKit::Panel(*progress.DialogWrap, "ProgressTrack", bar, Theme::neutral, Theme::progressBarHeight / 2);
    progress.progressBarImage =
        &SceneKit::Panel(track.object(), "ProgressFill", RectTransform::Fill(), Theme::primary, Theme::progressBarHeight / 2);
    progress.progressBarImage->fillMethod = engine::Image::FillMethod::Horizontal;
    progress.progressBarImage->fillAmount = 0;
    progress.DownloadingProgress = &SceneKit::Label(*progress.DialogWrap, "DownloadingProgress",
                                                    RectTransform::At({0.5f, 0}, {0, 460}, {600, 90}), "", Theme::textBody,
                                                    Theme::textDark);
    progress.ExitBtn = &CardButton(*progress.DialogWrap, "ExitBtn", 0, Theme::neutral, L::backToMenu, Theme::textDark, labels);

    auto& reset = Card<ResetGameProgressDialog>(container, "ResetGameProgressDialog", L::quizName, L::resetQuestion, labels,
                                                dialogs, Mode::ResetGameProgress);
    reset.ExitBtn = &CloseButton(reset);

    auto& askFriend = Card<AskFriendDialog>(container, "AskFriendDialog", L::quizName, L::askFriendText, labels, dialogs,
                                            Mode::AskFriendDialog);
    askFriend.ExitBtn = &CloseButton(askFriend);

    auto& packages = Card<PackagesExplanationDialog>(container, "PackagesExplanationDialog", L::quizName, L::giftWaiting,
                                                     labels, dialogs, Mode::PackagesExplanationDialog);
    packages.ExitBtn = &CloseButton(packages);

    auto& noLives = Card<AndroidHintTestNotEnoughLivesDialog>(container, "AndroidHintTestNotEnoughLivesDialog", L::noLivesTitle,
                                                              L::noLivesVideoOffer, labels, dialogs,
                                                              Mode::AndroidHintTestNotEnoughLives);
    noLives.ExitBtn = &CloseButton(noLives);

    Card<NotificationPrePermissionDialog>(container, "NotificationPrePermissionDialog", L::quizName, noText, labels, dialogs,
                                          Mode::NotificationPrePermission);
    Card<VideoAdDialog>(container, "VideoAdDialog", L::quizName, noText, labels, dialogs, Mode::WatchVideoAdDialog);
    Card<AndroidHintTestDialog3InRow>(container, "AndroidHintTestDialog3InRow", L::wow, L::threeInARow, labels, dialogs,
                                      Mode::AndroidHintTest3inRowDialog);
    Card<AndroidHintTestDialog5InRow>(container, "AndroidHintTestDialog5InRow", L::amazing, L::fiveInARow, labels, dialogs,
                                      Mode::AndroidHintTest5inRowDialog);
}
