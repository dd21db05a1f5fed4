/*
 * Builds the main menu: logo, buttons, statistics strip, header and the settings slide that comes
 * in from the left. Each part is wired to its controller through pointer fields, and fixed texts
 * are only registered with the labels, which fill them when a language is applied. Later children
 * lie over earlier ones, so the order of the build calls is also the order of the layers. Two
 * animators sit on the menu object and find their targets by child name, so those names and the
 * animation tracks must agree.
 */
#include "scenes/MainMenuScreen.h"

#include <memory>

#include "foundation/InterfaceText.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/media/PictureLoader.h"
#include "scenes/HeaderParts.h"
#include "scenes/InterfaceLabels.h"
#include "scenes/QuestionAreaParts.h"
#include "scenes/SceneKit.h"
#include "scenes/StatisticsStrip.h"
#include "scenes/Theme.h"
#include "shell/EntryAnimStateScript.h"
#include "shell/MainMenueEntryAnimController.h"
#include "shell/MainMenueHeaderController.h"
#include "shell/MainMenueScreenController.h"
#include "shell/MainMenueSettingsSlideBlocker.h"
#include "shell/SettingsScreenController.h"
#include "social/SettingsMaskProfileImage.h"

using engine::RectTransform;
using QuestionAreaParts::TopLeft;

namespace {

// Interface texts of the settings slide.
constexpr int settingsTitleText = 20;
constexpr int soundText = 28;
constexpr int notificationsText = 29;
constexpr int onText = 30;
constexpr int offText = 31;
constexpr int privacyPolicyText = 32;
constexpr int helpText = 33;
constexpr int connectFacebookText = 34;
constexpr int logOutText = 35;
constexpr int resetProgressText = 36;
constexpr int correctAnswersText = 46;
constexpr int wrongAnswersText = 47;

constexpr float slideWidth = 900;
// The width left for content once both side margins are off; rows, buttons and the profile are all
// laid out in it.
constexpr float slideInner = slideWidth - 2 * Theme::margin;
constexpr float switchRowHeight = 112;
constexpr float switchWidth = 200;
constexpr float slideButtonHeight = 130;
// The profile between the title and the switches.
constexpr float profileTop = 190;
// The slide is laid out by adding up fixed heights, so changing this moves everything below the
// profile.
constexpr float profileHeight = 150;
constexpr float profilePictureSide = 130;
constexpr float profileFrame = 8;  // the mask's rim around the picture
constexpr float logOutWidth = 230;

// "open_slider": 1 slides the settings in from the left, 0 slides them out again.
std::shared_ptr<const engine::AnimatorController> SettingsSlideAnimation() {
    using engine::AnimationTrack;
    using Condition = engine::AnimatorController::Condition;
    // Four states in a ring: Closed, Opening, Open, Closing. A change of "open_slider" starts a
    // movement, and the end of the movement leads to the resting state. The parameter thus tells
    // where the slide should be, and the state tells where it is.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("open_slider", engine::AnimatorController::ParameterType::Int);
    // Out is exactly one slide width to the left, (-900, 0), so the right edge of the slide just
    // meets the edge of the screen.
    const engine::Vec2 out{-slideWidth, 0}, in{0, 0};
    // Off the screen the slide is hidden.
    controller->AddState("Closed", 0.1f, true)
        .Track(AnimationTrack::ForPosition("SettingsSlide", {{0, out}}))
        .Track(AnimationTrack::ForActive("SettingsSlide", {{0, false}}));
    // Made active from the first moment, since the Closed state had switched it off and the
    // movement would otherwise not be seen.
    controller->AddState("Opening", 0.3f)
        .Track(AnimationTrack::ForPosition("SettingsSlide", {{0, out}, {0.3f, in}}))
        .Track(AnimationTrack::ForActive("SettingsSlide", {{0, true}}));
    // A short looping state with one key per track: it keeps the slide in place until the
    // parameter changes.
    controller->AddState("Open", 0.1f, true)
        .Track(AnimationTrack::ForPosition("SettingsSlide", {{0, in}}))
        .Track(AnimationTrack::ForActive("SettingsSlide", {{0, true}}));
    // Still active for the whole way out; only Closed hides it, after the movement has ended.
    controller->AddState("Closing", 0.3f)
        .Track(AnimationTrack::ForPosition("SettingsSlide", {{0, in}, {0.3f, out}}))
        .Track(AnimationTrack::ForActive("SettingsSlide", {{0, true}}));
    controller->AddTransition("Closed", "Opening", {Condition::IntEquals("open_slider", 1)});
    // Lets the player change their mind while the slide is leaving, without waiting for Closed.
    // The transition from Opening to Closing does the same in the other direction.
    controller->AddTransition("Closing", "Opening", {Condition::IntEquals("open_slider", 1)});
    // No condition, only the end of the state, so Open is reached after the full 0.3 seconds.
    controller->AddTransition("Opening", "Open", {}, engine::AnimatorController::atEnd);
    controller->AddTransition("Opening", "Closing", {Condition::IntEquals("open_slider", 0)});
    controller->AddTransition("Open", "Closing", {Condition::IntEquals("open_slider", 0)});
    controller->AddTransition("Closing", "Closed", {}, engine::AnimatorController::atEnd);
    return controller;
}

// Settings and shop at the sides, the lives, and the hourly bonus as a collect button or its countdown.
void BuildHeader(engine::SceneObject& menu, InterfaceLabels& labels) {
    // The bar comes first because the header component lives on it, and the parts below need both.
    engine::SceneObject& object = HeaderBar(menu, "MainMenueHeader");
    auto& header = object.AddComponent<MainMenueHeaderController>();
    header.leftHeaderBtn = &HeaderIconButton(object, "SettingsBtn", HeaderSide::Start, "ui/settings.png");
    header.rightHeaderBtn = &HeaderIconButton(object, "ShopBtn", HeaderSide::End, "ui/coin.png");
    // The field wants the scene object, not the image, so the heart can be animated or moved as a
    // whole.
    header.HeartImage = &HeaderLives(object, header).object();

    // The lives block ends at 410, so the pill starts at 420 and, 470 wide, ends at 890.
    BuildHeaderBonusArea(object, header, 420, 470, labels);
}

// A setting's row: its name on the left, its on/off switch on the right.
engine::Button& SwitchRow(engine::SceneObject& slide, const char* name, const char* buttonName, float y,
                          int textIndex, SettingsScreenController::Switch& shown, InterfaceLabels& labels) {
    // One row of the slide; y is counted from the slide's top, and rows of 112 are stacked without
    // a gap.
    engine::SceneObject& row =
        SceneKit::Child(slide, name, TopLeft(Theme::margin, y, slideInner, switchRowHeight));
    // The name's width stops one spacing before the switch, so a long name cannot run under it.
    labels.Add(SceneKit::Label(row, "Label",
                               TopLeft(0, 0, slideInner - switchWidth - Theme::spacing, switchRowHeight), "",
                               Theme::textButton, Theme::textDark, engine::TextAlign::Left),
               textIndex);
    // The button's own face stays clear: the switch shows its on or its off look over it.
    engine::Button& button =
        SceneKit::PlainButton(row, buttonName, TopLeft(slideInner - switchWidth, 6, switchWidth, 100),
                              Theme::neutral.WithAlpha(0), Theme::cornerPill);
    // Both looks fill the same button, and neither takes touches, so a tap reaches the button
    // whichever one is showing.
    engine::Image& on =
        SceneKit::Panel(button.object(), "On", RectTransform::Fill(), Theme::go, Theme::cornerPill);
    on.raycastTarget = false;
    labels.Add(
        SceneKit::Label(on.object(), "Label", RectTransform::Fill(), "", Theme::textBody, Theme::textLight),
        onText);
    engine::Image& off =
        SceneKit::Panel(button.object(), "Off", RectTransform::Fill(), Theme::neutral, Theme::cornerPill);
    off.raycastTarget = false;
    labels.Add(
        SceneKit::Label(off.object(), "Label", RectTransform::Fill(), "", Theme::textBody, Theme::textDark),
        offText);
    // The first object is the on look, the second the off look. They go into the caller's field,
    // through which the settings controller can show the one that fits the setting.
    shown = {&on.object(), &off.object()};
    return button;
}

// A full-width button of the slide. The text starts empty and is registered under textIndex, so it
// follows the language.
engine::Button& SlideButton(engine::SceneObject& slide, const char* name, float y, engine::Color color,
                            engine::Color textColor, int textIndex, InterfaceLabels& labels) {
    engine::Button& button = SceneKit::LabelButton(
        slide, name, TopLeft(Theme::margin, y, slideInner, slideButtonHeight), color, "", textColor);
    // LabelButton's text child is found by the name "Label" and used without a test for null.
    labels.Add(*button.object().Find("Label")->GetComponent<engine::Text>(), textIndex);
    return button;
}

// Logged out, the connect button; logged in, the picture in its frame, the name and the log-out.
void BuildFacebookPart(engine::SceneObject& slide, SettingsScreenController& settings,
                       InterfaceLabels& labels) {
    // One area for both states: the connect button and the profile overlap in it, and only one of
    // them should show.
    engine::SceneObject& part =
        SceneKit::Child(slide, "FacebookPart", TopLeft(Theme::margin, profileTop, slideInner, profileHeight));

    // Centred in the area: (150 - 130) / 2 leaves 10 units above and below.
    engine::Button& connect = SceneKit::LabelButton(
        part, "FBLogedOutProfileInfoWrapper",
        TopLeft(0, (profileHeight - slideButtonHeight) / 2, slideInner, slideButtonHeight),
        Theme::backgroundDeep, "", Theme::textLight);
    labels.Add(*connect.object().Find("Label")->GetComponent<engine::Text>(), connectFacebookText);
    settings.FBLogedOutProfileInfoWrapper = &connect;

    engine::SceneObject& profile =
        SceneKit::Child(part, "FBLogedInProfileInfoWrapper", TopLeft(0, 0, slideInner, profileHeight));
    // The picture's 130 plus a rim of 8 on each side gives 146, which leaves 2 units above and
    // below in the area of 150.
    const float frameSide = profilePictureSide + 2 * profileFrame;
    engine::Image& frame = SceneKit::Panel(profile, "ProfileImageMask",
                                           TopLeft(0, (profileHeight - frameSide) / 2, frameSide, frameSide),
                                           Theme::cardMuted, Theme::cornerButton);
    frame.object().AddComponent<SettingsMaskProfileImage>();
    // A child of the frame, set in by the rim's width, so the frame shows all round it.
    engine::Image& picture = SceneKit::Panel(
        frame.object(), "UserFbImage",
        TopLeft(profileFrame, profileFrame, profilePictureSide, profilePictureSide), Theme::card);
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    settings.UserFbImage = &picture;
    // Read from the packed files while the menu is built, so the controller has a picture to show
    // when there is no profile picture.
    settings.placeholderFbImage =
        engine::PictureLoader::Load(engine::Engine::Get().packedFiles(), "ui/profile_placeholder.png");

    // The name starts one spacing after the frame and ends one spacing before the log-out button,
    // so its width is what those two leave over.
    const float nameLeft = frameSide + Theme::spacing;
    engine::Text& name = SceneKit::Label(
        profile, "UseFBName",
        TopLeft(nameLeft, 0, slideInner - nameLeft - logOutWidth - Theme::spacing, profileHeight), "",
        Theme::textBody, Theme::textDark, engine::TextAlign::Left);
    settings.UseFBName = &name;
    // The build leaves the logged-out look: the profile is hidden and the connect button stays
    // visible.
    profile.SetActive(false);
    settings.FBLogedInProfileInfoWrapper = &profile;

    // Added to the area and not to the profile, so hiding the profile does not hide it; it has to
    // be switched separately.
    engine::Button& logOut = SceneKit::LabelButton(
        part, "FB_DisconnectBtn",
        TopLeft(slideInner - logOutWidth, (profileHeight - Theme::buttonHeight * 0.7f) / 2, logOutWidth,
                Theme::buttonHeight * 0.7f),
        Theme::neutral, "", Theme::textDark);
    labels.Add(*logOut.object().Find("Label")->GetComponent<engine::Text>(), logOutText);
    logOut.object().SetActive(false);
    settings.FB_DisconnectBtn = &logOut;
}

// The profile, the switches, the share of correct answers as a bar between its two percentages,
// the pages and, apart at the bottom, the reset.
void BuildSettings(engine::SceneObject& slide, InterfaceLabels& labels) {
    // Comes first because the parts below write their pointers and switch pairs into this
    // component.
    auto& settings = slide.AddComponent<SettingsScreenController>();
    BuildFacebookPart(slide, settings, labels);
    // 190 + 150 + 20 = 360. The five switch rows then start at 360, 472, 584, 696 and 808.
    constexpr float rowsTop = profileTop + profileHeight + 20;
    settings.SoundBtn = &SwitchRow(slide, "SoundRow", "SoundSwitchBtn", rowsTop, soundText,
                                   settings.soundEnabledSwitch, labels);
    settings.NotificationsBtn =
        &SwitchRow(slide, "NotificationsRow", "NotifsSwitchBtn", rowsTop + switchRowHeight, notificationsText,
                   settings.notifsEnabledSwitch, labels);
    settings.LargerTextBtn =
        &SwitchRow(slide, "LargerTextRow", "LargerTextSwitchBtn", rowsTop + 2 * switchRowHeight,
                   InterfaceText::LargerText, settings.largerTextSwitch, labels);
    settings.ReducedMotionBtn =
        &SwitchRow(slide, "ReducedMotionRow", "ReducedMotionSwitchBtn", rowsTop + 3 * switchRowHeight,
                   InterfaceText::ReducedMotion, settings.reducedMotionSwitch, labels);
    settings.AnswerMarksBtn =
        &SwitchRow(slide, "AnswerMarksRow", "AnswerMarksSwitchBtn", rowsTop + 4 * switchRowHeight,
                   InterfaceText::AnswerMarks, settings.answerMarksSwitch, labels);

    // Below the fifth row with a gap of 20: 360 + 5 * 112 + 20 = 940. Another switch row means
    // raising the 5 here.
    constexpr float shareTop = rowsTop + 5 * switchRowHeight + 20;
    engine::SceneObject& share =
        SceneKit::Child(slide, "CorrectShare", TopLeft(Theme::margin, shareTop, slideInner, 250));
    const float half = slideInner / 2;
    labels.Add(SceneKit::Label(share, "CorrectLabel", TopLeft(0, 0, half, 70), "", Theme::textSmall,
                               Theme::textDark, engine::TextAlign::Left),
               correctAnswersText);
    labels.Add(SceneKit::Label(share, "IncorrectLabel", TopLeft(half, 0, half, 70), "", Theme::textSmall,
                               Theme::textDark, engine::TextAlign::Right),
               wrongAnswersText);
    // Grey until a question is done; then the wrong answers' red under the right answers' green.
    engine::Image& track =
        SceneKit::Panel(share, "Track", TopLeft(0, 90, slideInner, Theme::progressBarHeight), Theme::neutral,
                        Theme::progressBarHeight / 2);
    // Fills the whole track and never changes its width; the green fill on top covers the share of
    // right answers, and what stays red is the rest.
    engine::Image& wrong = SceneKit::Panel(track.object(), "WrongFill", RectTransform::Fill(), Theme::wrong,
                                           Theme::progressBarHeight / 2);
    // Hidden at first, because with no question done a full red bar would read as all wrong.
    wrong.object().SetActive(false);
    settings.incorrectlyAnswerdStatisticsImage = &wrong;
    engine::Image& fill = SceneKit::Panel(track.object(), "Fill", RectTransform::Fill(), Theme::correct,
                                          Theme::progressBarHeight / 2);
    // Added after the red one and so drawn over it. It is uncovered by fillAmount: 0.7 would show
    // 70 percent green and leave 30 percent red.
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    fill.fillAmount = 0;
    settings.correctlyAnswerdStatisticsImageMask = &fill;
    engine::Text& correct = SceneKit::Label(share, "CorrectPercent", TopLeft(0, 150, half, 90), "0%",
                                            Theme::textHeading, Theme::go, engine::TextAlign::Left);
    correct.bold = true;
    settings.correctlyAnswerdPercentigeLabel = &correct;
    engine::Text& incorrect = SceneKit::Label(share, "IncorrectPercent", TopLeft(half, 150, half, 90), "0%",
                                              Theme::textHeading, Theme::secondary, engine::TextAlign::Right);
    incorrect.bold = true;
    settings.incorrectlyAnswerdPercentigeLabel = &incorrect;

    // The distance from the top of one button to the top of the next.
    const float step = slideButtonHeight + Theme::spacing;
    // The block above is 250 high, so 260 leaves a gap of 10; the pages start at 1200.
    const float pagesTop = shareTop + 260;
    settings.PrivacyPolicyBtn = &SlideButton(slide, "PrivacyPolicyBtn", pagesTop, Theme::neutral,
                                             Theme::textDark, privacyPolicyText, labels);
    settings.FAQBtn =
        &SlideButton(slide, "FAQBtn", pagesTop + step, Theme::neutral, Theme::textDark, helpText, labels);
    settings.CreditsBtn = &SlideButton(slide, "CreditsBtn", pagesTop + 2 * step, Theme::neutral,
                                       Theme::textDark, InterfaceText::Credits, labels);
    // One extra spacing keeps the reset apart from the page buttons, where a slip of the finger
    // would matter most.
    settings.ResetProgressBtn = &SlideButton(slide, "ResetProgressBtn", pagesTop + 3 * step + Theme::spacing,
                                             Theme::secondary, Theme::textLight, resetProgressText, labels);
}

// The slide and, under it, the blocker that closes it when the rest of the menu is touched.
void BuildSettingsSlide(engine::SceneObject& menu, MainMenueScreenController& controller,
                        InterfaceLabels& labels) {
    // Created before the slide so that it lies under it: touches on the slide stay there, and
    // those beside it reach the blocker.
    engine::SceneObject& blockerObject = SceneKit::Child(menu, "SettingsSlideBlocker", RectTransform::Fill());
    auto& blocker = blockerObject.AddComponent<MainMenueSettingsSlideBlocker>();
    blocker.blockerButton =
        &SceneKit::PlainButton(blockerObject, "Blocker", RectTransform::Fill(), Theme::dimmer, 0);
    // It covers the whole menu, so left active it would catch the touches meant for the menu's
    // buttons.
    blockerObject.SetActive(false);

    // Anchored to the left edge over the full height, so only the width of 900 is fixed and the
    // height follows the screen.
    RectTransform slideRect;
    slideRect.anchorMin = {0, 0};
    slideRect.anchorMax = {0, 1};
    slideRect.pivot = {0, 0.5f};
    slideRect.sizeDelta = {slideWidth, 0};
    // The same place as in the Closed state, and likewise hidden below, so the slide does not
    // flash up before the animator has run.
    slideRect.anchoredPosition = {-slideWidth, 0};
    engine::Image& slide = SceneKit::Panel(menu, "SettingsSlide", slideRect, Theme::card);
    slide.object().SetActive(false);
    labels.Add(SceneKit::Label(slide.object(), "Title",
                               TopLeft(Theme::margin, 60, slideWidth - 2 * Theme::margin, 110), "",
                               Theme::textHeading, Theme::textDark),
               settingsTitleText);

    BuildSettings(slide.object(), labels);

    // The animator sits on the menu because its tracks look for "SettingsSlide" among that
    // object's children.
    controller.settingsSlideAnimator = &menu.AddComponent<engine::Animator>(SettingsSlideAnimation());
    // Blocker and screen controller share one animator, and with it the "open_slider" value. The
    // controller's field must be set before it is copied here.
    blocker.mainMenuAnimator = controller.settingsSlideAnimator;
}

// The menu rises into place and its buttons grow in, once, when the loading screen leaves.
std::shared_ptr<const engine::AnimatorController> EntryAnimation() {
    // Within 0.6 seconds the buttons rise from 400 units below, pass their place by 20 at 0.45 and
    // settle. The logo grows from 0.6 to 1.05 of its size at 0.4 and then to 1.
    // EntryAnimStateScript is attached to the state and follows it.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Entry", 0.6f)
        .Track(engine::AnimationTrack::ForPosition("Buttons",
                                                   {{0, {0, 400}}, {0.45f, {0, -20}}, {0.6f, {0, 0}}}))
        .Track(engine::AnimationTrack::ForScale("Logo",
                                                {{0, {0.6f, 0.6f}}, {0.4f, {1.05f, 1.05f}}, {0.6f, {1, 1}}}))
        .Behaviour<EntryAnimStateScript>();
    return controller;
}

// The button is centred across and y is counted from the top. The menu uses steps of 180: 900,
// 1080, 1260 and, for the language button, 1440.
engine::Button& MenuButton(engine::SceneObject& parent, const char* name, float y, engine::Color color,
                           int textIndex, InterfaceLabels& labels) {
    engine::Button& button =
        SceneKit::LabelButton(parent, name, RectTransform::At({0.5f, 0}, {0, y}, {760, Theme::buttonHeight}),
                              color, "", Theme::textDark);
    labels.Add(*button.object().Find("Label")->GetComponent<engine::Text>(), textIndex);
    return button;
}

}  // namespace

MainMenueScreenController& BuildMainMenuScreen(engine::SceneObject& canvas, InterfaceLabels& labels) {
    // The root of the whole menu. Its children "Logo", "Buttons" and "SettingsSlide" are animation
    // targets, so they must stay direct children under these names.
    engine::SceneObject& menu = SceneKit::Child(canvas, "MainMenu", RectTransform::Fill());
    auto& controller = menu.AddComponent<MainMenueScreenController>();

    // The logo spells the game's name in the player's language; the language sets its picture.
    labels.AddLogo(SceneKit::Picture(menu, "Logo", RectTransform::At({0.5f, 0.22f}, {0, 0}, {900, 360})));

    // An empty object that holds the buttons, so the entry animation can move them all with one
    // track.
    engine::SceneObject& buttons = SceneKit::Child(menu, "Buttons", RectTransform::Fill());
    controller.PlayBtn = &MenuButton(buttons, "PlayBtn", 900, Theme::go, InterfaceText::Play, labels);
    // MenuButton gives every label dark text; this one is changed afterwards to light text on the
    // green.
    controller.PlayBtn->object().Find("Label")->GetComponent<engine::Text>()->color = Theme::textLight;
    controller.ShopBtn = &MenuButton(buttons, "ShopBtn", 1080, Theme::primary, InterfaceText::Shop, labels);
    controller.MoreAppsBtn =
        &MenuButton(buttons, "MoreAppsBtn", 1260, Theme::neutral, InterfaceText::MoreGames, labels);

    // Built by hand and not by MenuButton, because it holds a flag beside its text.
    engine::Button& language = SceneKit::PlainButton(
        buttons, "LanguageBtn", RectTransform::At({0.5f, 0}, {0, 1440}, {760, Theme::buttonHeight}),
        Theme::card, Theme::cornerButton);
    // No picture is set here, only a box of 110 by 80 in which the flag keeps its own proportions.
    auto& flag = SceneKit::Child(language.object(), "flag", RectTransform::At({0, 0.5f}, {110, 0}, {110, 80}))
                     .AddComponent<engine::Image>();
    flag.preserveAspect = true;
    flag.raycastTarget = false;
    // Not registered with the labels, so applying the interface texts does not change it;
    // "English" stands until other code writes a name.
    SceneKit::Label(language.object(), "button_name_label",
                    RectTransform::At({0.5f, 0.5f}, {50, 0}, {520, 110}), "English", Theme::textButton,
                    Theme::textDark);
    controller.LanguageBtn = &language;

    BuildStatisticsStrip(menu);
    BuildHeader(menu, labels);
    // Built after the buttons, the strip and the header, so the blocker and the slide cover all of
    // them.
    BuildSettingsSlide(menu, controller, labels);

    // The entry animation has its own animator beside the slide's; the two move different children
    // and do not disturb each other.
    auto& entry = menu.AddComponent<MainMenueEntryAnimController>();
    entry.entryAnimator = &menu.AddComponent<engine::Animator>(EntryAnimation());
    // Off for now: the menu may be built while the loading screen still covers it, and the entry
    // would then play unseen.
    entry.entryAnimator->SetEnabled(false);
    return controller;
}
