#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Moving.h"

class BonusSpecificQuestion;
namespace engine {
class Image;
class SceneObject;
struct RectTransform;
}  // namespace engine

// The bonus step of a question card, after the answer's feedback: on a milestone question the
// notice area grows over the card and shows the milestone notice; otherwise the in-a-row dialog
// that is due, or the fun fact.
class BonusOnFinishedQuestion : public engine::Component, public engine::Moving {
public:
    BonusSpecificQuestion* bonusSpecificQuestion = nullptr;
    engine::SceneObject* bonusLifeNotifController = nullptr;  // a second notice, only ever hidden
    engine::Image* whiteBackground = nullptr;
    engine::Color whiteBackgroundColor{};
    engine::RectTransform* rt = nullptr;  // the notice area; its own rectangle when unset
    float lerpRectHeight = 0;
    bool animActive = false;
    float currentTime = 0;
    float timeToMove = 0.6f;  // s
    float finalRectHeight = 1200;

    void Awake() override;
    void Start() override;
    void Update() override;
    bool InMotion() const override { return animActive; }

    void ActivateBounusScreen();
    void DeactivateBonusScreen();

private:
    engine::Routine ShowMilestoneNotice();
    void HideNotices();
    bool colorTaken_ = false;
};
