#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Moving.h"

class QuestionDataController;
class QuestionModel;
class QuestionNoImageController;
class QuestionWithImageController;
struct QuestionCard;
namespace engine {
class Animator;
struct RectTransform;
}  // namespace engine

// One physical card of the deck, with its two faces (one shown at a time), its throw-off
// animation and its smooth movement into a new place.
class QuestionInputDataCard : public engine::Component, public engine::Moving {
public:
    float speedForMovingScaleAnim = 10;  // per second
    QuestionNoImageController* questionNoImageController = nullptr;
    QuestionWithImageController* questionWithImageController = nullptr;
    engine::RectTransform* cardRectTransform = nullptr;
    // Plays the throw-off when switched on; off otherwise.
    engine::Animator* cardAnimator = nullptr;
    float yStartPositionForLerp = 0;
    float yEndPositionForLerp = 0;
    float scaleStartFactor = 1;
    float scaleEndFactor = 1;
    engine::Color startColor{};
    engine::Color endColor{};
    bool qardInMovingProcess = false;

    void Update() override;

    bool InMotion() const override { return qardInMovingProcess && cardRectTransform; }

    // Fills the card with the question being asked, or with the one after it.
    void SetInputQuestionData(const QuestionModel& question);
    void SetInputQuestionDataForNextCard(const QuestionModel& question);
    // Shows or hides the answer feedback of the face that is shown.
    void ActivateCorrectFalseAnimScreen(bool activate);
    void SetUpInitialColorsOnImageBackgrounds(engine::Color colour);

    // Stands the card still in a place: its height and scale, upright, in the place's colour.
    void PutInPlace(const QuestionCard& place);
    // Starts the smooth movement towards a place.
    void MoveTowards(const QuestionCard& place);
    void StopMovement() { qardInMovingProcess = false; }
    void StartThrow();
    void StopAnimation();
    // Both faces back to their initial looks.
    void ResetFaces();

    // The picture face when it shows, else the plain face.
    QuestionDataController* ShownFace() const;

private:
    // The plain face, then the picture face.
    std::array<QuestionDataController*, 2> Faces() const;
    void Fill(const QuestionModel& question, bool withPicture, bool nextCard);
};
