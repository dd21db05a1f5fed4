#include "scenes/CardDeck.h"

#include <array>
#include <memory>
#include <string>

#include "economy/AnimatedHeartController.h"
#include "economy/BonusHeartsParrentController.h"
#include "economy/BonusOnFinishedQuestion.h"
#include "economy/BonusSpecificQuestion.h"
#include "foundation/InterfaceText.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "quiz/CloseCorrectfalseAnswerAnim.h"
#include "quiz/CorrectFalseAnswerSmileController.h"
#include "quiz/QuestionInputDataCard.h"
#include "quiz/QuestionInputDataController.h"
#include "quiz/QuestionNoImageController.h"
#include "quiz/QuestionSolvedStateScript.h"
#include "quiz/QuestionWithImageController.h"
#include "scenes/QuestionAreaParts.h"
#include "scenes/SceneKit.h"
#include "scenes/Theme.h"

namespace {

using engine::AnimationTrack;
using engine::RectTransform;

constexpr float cardHeight = 740;

// Back to front: each card behind is a little smaller, stands a little higher and is a little
// greyer, so that the deck shows its top edges. Heights are of the card's bottom edge, measured
// up from the bottom of the deck's space.
struct Place {
    float scaleFactor;
    float yPosition;
    engine::Color cardColor;
};
constexpr std::array<Place, 3> places{{
    {0.92f, -136, engine::Color::Rgb(0xd5deec)},
    {0.96f, -80, Theme::cardMuted},
    {1.f, -24, Theme::card},
}};

// A rectangle centred across the card, its top `y` below the card's top.
RectTransform FromTop(float y, float width, float height) {
    return QuestionAreaParts::CentredAt(y, width, height);
}

// A rectangle over the card's width but for `inset` at either side, its top `y` below the card's top.
RectTransform Across(float y, float height, float inset = 0) {
    return QuestionAreaParts::Across(y, height, inset);
}

// The front card flies off upwards to the end side (`side` 1), turning; beside the answers of a
// landscape screen it flies off to the start side (-1), away from them.
std::shared_ptr<const engine::AnimatorController> MakeThrowAnimation(float side) {
    auto made = std::make_shared<engine::AnimatorController>();
    const float y = places.back().yPosition;
    made->AddState("ThrowOff", 0.55f)
        .Track(AnimationTrack::ForPosition(
            "", {{0, {0, y}}, {0.15f, {-40 * side, y + 20}}, {0.55f, {1400 * side, y - 320}}}))
        .Track(AnimationTrack::ForRotation("", {{0, 0}, {0.15f, -4 * side}, {0.55f, 28 * side}}))
        .Behaviour<QuestionSolvedStateScript>();
    return made;
}

std::shared_ptr<const engine::AnimatorController> ThrowAnimation(bool landscape) {
    static const auto toEnd = MakeThrowAnimation(1), toStart = MakeThrowAnimation(-1);
    return landscape ? toStart : toEnd;
}

// The picture grows in from half its size as it fades in.
std::shared_ptr<const engine::AnimatorController> RevealAnimation() {
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->AddState("Reveal", 0.5f)
            .Track(AnimationTrack::ForAlpha("QuestionImage", {{0, 0}, {0.15f, 0}, {0.5f, 1}}))
            .Track(AnimationTrack::ForScale(
                "QuestionImage",
                {{0, {0.5f, 0.5f}}, {0.15f, {0.5f, 0.5f}}, {0.42f, {1.06f, 1.06f}}, {0.5f, {1, 1}}}));
        return made;
    }();
    return controller;
}

// The feedback pops up over the card, stays a moment, and its closing state ends the feedback.
std::shared_ptr<const engine::AnimatorController> FeedbackAnimation() {
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        const std::vector<engine::Keyframe<engine::Vec2>> pop{
            {0, {0.2f, 0.2f}}, {0.25f, {1.15f, 1.15f}}, {0.35f, {1, 1}}};
        made->AddState("Open", 0.35f)
            .Track(AnimationTrack::ForAlpha("Cover", {{0, 0}, {0.2f, 0.94f}}))
            .Track(AnimationTrack::ForScale("CorrectSmile", pop))
            .Track(AnimationTrack::ForScale("FalseSmile", pop));
        made->AddState("Close", 0.9f)
            .Track(AnimationTrack::ForAlpha("Cover", {{0, 0.94f}}))
            .Behaviour<CloseCorrectfalseAnswerAnim>();
        made->AddTransition("Open", "Close", {}, engine::AnimatorController::atEnd);
        return made;
    }();
    return controller;
}

engine::Image& Drawn(engine::Image& image) {
    image.raycastTarget = false;
    return image;
}

engine::SceneObject& Smile(engine::SceneObject& parent, const std::string& name, engine::Color color,
                           const std::string& icon) {
    engine::Image& disc = Drawn(SceneKit::Picture(
        parent, name, RectTransform::At({0.5f, 0.5f}, {0, 0}, {340, 340}), "ui/disc.png", color));
    SceneKit::Picture(disc.object(), "Icon", RectTransform::At({0.5f, 0.5f}, {0, 0}, {200, 200}), icon,
                      Theme::textLight);
    disc.object().SetActive(false);
    return disc.object();
}

CorrectFalseAnswerSmileController& BuildFeedback(engine::SceneObject& face) {
    engine::SceneObject& object = SceneKit::Child(face, "Feedback", RectTransform::Fill());
    object.AddComponent<engine::Animator>(FeedbackAnimation());
    Drawn(SceneKit::Panel(object, "Cover", RectTransform::Fill(), Theme::card, Theme::cornerCard));
    auto& feedback = object.AddComponent<CorrectFalseAnswerSmileController>();
    feedback.correctSmile = &Smile(object, "CorrectSmile", Theme::correct, "ui/check.png");
    feedback.falseSmile = &Smile(object, "FalseSmile", Theme::wrong, "ui/cross.png");
    object.SetActive(false);
    return feedback;
}

// What both faces have: the card's body, the number on top and the feedback over it all.
template <class Face>
Face& BuildFace(engine::SceneObject& card, const std::string& name) {
    engine::SceneObject& object = SceneKit::Child(card, name, RectTransform::Fill());
    auto& face = object.AddComponent<Face>();
    face.questionBackground =
        &Drawn(SceneKit::Panel(object, "Background", Across(0, cardHeight), Theme::card, Theme::cornerCard));
    engine::Text& number =
        SceneKit::Label(object, "Number", Across(34, 60, 60), "", Theme::textSmall, Theme::textMuted);
    number.bold = true;
    face.answered_totalNumber_questionsLabel = &number;
    return face;
}

constexpr float heartSize = 90;
constexpr float heartSpeed = 2600;  // design units per second
// Over everything the hearts fly from or to: the screens, the question header and the in-a-row
// dialogs (they take no touch).
constexpr int bonusHeartsOrder = 25;

// A milestone heart, flying from the notice's big heart to the lives of the question header.
AnimatedHeartController& MilestoneHeart(engine::SceneObject& parent) {
    engine::Image& picture = Drawn(SceneKit::Picture(
        parent, "BonusHeart", RectTransform::At({0.5f, 0.5f}, {0, 0}, {heartSize, heartSize}), "ui/heart.png",
        Theme::heart));
    auto& heart = picture.object().AddComponent<AnimatedHeartController>();
    heart.typeOfHeart = AnimatedHeartController::TypeOfHeart::BonusRewards;
    heart.speed = heartSpeed;
    heart.heartImage = &picture;
    return heart;
}

// The milestone notice over the whole card: it grows from the card's top edge, then shows the
// milestone's gift and the lives it pays.
BonusOnFinishedQuestion& BuildBonusNotice(engine::SceneObject& face) {
    engine::SceneObject& area = SceneKit::Child(face, "BonusNotice", Across(0, 0));
    auto& bonus = area.AddComponent<BonusOnFinishedQuestion>();
    bonus.finalRectHeight = cardHeight;
    engine::Image& white = Drawn(
        SceneKit::Panel(area, "WhiteBackground", RectTransform::Fill(), Theme::card, Theme::cornerCard));
    white.object().SetActive(false);
    bonus.whiteBackground = &white;

    engine::SceneObject& noticeObject = SceneKit::Child(area, "BonusSpecificQuestion", RectTransform::Fill());
    auto& notice = noticeObject.AddComponent<BonusSpecificQuestion>();
    engine::Text& wow =
        SceneKit::Label(noticeObject, "OwwText", Across(50, 110, 60), "", Theme::textTitle, Theme::secondary);
    wow.bold = true;
    notice.owwText = &wow;
    notice.giftImage = &Drawn(
        SceneKit::Picture(noticeObject, "Gift", FromTop(180, 200, 200), "ui/star.png", Theme::primary));
    notice.gift1Sprite = notice.giftImage->picture;
    notice.gift2Sprite = notice.giftImage->picture;
    engine::Text& reward = SceneKit::Label(noticeObject, "RewardText", Across(400, 120, 80), "",
                                           Theme::textBody, Theme::textDark);
    reward.bestFit = true;
    reward.minFontSize = Theme::textMin;
    notice.rewardText = &reward;
    engine::Image& bigHeart = Drawn(
        SceneKit::Picture(noticeObject, "BigHeart", FromTop(540, 150, 150), "ui/heart.png", Theme::heart));
    notice.heartImage = &bigHeart;
    engine::Text& count = SceneKit::Label(bigHeart.object(), "NoOfLives", RectTransform::Fill(), "",
                                          Theme::textHeading, Theme::textLight);
    count.bold = true;
    notice.noOfLives = &count;
    notice.heartEmitter.heartTemplate = MilestoneHeart;
    noticeObject.SetActive(false);
    bonus.bonusSpecificQuestion = &notice;
    return bonus;
}

engine::Text& QuestionLabel(engine::SceneObject& face, const RectTransform& rect, float fontSize) {
    engine::Text& text = SceneKit::Label(face, "QuestionText", rect, "", fontSize, Theme::textDark);
    text.bold = true;
    text.bestFit = true;
    text.minFontSize = Theme::textMin;
    return text;
}

QuestionInputDataCard& BuildCard(engine::SceneObject& deck, int index) {
    // across the deck's space within a readable width, its bottom edge at the place's height
    RectTransform rect;
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 1};
    rect.anchoredPosition = {0, places[index].yPosition};
    rect.sizeDelta = {-2 * Theme::margin, cardHeight};
    rect.maxWidth = Theme::readableWidth - 2 * Theme::margin;
    engine::SceneObject& object = SceneKit::Child(deck, "Card" + std::to_string(index), rect);
    auto& card = object.AddComponent<QuestionInputDataCard>();
    card.cardRectTransform = &object.rect();
    card.cardAnimator =
        &object.AddComponent<engine::Animator>(ThrowAnimation(QuestionAreaParts::Landscape(deck)));
    card.cardAnimator->SetEnabled(false);

    auto& plain = BuildFace<QuestionNoImageController>(object, "NoImage");
    plain.questionText = &QuestionLabel(plain.object(), Across(130, 560, 60), Theme::textQuestion);
    plain.correctFalseAnswerController = &BuildFeedback(plain.object());
    plain.bonusOnFinishedQuestion = &BuildBonusNotice(plain.object());
    card.questionNoImageController = &plain;

    auto& pictured = BuildFace<QuestionWithImageController>(object, "WithImage");
    engine::Image& picture = Drawn(SceneKit::Panel(pictured.object(), "QuestionImage", FromTop(100, 340, 340),
                                                   Theme::card.WithAlpha(0)));
    picture.preserveAspect = true;
    pictured.questionImage = &picture;
    pictured.questionText = &QuestionLabel(pictured.object(), Across(460, 250, 60), Theme::textQuestion);
    pictured.faceAnimator = &pictured.object().AddComponent<engine::Animator>(RevealAnimation());
    pictured.correctFalseAnswerController = &BuildFeedback(pictured.object());
    pictured.bonusOnFinishedQuestion = &BuildBonusNotice(pictured.object());
    pictured.object().SetActive(false);
    card.questionWithImageController = &pictured;
    return card;
}

}  // namespace

QuestionInputDataController& BuildCardDeck(engine::SceneObject& parent) {
    engine::SceneObject& deck = SceneKit::Child(parent, "CardDeck", QuestionAreaParts::DeckSpace(parent));
    auto& controller = deck.AddComponent<QuestionInputDataController>();
    // A face's body is the whole card.
    controller.QuestionCardNoImageFinalYPos = 0;
    controller.QuestionCardNoImageFinalHeight = cardHeight;
    for (int i = 0; i < static_cast<int>(places.size()); ++i) {
        QuestionInputDataCard& card = BuildCard(deck, i);
        controller.QuestionCards.push_back(
            {&card, places[i].scaleFactor, places[i].yPosition, places[i].cardColor});
    }
    deck.SetActive(false);

    engine::SceneObject& hearts = SceneKit::Child(parent, "BonusHearts", RectTransform::Fill());
    hearts.AddComponent<engine::Canvas>().sortingOrder = bonusHeartsOrder;
    hearts.AddComponent<BonusHeartsParrentController>();
    return controller;
}
