#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Moving.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

// One flying reward icon: it flies to its target, fading as it nears it, pays one life (one hint
// for AndroidTestDialogHints) on arrival and, if it is the last of its row, closes the screen
// that sent it.
class AnimatedHeartController : public engine::Component, public engine::Moving {
public:
    enum class TypeOfHeart {
        BonusRewards = 0,
        SpinTheWheel = 1,
        AndroidTestDialogHearts = 2,
        AndroidTestDialogHints = 3
    };

    TypeOfHeart typeOfHeart = TypeOfHeart::BonusRewards;
    float speed = 2400;  // design units per second; the template sets its own
    engine::SceneObject* finalTarget = nullptr;
    engine::Vec2 targetPosition{};  // canvas point of the target's centre, taken at the first frame
    engine::Image* heartImage = nullptr;
    engine::Color initialHeartColor{};
    float floatInitialDistance = -1;  // below 0: not measured yet
    bool lastHeartInRow = false;
    bool gameDestroyScheduled = false;
    // What the last icon of a row closes on arrival: the screen that sent the row (the card's
    // milestone notice, the wheel's reward screen, an in-a-row dialog). Set by the emitter.
    std::function<void()> closeSender;

    bool LastHeartInRow() const { return lastHeartInRow; }
    void LastHeartInRow(bool last) { lastHeartInRow = last; }
    engine::SceneObject* FinalTarget() const { return finalTarget; }
    void FinalTarget(engine::SceneObject* target) { finalTarget = target; }

    void Start() override;
    void Update() override;
    bool InMotion() const override { return !gameDestroyScheduled; }

    static constexpr float arrivalDistance = 0.02f;

private:
    engine::Vec2 Centre() const;
    void Arrive();
};
