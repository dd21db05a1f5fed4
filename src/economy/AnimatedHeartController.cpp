/*
 * Moves one reward icon to its target frame by frame and pays when it gets there. Start records
 * the target's centre, Update moves and fades the icon until it is within arrivalDistance, and
 * Arrive pays one unit, destroys the icon and lets the last of a row call closeSender. The target
 * is not followed if it moves after Start.
 */
#include "economy/AnimatedHeartController.h"

#include <cmath>
#include <optional>

#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/Store.h"
#include "ui/AccessibilitySettings.h"
#include "ui/Hint_Life_Skip_Controller.h"
#include "ui/SoundsController.h"

namespace {

using Type = AnimatedHeartController::TypeOfHeart;

engine::Vec2 CentreOf(const engine::SceneObject& object) {
    const engine::Rect r = object.WorldRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

}  // namespace

engine::Vec2 AnimatedHeartController::Centre() const {
    return CentreOf(object());
}

void AnimatedHeartController::Start() {
    if (!heartImage) heartImage = object().GetComponent<engine::Image>();
    if (heartImage) initialHeartColor = heartImage->color;
    if (finalTarget)
        targetPosition = CentreOf(*finalTarget);
    else
        targetPosition = Centre();  // nowhere to fly: pays where it stands
}

void AnimatedHeartController::Update() {
    // Keeps a landed icon from paying twice if Update runs again before its object is gone.
    if (gameDestroyScheduled) return;
    const engine::Vec2 position = Centre();
    const engine::Vec2 towards = targetPosition - position;
    const float distance = std::hypot(towards.x, towards.y);
    if (floatInitialDistance < 0) floatInitialDistance = distance;
    if (distance > arrivalDistance) {
        // Alpha falls in proportion to the distance left: an opaque icon that began 600 units away
        // has an alpha of 0.25 at 150.
        if (heartImage)
            heartImage->color =
                initialHeartColor.WithAlpha(initialHeartColor.a * distance / floatInitialDistance);
        // With reduced motion the heart lands in one step.
        const float step =
            AccessibilitySettings::reducedMotion
                ? distance
                : std::min(distance, speed * static_cast<float>(engine::Engine::Get().time().deltaTime()));
        // The step is capped at the distance, so the icon cannot overshoot. At speed 2400 a frame
        // of 0.02 s moves it 48 units, or 30 if only 30 are left.
        object().rect().anchoredPosition =
            object().rect().anchoredPosition + object().AnchoredMove(towards * (step / distance));
        // Even a step that reaches the target pays on a later Update, once the distance has been
        // measured again.
        return;
    }
    Arrive();
}

void AnimatedHeartController::Arrive() {
    if (heartImage) heartImage->color = initialHeartColor.WithAlpha(0);
    // The hearts of one reward reach the file together, with the last one.
    engine::Store& store = engine::Engine::Get().store();
    std::optional<engine::Store::SavesDeferred> untilTheLast;
    if (!lastHeartInRow) untilTheLast.emplace(store);
    if (typeOfHeart == Type::AndroidTestDialogHints) {
        Hint_Life_Skip_Controller::ChangeNumberOfHints(1);
        SoundsController::Play(SOUND_IDS::HINT_GAIN);
    } else {
        Hint_Life_Skip_Controller::ChangeNumberOfLives(1);
    }
    // The deferral covers just this payment and ends before the icon is destroyed.
    untilTheLast.reset();
    gameDestroyScheduled = true;
    object().Destroy();
    // Comes last, so the sender closes with this icon's payment already made.
    if (lastHeartInRow && closeSender) closeSender();
}
