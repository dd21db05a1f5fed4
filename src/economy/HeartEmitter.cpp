/*
 * Sends a reward as single hearts. Emit shows the full count and starts a repeating call on the
 * owner; each InstantiateHeart builds one heart, places it and lowers the count. The last heart
 * receives closeSender, so closing is left to that heart and not to the timer. The fields must be
 * set before Emit, and the emitter must live as long as the owner's repeating call.
 */
#include "economy/HeartEmitter.h"

#include <spdlog/spdlog.h>

#include <string>

#include "economy/AnimatedHeartController.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"

void HeartEmitter::Emit(engine::Component& owner, int count) {
    // Cancels an earlier run first, since two runs would draw on the same left_.
    Stop(owner);
    left_ = count;
    if (count <= 0) {
        if (closeSender) closeSender();
        return;
    }
    if (countLabel) countLabel->text = prefix + std::to_string(count);
    if (rewardPicture) rewardPicture->SetActive(true);
    owner.InvokeRepeating(invokeName, firstDelay, period, [this, &owner] { InstantiateHeart(owner); });
}

void HeartEmitter::Stop(engine::Component& owner) {
    owner.CancelInvoke(invokeName);
}

void HeartEmitter::InstantiateHeart(engine::Component& owner) {
    if (left_ <= 0 || !heartTemplate || !parent) {
        spdlog::warn("heart emitter: nothing to send or nowhere to send it; stopped");
        Stop(owner);
        return;
    }
    // Lowered first, so left_ is what remains after this heart: with a count of 3 and the prefix
    // "+", the label goes from +3 to +2, +1 and then empty.
    --left_;
    AnimatedHeartController& heart = heartTemplate(*parent);
    heart.FinalTarget(target);
    engine::RectTransform& rect = heart.object().rect();
    rect.scale = {1, 1};
    if (rewardPicture) {
        // Stands on the big picture's centre, in the parent's space.
        const engine::Rect from = rewardPicture->WorldRect();
        const engine::Rect space = parent->WorldRect();
        const engine::Vec2 centre{from.x + from.width / 2, from.y + from.height / 2};
        const engine::Vec2 parentCentre{space.x + space.width / 2, space.y + space.height / 2};
        // The offset below is measured from the parent's centre, so the heart must be anchored
        // there. A picture centred at (300, 500) in a parent centred at (200, 400) gives (100,
        // 100).
        rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
        rect.anchoredPosition = heart.object().AnchoredMove(centre - parentCentre);
    }
    if (left_ > 0) {
        if (countLabel) countLabel->text = prefix + std::to_string(left_);
        return;
    }
    if (rewardPicture) rewardPicture->SetActive(false);
    if (countLabel) countLabel->text.clear();
    heart.LastHeartInRow(true);
    heart.closeSender = closeSender;
    Stop(owner);
}
