/*
 * Builds the fun fact screen, shown after a question, and the separate card its shared picture is
 * made from. The screen holds two layouts from one function, BuildChild, which differ in the size
 * of the question's picture and so in the height of the card. Both use one shared animation that
 * finds the parts it moves by object name. The builders create the objects, store them in the
 * controllers' fields and pair fixed captions with InterfaceText keys; the title, the answer and
 * the fact are left for other code to fill in. Screen, layouts and picture card all start switched
 * off.
 */
#include "scenes/FunFactScreen.h"

#include <memory>

#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "scenes/InterfaceLabels.h"
#include "scenes/SceneKit.h"
#include "scenes/Theme.h"
#include "social/FunFactCardForScreenshot.h"
#include "social/FunFactScreenChildController.h"
#include "social/FunFactScreenController.h"
#include "social/FunFactScreenStateScript.h"
#include "social/FunFactSubtitleWraperController.h"
#include "social/TakeFunFactScreenShot.h"

using engine::RectTransform;

namespace {

constexpr float cardWidth = 960;
constexpr float bandHeight = 170;
constexpr float largePicture = 640;  // picture questions
constexpr float smallPicture = 400;
constexpr float factHeight = 360;
constexpr float offScreen = 2200;  // below (entry) or above (exit) every screen shape

// Top-anchored placement inside a card: centred horizontally, `top` from the card's top edge.
RectTransform FromTop(float top, float width, float height) {
    // The position is that of the rect's centre, hence the added half height: FromTop(390, 640,
    // 640) has its centre at 710 and ends at 1030.
    return RectTransform::At({0.5f, 0}, {0, top + height / 2}, {width, height});
}

// The card flies in from below over a fading-in dim, and flies out upwards; both parts switch
// themselves on at the start of the entry and off at the end of the exit.
std::shared_ptr<const engine::AnimatorController> FunFactAnimation() {
    // Built on the first call and then shared by both layouts, which is why it is handed out as
    // const. The names in the tracks must match the object names given in BuildChild, the spelling
    // "funFactParrent" included.
    static const auto animation = [] {
        using engine::AnimationTrack;
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddParameter("funFactSwitcher", engine::AnimatorController::ParameterType::Bool);
        // BuildChild gives the dim background this same colour, so the fade in ends, and the fade
        // out begins, at the alpha it was built with.
        const float dimAlpha = Theme::dimmer.a;
        // y grows downwards, so the card starts 2200 below its place, overshoots to 30 above it at
        // 0.38 and settles at 0.5. The dim has finished fading by 0.3, before the card comes to
        // rest.
        controller->AddState("EntryAnim", 0.5f)
            .Track(AnimationTrack::ForActive("dimBackground", {{0, true}}))
            .Track(AnimationTrack::ForActive("funFactParrent", {{0, true}}))
            .Track(AnimationTrack::ForAlpha("dimBackground", {{0, 0}, {0.3f, dimAlpha}}))
            .Track(AnimationTrack::ForPosition("funFactParrent",
                                               {{0, {0, offScreen}}, {0.38f, {0, -30}}, {0.5f, {0, 0}}}))
            .Behaviour<FunFactScreenStateScript>();
        // The card first dips 40 down, then leaves upwards. Both parts stay active until 0.4, when
        // the movement and the fade end; switching them off earlier would cut the exit short.
        controller->AddState("ExitAnim", 0.4f)
            .Track(AnimationTrack::ForPosition("funFactParrent",
                                               {{0, {0, 0}}, {0.1f, {0, 40}}, {0.4f, {0, -offScreen}}}))
            .Track(AnimationTrack::ForAlpha("dimBackground", {{0, dimAlpha}, {0.4f, 0}}))
            .Track(AnimationTrack::ForActive("funFactParrent", {{0, true}, {0.4f, false}}))
            .Track(AnimationTrack::ForActive("dimBackground", {{0, true}, {0.4f, false}}))
            .Behaviour<FunFactScreenStateScript>();
        // The only transition: setting funFactSwitcher to true starts the exit. None leads back to
        // EntryAnim.
        controller->AddTransition("EntryAnim", "ExitAnim",
                                  {engine::AnimatorController::Condition::BoolIs("funFactSwitcher", true)});
        return controller;
    }();
    return animation;
}

// Works for buttons made by SceneKit::LabelButton, which have their text on a child named "Label";
// the close cross comes from PlainButton and is not meant for it.
engine::Text& TextOfButton(engine::Button& button) {
    return *button.object().Find("Label")->GetComponent<engine::Text>();
}

engine::Button& CloseCross(engine::SceneObject& band) {
    // A radius of 55 on a side of 110 makes the button round. Its left edge lies 75 + 55 = 130
    // from the band's right edge, the figure the title's box in BuildChild relies on, so the two
    // must change together.
    engine::Button& close =
        SceneKit::PlainButton(band, "CloseBtn", RectTransform::At({1, 0.5f}, {-75, 0}, {110, 110}),
                              Theme::card.WithAlpha(0.25f), 55);
    SceneKit::Picture(close.object(), "Icon", RectTransform::At({0.5f, 0.5f}, {0, 0}, {60, 60}),
                      "ui/cross.png", Theme::textLight);
    return close;
}

// One of the two layouts; `pictureSize` is the side of the question's picture.
FunFactScreenChildController& BuildChild(engine::SceneObject& screen, const char* name, float pictureSize,
                                         InterfaceLabels& labels) {
    engine::SceneObject& object = SceneKit::Child(screen, name, RectTransform::Fill());
    object.SetActive(false);
    auto& child = object.AddComponent<FunFactScreenChildController>();
    child.animator = &object.AddComponent<engine::Animator>(FunFactAnimation());
    // The dim is a child of the layout and a sibling of the card, so fading it leaves the card's
    // own alpha alone.
    child.dimBackground = &SceneKit::Blocker(object, "dimBackground", Theme::dimmer).object();

    // The heights add up from the top, so that a larger picture makes a taller card. With 640 the
    // picture starts at 390, the fact's heading at 1050, and the card is 1550 plus a button high;
    // with 400 these are 390, 810 and 1310 plus a button.
    const float pictureTop = bandHeight + 220;
    const float factTop = pictureTop + pictureSize + 20;
    const float cardHeight = factTop + 60 + factHeight + 30 + Theme::buttonHeight + 50;
    engine::Image& card = SceneKit::Panel(object, "funFactParrent",
                                          RectTransform::At({0.5f, 0.5f}, {0, 0}, {cardWidth, cardHeight}),
                                          Theme::card, Theme::cornerCard);
    child.funFactParrent = &card.object();
    child.funFactBackgroundImage = &card;

    // Starts in the colour for a correct answer; the screen's controller is given that colour and
    // the one for a wrong answer in BuildFunFactScreen.
    child.TitleBackground =
        &SceneKit::Panel(card.object(), "TitleBackground", FromTop(0, cardWidth, bandHeight), Theme::correct,
                         Theme::cornerCard);
    // Centred and clear of the close cross (130 from the band's right edge) by a spacing on both
    // sides; a long title shrinks to fit.
    RectTransform titleBox = RectTransform::Fill();
    titleBox.sizeDelta = {-2 * (130 + Theme::spacing), -20};
    child.TitleText = &SceneKit::Label(child.TitleBackground->object(), "TitleText", titleBox, "",
                                       Theme::textHeading, Theme::textLight);
    child.TitleText->bold = true;
    child.CloseButton = &CloseCross(child.TitleBackground->object());

    // Covers 190 to 380 on the card, which leaves 10 before the picture. Inside, the caption takes
    // 0 to 64 and the answer 70 to 190, the full height, so a taller answer needs a taller wrapper
    // and a lower pictureTop.
    engine::SceneObject& subtitleObject =
        SceneKit::Child(card.object(), "funFactSubtitleWraper", FromTop(bandHeight + 20, 860, 190));
    auto& subtitle = subtitleObject.AddComponent<FunFactSubtitleWraperController>();
    subtitle.correctAnswerLabel = &SceneKit::Label(subtitleObject, "correctAnswerLabel", FromTop(0, 860, 64),
                                                   "", Theme::textSmall, Theme::textMuted);
    labels.Add(*subtitle.correctAnswerLabel, InterfaceText::CorrectAnswerIs);
    subtitle.BravoCorrectAnswerLabel =
        &SceneKit::Label(subtitleObject, "BravoCorrectAnswerLabel", FromTop(70, 860, 120), "",
                         Theme::textQuestion, Theme::textDark);
    subtitle.BravoCorrectAnswerLabel->bold = true;
    child.funFactSubtitleWraperController = &subtitle;

    auto& picture =
        SceneKit::Child(card.object(), "questionImage", FromTop(pictureTop, pictureSize, pictureSize))
            .AddComponent<engine::Image>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    child.questionImage = &picture;

    engine::Text& header = SceneKit::Label(card.object(), "FunFactHeader", FromTop(factTop, 860, 60), "",
                                           Theme::textSmall, Theme::backgroundDeep);
    header.bold = true;
    labels.Add(header, InterfaceText::FunFact);
    child.FunFactText = &SceneKit::Label(card.object(), "FunFactText", FromTop(factTop + 60, 860, factHeight),
                                         "", Theme::textBody, Theme::textDark);
    // The box has a fixed height of 360; aligned to the top, a short fact stays right under its
    // heading instead of floating in the middle.
    child.FunFactText->verticalAlign = engine::TextVerticalAlign::Top;

    // Measured up from the card's lower edge: the buttons end 50 above it, and their tops lie 30
    // below the fact's box. Both figures are also part of cardHeight.
    const float buttonsY = -(50 + Theme::buttonHeight / 2);
    child.ShareButton = &SceneKit::LabelButton(
        card.object(), "ShareBtn", RectTransform::At({0.5f, 1}, {-260, buttonsY}, {360, Theme::buttonHeight}),
        Theme::primary, "", Theme::textDark);
    engine::Text& shareLabel = TextOfButton(*child.ShareButton);
    // The label starts 100 from the button's left edge, clear of the icon, which covers 26 to 90.
    shareLabel.object().rect() =
        RectTransform::At({0.5f, 0.5f}, {45, 0}, {250, Theme::buttonHeight - Theme::spacing});
    labels.Add(shareLabel, InterfaceText::Share);
    SceneKit::Picture(child.ShareButton->object(), "Icon", RectTransform::At({0, 0.5f}, {58, 0}, {64, 64}),
                      "ui/share.png", Theme::textDark);
    // Share spans -440 to -80 and this one -60 to 440 around the card's middle: 20 between them
    // and 40 to the card's edge on either side.
    child.ContinueButton =
        &SceneKit::LabelButton(card.object(), "ContinueBtn",
                               RectTransform::At({0.5f, 1}, {190, buttonsY}, {500, Theme::buttonHeight}),
                               Theme::go, "", Theme::textLight);
    TextOfButton(*child.ContinueButton).bold = true;
    labels.Add(TextOfButton(*child.ContinueButton), InterfaceText::NextQuestion);
    return child;
}

// The picture's card: the game's name over the sky, and a white card with the question's
// picture, the correct answer and the fun fact. It stands at the lower-left corner of a layout
// that is switched on only for the frame in which the picture is made.
void BuildScreenShotCard(engine::SceneObject& canvas, InterfaceLabels& labels) {
    engine::SceneObject& object = SceneKit::Child(canvas, "TakeFunFactScreenShot", RectTransform::Fill());
    object.SetActive(false);
    auto& screenShot = object.AddComponent<TakeFunFactScreenShot>();
    screenShot.canvasForScreenShoot = &SceneKit::Child(object, "canvasForScreenShoot", RectTransform::Fill());

    constexpr float width = 1080, height = 1350;
    RectTransform corner = RectTransform::At({0, 1}, {0, 0}, {width, height});
    // The card's own lower-left corner goes on the anchor; with a centred pivot most of the card
    // would fall outside the layout.
    corner.pivot = {0, 1};
    engine::Image& background =
        SceneKit::Picture(*screenShot.canvasForScreenShoot, "FunFactCard", corner, "ui/background.png");
    // The background has to cover all of 1080 by 1350, so it is stretched; keeping its own
    // proportions could leave bare strips in the finished picture.
    background.preserveAspect = false;
    screenShot.FunFactCard = &background.object();
    auto& card = background.object().AddComponent<FunFactCardForScreenshot>();

    engine::Text& appName = SceneKit::Label(background.object(), "AppName", FromTop(40, 980, 140), "",
                                            Theme::textTitle, Theme::textLight);
    appName.bold = true;
    labels.Add(appName, InterfaceText::QuizName);

    // 1350 - 250 gives a height of 1100, so the white card runs from 210 to 1310 and leaves 40
    // below it and 50 at each side.
    engine::Image& inner = SceneKit::Panel(background.object(), "Card", FromTop(210, 980, height - 250),
                                           Theme::card, Theme::cornerCard);
    auto& picture =
        SceneKit::Child(inner.object(), "questionImage", FromTop(40, 480, 480)).AddComponent<engine::Image>();
    picture.preserveAspect = true;
    card.questionImage = &picture;
    labels.Add(SceneKit::Label(inner.object(), "correctAnswerLabel", FromTop(540, 900, 60), "",
                               Theme::textSmall, Theme::textMuted),
               InterfaceText::CorrectAnswerIs);
    card.correctAnswer = &SceneKit::Label(inner.object(), "correctAnswer", FromTop(600, 900, 110), "",
                                          Theme::textQuestion, Theme::textDark);
    card.correctAnswer->bold = true;
    engine::Text& header = SceneKit::Label(inner.object(), "FunFactHeader", FromTop(730, 900, 60), "",
                                           Theme::textSmall, Theme::backgroundDeep);
    header.bold = true;
    labels.Add(header, InterfaceText::FunFact);
    // The last block ends at 1080, 20 above the white card's lower edge, so a taller box here
    // needs a taller card.
    card.funFactText = &SceneKit::Label(inner.object(), "funFactText", FromTop(800, 900, 280), "",
                                        Theme::textBody, Theme::textDark);
    card.funFactText->verticalAlign = engine::TextVerticalAlign::Top;
}

}  // namespace

void BuildFunFactScreen(engine::SceneObject& canvas, InterfaceLabels& labels) {
    engine::SceneObject& screen = SceneKit::Child(canvas, "FunFact", RectTransform::Fill());
    // Both layouts are switched off as well, so activating the screen alone shows neither; one of
    // them has to be activated too.
    screen.SetActive(false);
    auto& controller = screen.AddComponent<FunFactScreenController>();
    controller.greenFunFactScreenTitleColor = Theme::correct;
    controller.redFunFactScreenTitleColor = Theme::wrong;
    controller.from_question_with_image =
        &BuildChild(screen, "from_question_with_image", largePicture, labels);
    controller.from_question_no_image = &BuildChild(screen, "from_question_no_image", smallPicture, labels);
    // Goes under the canvas, not under the screen, so it can be switched on and off independently
    // of the screen.
    BuildScreenShotCard(canvas, labels);
}
