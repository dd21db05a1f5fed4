/*
 * Builds every dialog of the game into one hidden container and wires its buttons, texts and
 * pictures to the dialog's component. BuildDialogs makes the container and the dimmer, then each
 * dialog in turn, mostly through Card, which creates the object and its card and registers the
 * component with DialogsController under its mode. Helpers then add to the card through
 * DialogWrap, so Card has to run before them. Fixed words go through InterfaceLabels by index;
 * texts that depend on the game's state are left empty and passed to the component as pointers.
 */
#include "scenes/Dialogs.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "ads/VideoAdDialog.h"
#include "economy/AndroidHintTest3InRowHeartController.h"
#include "economy/AndroidHintTest5InRowHintController.h"
#include "economy/AndroidHintTestDialog3InRow.h"
#include "economy/AndroidHintTestDialog5InRow.h"
#include "economy/AndroidHintTestNotEnoughLivesDialog.h"
#include "economy/AnimatedHeartController.h"
#include "economy/BonusLivesTestDialogSetup.h"
#include "economy/PackagesExplanationDialog.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/media/PictureLoader.h"
#include "scenes/AskFriendScreen.h"
#include "scenes/DialogCard.h"
#include "scenes/InterfaceLabels.h"
#include "scenes/SceneKit.h"
#include "scenes/Theme.h"
#include "shell/DialogsController.h"
#include "shell/DownloadProgressDialog.h"
#include "shell/NoInternetDialog.h"
#include "shell/NotificationPrePermissionDialog.h"
#include "shell/Permission3GDialog.h"
#include "shell/QuitDialog.h"
#include "shell/RateDialog.h"
#include "shell/ResetGameProgressDialog.h"
#include "shell/StoreRecoveredDialog.h"

using engine::RectTransform;
using Mode = DialogsController::DialogMode;

namespace {

constexpr float cardWidth = DialogCard::width;
// The height Card gives every dialog; those with more to show overwrite it straight afterwards.
constexpr float cardHeight = 760;
constexpr float wideButtonWidth = 720;
// Stands for no interface text. Card then makes no title or text at all, while WideButton still
// makes its label but leaves it unregistered, for the dialog to fill.
constexpr int noText = -1;

// A wrapping text of a card, centred `centreY` below the card's top; long translations shrink.
engine::Text& BodyText(engine::SceneObject& card, const char* name, float centreY, float height) {
    // 900 - 120 makes the text 780 wide, 60 clear of the card on each side.
    engine::Text& text =
        SceneKit::Label(card, name, RectTransform::At({0.5f, 0}, {0, centreY}, {cardWidth - 120, height}), "",
                        Theme::textBody, Theme::textMuted);
    text.bestFit = true;
    text.minFontSize = Theme::textMin;
    return text;
}

// A dialog's object with its card, a title and a text.
template <class Dialog>
Dialog& Card(engine::SceneObject& container, const char* name, int titleIndex, int textIndex,
             InterfaceLabels& labels, DialogsController& dialogs, Mode mode) {
    engine::SceneObject& object = SceneKit::Child(container, name, RectTransform::Fill());
    // The object goes inactive before its component is added, so the component is created on a
    // hidden dialog and its fields are filled in before it is shown.
    object.SetActive(false);
    auto& dialog = object.AddComponent<Dialog>();
    engine::Image& card = DialogCard::Panel(object, cardHeight);
    // CloseButton and the builders below reach the card through this pointer, so it has to be set
    // before any of them runs.
    dialog.DialogWrap = &card.object();
    if (titleIndex != noText) labels.Add(DialogCard::Title(card.object()), titleIndex);
    if (textIndex != noText)
        labels.Add(SceneKit::Label(card.object(), "Text",
                                   RectTransform::At({0.5f, 0}, {0, 330}, {cardWidth - 120, 300}), "",
                                   Theme::textBody, Theme::textMuted),
                   textIndex);
    // A mode holds one dialog: registering a second under the same mode would replace the first,
    // so each dialog needs a mode of its own.
    dialogs.dialogs[mode] = &dialog;
    return dialog;
}

// The close button in the corner of a dialog's card.
engine::Button& CloseButton(AbstractDialog& dialog) {
    // Works only on a dialog that came out of Card, since it follows DialogWrap without a check.
    return DialogCard::CloseButton(*dialog.DialogWrap);
}

// A button 360 wide, placed by its centre: x is the distance from the card's middle and the centre
// is 130 above the bottom edge. A pair at -200 and 200 leaves a gap of 40, as each reaches 180
// towards the other. Use 0 for a single button.
engine::Button& CardButton(engine::SceneObject& card, const char* name, float x, engine::Color color,
                           int textIndex, engine::Color textColor, InterfaceLabels& labels) {
    engine::Button& button =
        SceneKit::LabelButton(card, name, RectTransform::At({0.5f, 1}, {x, -130}, {360, Theme::buttonHeight}),
                              color, "", textColor);
    // Relies on LabelButton naming its text child "Label"; the same lookup is used wherever a
    // button's label is needed below.
    labels.Add(*button.object().Find("Label")->GetComponent<engine::Text>(), textIndex);
    return button;
}

// A full-width button of a card, its bottom edge `fromBottom` above the card's.
engine::Button& WideButton(engine::SceneObject& card, const char* name, float fromBottom, engine::Color color,
                           int textIndex, engine::Color textColor, InterfaceLabels& labels) {
    // Rectangles are placed by their centre and y grows downwards, so the wanted bottom edge
    // becomes a centre half a button higher, with a minus sign to go up from the card's bottom.
    engine::Button& button =
        SceneKit::LabelButton(card, name,
                              RectTransform::At({0.5f, 1}, {0, -fromBottom - Theme::buttonHeight / 2},
                                                {wideButtonWidth, Theme::buttonHeight}),
                              color, "", textColor);
    engine::Text& label = *button.object().Find("Label")->GetComponent<engine::Text>();
    label.bold = true;
    // Translations differ in length, so the label may shrink, but not below the smallest readable
    // size.
    label.bestFit = true;
    label.minFontSize = Theme::textMin;
    if (textIndex != noText) labels.Add(label, textIndex);
    return button;
}

// Two stacked buttons at the bottom of a card: the upper one, then the lower one.
constexpr float lowerButtonBottom = 55;
// One button and one spacing above the lower button's bottom edge, so the gap between the two is
// exactly the spacing.
constexpr float upperButtonBottom = lowerButtonBottom + Theme::buttonHeight + Theme::spacing;

// The spinning picture shown while the game tries again.
std::shared_ptr<const engine::AnimatorController> SpinAnimation() {
    // Made on the first call and kept, so later calls share the same animation.
    static const auto spin = [] {
        auto controller = std::make_shared<engine::AnimatorController>();
        // One turn takes 1.2 s and ends at 360 degrees, which looks the same as 0, so the picture
        // does not jump when the turn starts again.
        controller->AddState("Spin", 1.2f, true)
            .Track(engine::AnimationTrack::ForRotation("", {{0, 0}, {1.2f, 360}}));
        return controller;
    }();
    return spin;
}

constexpr float rateCardHeight = 900;
constexpr float starSize = 110;

// The rating request: five stars, the request with the app's name, the rate button.
void BuildRateDialog(engine::SceneObject& container, InterfaceLabels& labels, DialogsController& dialogs) {
    auto& dialog = Card<RateDialog>(container, "RateDialog", InterfaceText::QuizName, noText, labels, dialogs,
                                    Mode::RateDialog);
    engine::SceneObject& card = *dialog.DialogWrap;
    // Safe to change after Card because each piece hangs from the card's top or bottom edge: a new
    // height only changes the space between the two groups. The other dialogs that set their own
    // height rely on this too.
    card.rect().sizeDelta.y = rateCardHeight;
    // The row is 5 * 110 = 550 wide. Star i is centred at (i - 2) * 110, so the five stand at
    // -220, -110, 0, 110 and 220; each is drawn 100 wide, which leaves 10 between neighbours.
    engine::SceneObject& stars =
        SceneKit::Child(card, "Stars", RectTransform::At({0.5f, 0}, {0, 270}, {5 * starSize, starSize}));
    for (int i = 0; i < 5; ++i)
        SceneKit::Picture(
            stars, "Star" + std::to_string(i),
            RectTransform::At({0.5f, 0.5f}, {(i - 2) * starSize, 0}, {starSize - 10, starSize - 10}),
            "ui/star.png", Theme::primary)
            .raycastTarget = false;
    // Not registered with the labels, because its words include the app's name; the dialog fills
    // it through this pointer.
    dialog.RateText = &BodyText(card, "RateText", 480, 260);
    dialog.ExitBtn = &CloseButton(dialog);
    // Made with noText, so no interface text is tied to it and the dialog sets the words through
    // RateBtnText.
    dialog.RateBtn =
        &WideButton(card, "RateBtn", lowerButtonBottom, Theme::go, noText, Theme::textLight, labels);
    dialog.RateBtnText = dialog.RateBtn->object().Find("Label")->GetComponent<engine::Text>();
}

constexpr float noInternetCardHeight = 960;
// The ring is 2 * 65 + 40 = 170 across, dots included, and so fits inside the 180 of its object.
// Check this sum when changing the radius or the dot.
constexpr float spinnerSize = 180;
constexpr float spinnerRadius = 65;
constexpr float spinnerDot = 40;

// No connection: what is wrong, the network settings and try again (a spinning picture in their
// place while it tries), and the corner close back to the menu.
void BuildNoInternetDialog(engine::SceneObject& container, InterfaceLabels& labels,
                           DialogsController& dialogs) {
    namespace L = InterfaceText;
    auto& dialog = Card<NoInternetDialog>(container, "NoInternetDialog", L::QuizName, noText, labels, dialogs,
                                          Mode::NoInternetConnection);
    engine::SceneObject& card = *dialog.DialogWrap;
    card.rect().sizeDelta.y = noInternetCardHeight;
    // Card was given noText, so this is the only body text. Unlike the one Card makes, it can
    // shrink, and it covers 180 to 500 below the card's top.
    labels.Add(BodyText(card, "Text", 340, 320), L::NoConnection);
    dialog.ExitBtn = &CloseButton(dialog);
    // The upper of the two stacked buttons; try again takes the lower place.
    dialog.TurnWifiOn = &WideButton(card, "TurnWifiOn", upperButtonBottom, Theme::primary, L::WifiSettings,
                                    Theme::textDark, labels);
    dialog.TryAgainBtn =
        &WideButton(card, "TryAgainBtn", lowerButtonBottom, Theme::go, L::TryAgain, Theme::textLight, labels);
    // A ring of dots fading round, turning: it shows that the game is trying.
    engine::SceneObject& spinner = SceneKit::Child(
        card, "TryAgainLoaderImage",
        RectTransform::At({0.5f, 1}, {0, -(lowerButtonBottom + upperButtonBottom + Theme::buttonHeight) / 2},
                          {spinnerSize, spinnerSize}));
    constexpr int dots = 8;
    for (int i = 0; i < dots; ++i) {
        // Dot 0 sits at the top, since y is the negative cosine and y grows downwards. Rising i
        // goes clockwise: dot 2 is at the right, dot 4 at the bottom.
        const float angle = 2 * std::numbers::pi_v<float> * i / dots;
        engine::Color color = Theme::primary;
        // The dots fade along the ring without vanishing: dot 0 has alpha 1, dot 4 has 0.6 and dot
        // 7 has 0.3. Without the fade the turning would hardly show, as the dots are otherwise
        // alike.
        color.a = 1 - 0.8f * i / dots;
        SceneKit::Picture(
            spinner, "Dot" + std::to_string(i),
            RectTransform::At({0.5f, 0.5f},
                              {spinnerRadius * std::sin(angle), -spinnerRadius * std::cos(angle)},
                              {spinnerDot, spinnerDot}),
            "ui/disc.png", color)
            .raycastTarget = false;
    }
    // The animator turns the parent object, so the dots keep their places in the ring and move
    // round together.
    spinner.AddComponent<engine::Animator>(SpinAnimation());
    // Hidden at first because it shares its place with the buttons: its centre is halfway between
    // the lower button's bottom edge and the upper button's top edge.
    spinner.SetActive(false);
    dialog.TryAgainLoaderImage = &spinner;
}

constexpr float mobileDataCardHeight = 1100;

// Mobile data only: why it asks, the size still to download, the network settings and allow.
void BuildPermission3GDialog(engine::SceneObject& container, InterfaceLabels& labels,
                             DialogsController& dialogs) {
    namespace L = InterfaceText;
    auto& dialog = Card<Permission3GDialog>(container, "Permission3GDialog", L::NoWifiTitle, noText, labels,
                                            dialogs, Mode::Permission3G);
    engine::SceneObject& card = *dialog.DialogWrap;
    // Taller than the no-connection card, to fit the download size between the explanation and the
    // buttons.
    card.rect().sizeDelta.y = mobileDataCardHeight;
    labels.Add(BodyText(card, "Text", 330, 300), L::NoWifiText);
    // Left out of the labels because the size is known only at run time. It covers 510 to 610
    // below the top, just under the explanation, which ends at 480.
    engine::Text& size = BodyText(card, "dataSizeToDownload", 560, 100);
    size.bold = true;
    size.color = Theme::textDark;
    dialog.dataSizeToDownload = &size;
    dialog.ExitBtn = &CloseButton(dialog);
    dialog.TurnWifiOn = &WideButton(card, "TurnWifiOn", upperButtonBottom, Theme::primary, L::WifiSettings,
                                    Theme::textDark, labels);
    dialog.Allow3g = &WideButton(card, "Allow3g", lowerButtonBottom, Theme::go, L::AllowMobileData,
                                 Theme::textLight, labels);
}

// A watched hint video gives the hint on the question at once.
constexpr int hintsForVideo = 1;

// The hint-video offer: the hint a video gives, beside its picture as the in-a-row dialogs show
// theirs, the watch button that says it again, and the corner close.
void BuildVideoAdDialog(engine::SceneObject& container, InterfaceLabels& labels, DialogsController& dialogs) {
    auto& dialog = Card<VideoAdDialog>(container, "VideoAdDialog", InterfaceText::Hint, noText, labels,
                                       dialogs, Mode::WatchVideoAdDialog);
    engine::SceneObject& card = *dialog.DialogWrap;
    // Used both beside the big picture and on the button, so the two amounts cannot differ.
    const std::string reward = "+" + std::to_string(hintsForVideo);
    // The icon spans -190 to 30 around the card's middle and the amount starts at 40,
    // left-aligned, so the two read as one group.
    SceneKit::Picture(card, "HintIcon", RectTransform::At({0.5f, 0}, {-80, 330}, {220, 220}), "ui/hint.png",
                      Theme::hint);
    SceneKit::Label(card, "Reward", RectTransform::At({0.5f, 0}, {140, 330}, {200, 140}), reward,
                    Theme::textTitle, Theme::textDark, engine::TextAlign::Left)
        .bold = true;
    dialog.CloseVideoAdDialog = &CloseButton(dialog);

    // A plain button instead of a labelled one, because it carries three pieces of its own: words,
    // amount and icon.
    engine::Button& watch = SceneKit::PlainButton(
        card, "WatchVideoAd", RectTransform::At({0.5f, 1}, {0, -130}, {wideButtonWidth, 170}), Theme::go,
        Theme::cornerButton);
    // The pieces share the button's 720 from left to right: the label takes 40 to 460, the amount
    // 485 to 585 and the icon 600 to 680. Widening one means moving the others.
    engine::Text& watchLabel =
        SceneKit::Label(watch.object(), "Label", RectTransform::At({0, 0.5f}, {250, 0}, {420, 110}), "",
                        Theme::textButton, Theme::textLight);
    watchLabel.bold = true;
    watchLabel.bestFit = true;
    watchLabel.minFontSize = Theme::textMin;
    labels.Add(watchLabel, InterfaceText::WatchVideo);
    SceneKit::Label(watch.object(), "More", RectTransform::At({1, 0.5f}, {-185, 0}, {100, 110}), reward,
                    Theme::textButton, Theme::textLight)
        .bold = true;
    // The icon takes no touch itself and leaves it to the button it lies on.
    SceneKit::Picture(watch.object(), "Icon", RectTransform::At({1, 0.5f}, {-80, 0}, {80, 80}), "ui/hint.png",
                      Theme::textLight)
        .raycastTarget = false;
    dialog.WatchVideoAd = &watch;
}

// Loads a picture from the game's packed files without putting it on an object, for use when a
// dialog swaps pictures.
engine::PictureHandle PackedPicture(const std::string& path) {
    return engine::PictureLoader::Load(engine::Engine::Get().packedFiles(), path);
}

// The milestone explanation: the milestone's gift, what it pays, and OK.
void BuildPackagesExplanationDialog(engine::SceneObject& container, InterfaceLabels& labels,
                                    DialogsController& dialogs) {
    auto& dialog = Card<PackagesExplanationDialog>(container, "PackagesExplanationDialog", noText, noText,
                                                   labels, dialogs, Mode::PackagesExplanationDialog);
    // Card's own title is skipped for this taller, shrinking one, which can hold a longer
    // sentence. The 125 repeats the close button's inset from DialogCard.cpp, where it is private
    // to the file, so a change there has to be made here as well.
    engine::Text& title =
        SceneKit::Label(*dialog.DialogWrap, "DialogTitle",
                        RectTransform::At({0.5f, 0}, {0, 200}, {cardWidth - 2 * (125 + Theme::spacing), 200}),
                        "", Theme::textBody, Theme::textDark);
    title.bold = true;
    title.bestFit = true;
    title.minFontSize = Theme::textMin;
    dialog.DialogTitle = &title;
    dialog.packageImage =
        &SceneKit::Picture(*dialog.DialogWrap, "PackageImage",
                           RectTransform::At({0.5f, 0}, {0, 440}, {200, 200}), "ui/star.png", Theme::primary);
    // Index 0 is the star the image already shows and index 1 the heart. The image has to be
    // created first, as the star's handle is taken from it, and the order has to stay, since the
    // dialog can tell the pictures apart only by index.
    dialog.packageSpritesArray = {dialog.packageImage->picture, PackedPicture("ui/heart.png")};
    dialog.ExitBtn = &CloseButton(dialog);
    dialog.OKBtn =
        &CardButton(*dialog.DialogWrap, "OKBtn", 0, Theme::go, InterfaceText::Ok, Theme::textLight, labels);
}

constexpr float noLivesCardHeight = 1000;

// Out of lives: a video for five lives, the hourly bonus (its collect button or its countdown),
// and the way back to the menu.
void BuildNotEnoughLivesDialog(engine::SceneObject& container, InterfaceLabels& labels,
                               DialogsController& dialogs) {
    namespace L = InterfaceText;
    auto& dialog = Card<AndroidHintTestNotEnoughLivesDialog>(container, "AndroidHintTestNotEnoughLivesDialog",
                                                             L::NoLivesLeft, noText, labels, dialogs,
                                                             Mode::AndroidHintTestNotEnoughLives);
    engine::SceneObject& card = *dialog.DialogWrap;
    card.rect().sizeDelta.y = noLivesCardHeight;
    // Without the video offer the bonus moves up into its place and the card closes the gap.
    constexpr float videoTop = 340, bonusTop = 590;
    // Each layout is the card's height followed by the bonus row's centre below the top.
    dialog.withVideo = {noLivesCardHeight, bonusTop};
    // Both values drop by 590 - 340 = 250, giving a height of 750 and a centre of 340. The bonus
    // therefore stays 410 above the card's bottom in either layout, and its distance to the exit
    // button does not change.
    dialog.withoutVideo = {noLivesCardHeight - (bonusTop - videoTop), videoTop};

    // The video offer on one green button: what it is and what it pays.
    engine::Button& video = SceneKit::PlainButton(
        card, "WatchVideoBtn", RectTransform::At({0.5f, 0}, {0, videoTop}, {wideButtonWidth, 220}), Theme::go,
        Theme::cornerButton);
    // The button is 220 high and holds two lines: this one covers 30 to 110, the offer below it
    // 125 to 195.
    engine::Text& watch =
        SceneKit::Label(video.object(), "Label", RectTransform::At({0.5f, 0}, {0, 70}, {660, 80}), "",
                        Theme::textButton, Theme::textLight);
    watch.bold = true;
    labels.Add(watch, L::WatchVideo);
    engine::Text& offer =
        SceneKit::Label(video.object(), "Offer", RectTransform::At({0.5f, 0}, {0, 160}, {660, 70}), "",
                        Theme::textSmall, Theme::textLight);
    offer.bestFit = true;
    offer.minFontSize = Theme::textMin;
    labels.Add(offer, L::NoLivesVideoOffer);
    dialog.WatchVideoBtn = &video;

    // The hourly bonus: collect it while it waits, else the time until it does.
    const RectTransform bonusRect =
        RectTransform::At({0.5f, 0}, {0, bonusTop}, {wideButtonWidth, Theme::buttonHeight});
    // The collect part and the timer part use the same rectangle, so either one can stand in for
    // the other without moving anything else on the card.
    engine::SceneObject& collect = SceneKit::Child(card, "collectPart", bonusRect);
    engine::Button& collectBtn = SceneKit::LabelButton(collect, "collectBonusBtn", RectTransform::Fill(),
                                                       Theme::primary, "", Theme::textDark);
    engine::Text& collectLabel = *collectBtn.object().Find("Label")->GetComponent<engine::Text>();
    collectLabel.bold = true;
    collectLabel.bestFit = true;
    collectLabel.minFontSize = Theme::textMin;
    // Narrowed from the width it already has, by an icon's size on each side, to leave room for
    // the reward on the left and the heart on the right while the words stay centred.
    collectLabel.object().rect().sizeDelta.x -= 2 * Theme::iconSize;
    SceneKit::Picture(collectBtn.object(), "Heart", RectTransform::At({1, 0.5f}, {-70, 0}, {90, 90}),
                      "ui/heart.png", Theme::heart)
        .raycastTarget = false;
    // Starts empty and gets its amount through the setup component, which sits on the collect part
    // beside the button.
    engine::Text& reward =
        SceneKit::Label(collectBtn.object(), "Reward", RectTransform::At({0, 0.5f}, {80, 0}, {120, 90}), "",
                        Theme::textButton, Theme::textDark);
    reward.bold = true;
    auto& setup = collect.AddComponent<BonusLivesTestDialogSetup>();
    setup.reward_txt = &reward;
    setup.collect_free_lives_txt = &collectLabel;
    // This text is held in two places: the labels tie it to an interface text, and the setup
    // component above keeps a pointer to it as well. A change to its words has to take both into
    // account.
    labels.Add(collectLabel, L::CollectFreeLives);
    dialog.collectPart = &collect;
    dialog.collectBonusBtn = &collectBtn;

    engine::SceneObject& timer = SceneKit::Child(card, "timerPart", bonusRect);
    SceneKit::Picture(timer, "Heart", RectTransform::At({0, 0.5f}, {60, 0}, {90, 90}), "ui/heart.png",
                      Theme::heart);
    // Shifted 50 to the right to clear the heart: in the 720-wide row the heart ends at 105 and
    // the countdown starts at 110.
    engine::Text& countdown =
        SceneKit::Label(timer, "bonusTimer", RectTransform::At({0.5f, 0.5f}, {50, 0}, {600, 90}), "",
                        Theme::textBody, Theme::textDark);
    countdown.bold = true;
    countdown.bestFit = true;
    countdown.minFontSize = Theme::textMin;
    dialog.timerPart = &timer;
    dialog.bonusTimer = &countdown;
    // Only the collect part is active to begin with, as the two would overlap. The dialog has
    // pointers to both and can switch between them.
    timer.SetActive(false);

    // This dialog has no close button in the corner; the wide button at the bottom fills the
    // ExitBtn field instead.
    engine::Button& exit = SceneKit::LabelButton(
        card, "ExitBtn", RectTransform::At({0.5f, 1}, {0, -130}, {wideButtonWidth, Theme::buttonHeight}),
        Theme::neutral, "", Theme::textDark);
    labels.Add(*exit.object().Find("Label")->GetComponent<engine::Text>(), L::BackToMenu);
    dialog.ExitBtn = &exit;
}

// The flying icon of an in-a-row dialog: a heart for lives, a hint for hints.
template <AnimatedHeartController::TypeOfHeart type>
AnimatedHeartController& InRowIcon(engine::SceneObject& parent) {
    // The type is a template argument, not a parameter, so each kind is a separate function taking
    // only the parent, which is the form heartTemplate is given below.
    const bool hint = type == AnimatedHeartController::TypeOfHeart::AndroidTestDialogHints;
    engine::Image& picture = SceneKit::Picture(
        parent, hint ? "RewardHint" : "RewardHeart", RectTransform::At({0.5f, 0.5f}, {0, 0}, {90, 90}),
        hint ? "ui/hint.png" : "ui/heart.png", hint ? Theme::hint : Theme::heart);
    // The icon flies over the dialog, so it must not catch touches meant for the buttons beneath
    // it.
    picture.raycastTarget = false;
    auto& icon = picture.object().AddComponent<AnimatedHeartController>();
    icon.typeOfHeart = type;
    icon.speed = 2600;
    icon.heartImage = &picture;
    return icon;
}

constexpr float inRowCardHeight = 1080;

// The pieces the two dialogs have in common but keep under different field names, such as
// noOfLives and noOfHints. BuildInRowDialog returns them so that the caller can assign each to the
// right field. The struct only points at them; it does not own them.
struct InRowLayout {
    engine::Text* rewardText;
    engine::Text* owwText;
    engine::Text* count;
    engine::Image* bigPicture;
};

// What both in-a-row dialogs show: the exclamation, why, the big reward with its count, the
// video offer for more, and the bottom button (continue, or no thanks while the offer shows).
template <class Dialog, class Reward>
InRowLayout BuildInRowDialog(engine::SceneObject& container, const char* name, Mode mode, const char* picture,
                             engine::Color pictureColor, int videoExtra, InterfaceLabels& labels,
                             DialogsController& dialogs, Dialog*& made, Reward*& reward) {
    // The Dialog and Reward types are deduced from the caller's pointers, made and reward. Their
    // values on entry are not read; both are set here.
    auto& dialog = Card<Dialog>(container, name, noText, noText, labels, dialogs, mode);
    made = &dialog;
    engine::SceneObject& card = *dialog.DialogWrap;
    card.rect().sizeDelta.y = inRowCardHeight;

    // Fills the card, so the positions inside it are measured from the card's own edges. It also
    // gives the reward component an object of its own, apart from the offer and the bottom button.
    engine::SceneObject& rewardPart = SceneKit::Child(card, "Reward", RectTransform::Fill());
    reward = &rewardPart.AddComponent<Reward>();
    InRowLayout layout{};
    // This text and the one below stay empty and unregistered; the caller passes them to the
    // reward controller.
    layout.owwText = &SceneKit::Label(rewardPart, "owwText",
                                      RectTransform::At({0.5f, 0}, {0, 110}, {cardWidth - 120, 120}), "",
                                      Theme::textTitle, Theme::textDark);
    layout.owwText->bold = true;
    layout.owwText->bestFit = true;
    layout.owwText->minFontSize = Theme::textMin;
    layout.rewardText = &SceneKit::Label(rewardPart, "rewardText",
                                         RectTransform::At({0.5f, 0}, {0, 240}, {cardWidth - 120, 110}), "",
                                         Theme::textBody, Theme::textMuted);
    layout.rewardText->bestFit = true;
    layout.rewardText->minFontSize = Theme::textMin;
    // The picture spans -200 to 40 around the middle and the count begins at 40, left-aligned, so
    // the number follows the picture directly whatever its length.
    layout.bigPicture =
        &SceneKit::Picture(rewardPart, "BigPicture", RectTransform::At({0.5f, 0}, {-80, 450}, {240, 240}),
                           picture, pictureColor);
    layout.count = &SceneKit::Label(rewardPart, "Count", RectTransform::At({0.5f, 0}, {140, 450}, {200, 140}),
                                    "", Theme::textTitle, Theme::textDark, engine::TextAlign::Left);
    layout.count->bold = true;

    // The offer: one green button that says what more a video pays.
    engine::SceneObject& offer =
        SceneKit::Child(card, "videoOffer", RectTransform::At({0.5f, 0}, {0, 720}, {wideButtonWidth, 170}));
    // The button fills an object of its own, videoOffer, so hiding that object removes the button
    // with its label, amount and icon at once.
    engine::Button& watch =
        SceneKit::PlainButton(offer, "WatchVideoAd", RectTransform::Fill(), Theme::go, Theme::cornerButton);
    engine::Text& watchLabel =
        SceneKit::Label(watch.object(), "Label", RectTransform::At({0, 0.5f}, {250, 0}, {420, 110}), "",
                        Theme::textButton, Theme::textLight);
    watchLabel.bold = true;
    watchLabel.bestFit = true;
    watchLabel.minFontSize = Theme::textMin;
    labels.Add(watchLabel, InterfaceText::WatchVideo);
    // The extra amount is fixed when the dialog is built: "+1" for three in a row, "+2" for five.
    // It is only the text shown here; changing videoExtra does not change what is paid out.
    engine::Text& more =
        SceneKit::Label(watch.object(), "More", RectTransform::At({1, 0.5f}, {-185, 0}, {100, 110}),
                        "+" + std::to_string(videoExtra), Theme::textButton, Theme::textLight);
    more.bold = true;
    SceneKit::Picture(watch.object(), "Icon", RectTransform::At({1, 0.5f}, {-80, 0}, {80, 80}), picture,
                      Theme::textLight)
        .raycastTarget = false;
    dialog.videoOffer = &offer;
    dialog.WatchVideoAd = &watch;

    // The label is not registered with the labels because its words depend on whether the offer
    // shows; the dialog gets a pointer to it.
    engine::Button& bottom = SceneKit::LabelButton(
        card, "ContinueBtn", RectTransform::At({0.5f, 1}, {0, -130}, {wideButtonWidth, Theme::buttonHeight}),
        Theme::go, "", Theme::textLight);
    engine::Text& bottomLabel = *bottom.object().Find("Label")->GetComponent<engine::Text>();
    bottomLabel.bold = true;
    dialog.ContinueBtn = &bottom;
    dialog.continue_dont_want_this_offer = &bottomLabel;
    // The bottom button steps back to a neutral colour while the offer is there, leaving the video
    // button as the only green one, and turns green when it is alone. It is built in the second
    // look.
    dialog.offerShownLook = {Theme::neutral, Theme::textDark};
    dialog.offerHiddenLook = {Theme::go, Theme::textLight};
    return layout;
}

void BuildInRowDialogs(engine::SceneObject& container, InterfaceLabels& labels, DialogsController& dialogs) {
    using Type = AnimatedHeartController::TypeOfHeart;
    // Empty pointers whose types choose the template's Dialog and Reward; the call below fills
    // both before they are used.
    AndroidHintTestDialog3InRow* three = nullptr;
    AndroidHintTest3InRowHeartController* hearts = nullptr;
    const InRowLayout threeLayout =
        BuildInRowDialog(container, "AndroidHintTestDialog3InRow", Mode::AndroidHintTest3inRowDialog,
                         "ui/heart.png", Theme::heart, 1, labels, dialogs, three, hearts);
    // The dialog and its reward controller are separate components on different objects, so the
    // dialog needs this link to reach the controller.
    three->heartsController = hearts;
    hearts->rewardText = threeLayout.rewardText;
    hearts->owwText = threeLayout.owwText;
    hearts->noOfLives = threeLayout.count;
    hearts->heartImage = threeLayout.bigPicture;
    // The emitter gets the function that makes an icon, not a finished icon, so it can make as
    // many as it needs. The five-in-a-row dialog does the same with the hint icon.
    hearts->heartEmitter.heartTemplate = InRowIcon<Type::AndroidTestDialogHearts>;

    AndroidHintTestDialog5InRow* five = nullptr;
    AndroidHintTest5InRowHintController* hints = nullptr;
    // Same card as above with the hint's picture and colour, and a video worth 2 instead of 1.
    const InRowLayout fiveLayout =
        BuildInRowDialog(container, "AndroidHintTestDialog5InRow", Mode::AndroidHintTest5inRowDialog,
                         "ui/hint.png", Theme::hint, 2, labels, dialogs, five, hints);
    five->hintsController = hints;
    hints->rewardText = fiveLayout.rewardText;
    hints->owwText = fiveLayout.owwText;
    hints->noOfHints = fiveLayout.count;
    hints->hintImage = fiveLayout.bigPicture;
    hints->heartEmitter.heartTemplate = InRowIcon<Type::AndroidTestDialogHints>;
}

}  // namespace

void BuildDialogs(engine::SceneObject& canvas, DialogsController& dialogs, InterfaceLabels& labels) {
    engine::SceneObject& container = SceneKit::Child(canvas, "Dialogs", RectTransform::Fill());
    // All dialogs live under this object, so none can be seen until it is switched on, and the
    // chosen dialog has to be switched on as well, since Card leaves each one inactive.
    container.SetActive(false);
    dialogs.dialogContainer = &container;
    // One dimmer serves all the dialogs. It is made ahead of the cards and belongs to the
    // container, not to a single dialog.
    dialogs.DialogBackgroundBtn = &SceneKit::Blocker(container, "DialogBackground", Theme::dimmer);

    namespace L = InterfaceText;

    auto& quit =
        Card<QuitDialog>(container, "QuitDialog", L::QuizName, L::QuitQuestion, labels, dialogs, Mode::Quit);
    quit.ExitBtn = &CloseButton(quit);
    // The answer that leaves stands on the left in the secondary colour and the one that stays is
    // green on the right; the reset dialog below keeps the same order.
    quit.YesBtn =
        &CardButton(*quit.DialogWrap, "YesBtn", -200, Theme::secondary, L::Yes, Theme::textLight, labels);
    quit.NoBtn = &CardButton(*quit.DialogWrap, "NoBtn", 200, Theme::go, L::No, Theme::textLight, labels);

    BuildRateDialog(container, labels, dialogs);
    BuildNoInternetDialog(container, labels, dialogs);
    BuildPermission3GDialog(container, labels, dialogs);

    auto& progress = Card<DownloadProgressDialog>(container, "DownloadProgressDialog", L::DownloadingPictures,
                                                  noText, labels, dialogs, Mode::DownloadProgress);
    RectTransform bar = RectTransform::At({0.5f, 0}, {0, 360}, {700, Theme::progressBarHeight});
    // A radius of half the bar's height gives the track and its fill fully round ends.
    engine::Image& track = SceneKit::Panel(*progress.DialogWrap, "ProgressTrack", bar, Theme::neutral,
                                           Theme::progressBarHeight / 2);
    progress.progressBarImage = &SceneKit::Panel(track.object(), "ProgressFill", RectTransform::Fill(),
                                                 Theme::primary, Theme::progressBarHeight / 2);
    // The fill is as large as the track and shows only a part of itself, set by fillAmount. It
    // starts at 0 so that the bar is empty before the first progress arrives.
    progress.progressBarImage->fillMethod = engine::Image::FillMethod::Horizontal;
    progress.progressBarImage->fillAmount = 0;
    // Empty and unregistered, since it shows the running progress.
    progress.DownloadingProgress = &SceneKit::Label(*progress.DialogWrap, "DownloadingProgress",
                                                    RectTransform::At({0.5f, 0}, {0, 460}, {600, 90}), "",
                                                    Theme::textBody, Theme::textDark);
    // The way out is a button with words at the bottom, in place of the corner close button.
    progress.ExitBtn = &CardButton(*progress.DialogWrap, "ExitBtn", 0, Theme::neutral, L::BackToMenu,
                                   Theme::textDark, labels);

    auto& reset =
        Card<ResetGameProgressDialog>(container, "ResetGameProgressDialog", L::QuizName,
                                      L::ResetProgressQuestion, labels, dialogs, Mode::ResetGameProgress);
    reset.ExitBtn = &CloseButton(reset);
    reset.YesBtn =
        &CardButton(*reset.DialogWrap, "YesBtn", -200, Theme::secondary, L::Yes, Theme::textLight, labels);
    reset.NoBtn = &CardButton(*reset.DialogWrap, "NoBtn", 200, Theme::go, L::No, Theme::textLight, labels);

    BuildAskFriendDialog(container, dialogs, labels);

    BuildPackagesExplanationDialog(container, labels, dialogs);

    BuildNotEnoughLivesDialog(container, labels, dialogs);

    constexpr int notificationsTitle = 29;  // the settings' notifications label
    auto& notifications = Card<NotificationPrePermissionDialog>(container, "NotificationPrePermissionDialog",
                                                                notificationsTitle, noText, labels, dialogs,
                                                                Mode::NotificationPrePermission);
    // The card has no body text; the heart takes that space, from 250 to 470 below the top.
    SceneKit::Picture(*notifications.DialogWrap, "HeartIcon",
                      RectTransform::At({0.5f, 0}, {0, 360}, {220, 220}), "ui/heart.png", Theme::heart);
    notifications.ExitBtn = &CloseButton(notifications);
    notifications.OKBtn =
        &CardButton(*notifications.DialogWrap, "OKBtn", 0, Theme::go, L::Ok, Theme::textLight, labels);
    BuildVideoAdDialog(container, labels, dialogs);
    BuildInRowDialogs(container, labels, dialogs);

    auto& recovered = Card<StoreRecoveredDialog>(container, "StoreRecoveredDialog", L::QuizName, noText,
                                                 labels, dialogs, Mode::StoreRecovered);
    // Not tied to an interface text, so the words have to come from the dialog through
    // RecoveredText.
    recovered.RecoveredText = &BodyText(*recovered.DialogWrap, "Text", 330, 300);
    recovered.ExitBtn = &CloseButton(recovered);
    recovered.OKBtn =
        &CardButton(*recovered.DialogWrap, "OKBtn", 0, Theme::go, L::Ok, Theme::textLight, labels);
}
