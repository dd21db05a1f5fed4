#pragma once

#include "ui/ScreenPanel.h"

namespace engine {
class Animator;
class Button;
class Image;
class SceneObject;
}  // namespace engine

// The full-screen layer shown while the picture for asking a friend is made: a loader over the
// covered question, then the framed picture before the dialog opens. It swallows every touch.
// Both its animator and the loader's play by the int parameter "askFriendScreen": 0 the entry,
// 1 the create-dialog animation.
class AskFriendPart : public ScreenPanel {
public:
    static AskFriendPart* askFriendPart;

    engine::Image* ImageGeneratedFromScreenShot = nullptr;
    engine::Button* ClickBlockerBtn = nullptr;
    engine::SceneObject* askFriendImageWithFrame = nullptr;
    engine::Image* imageBackground = nullptr;
    engine::Image* loader = nullptr;
    engine::Animator* animator = nullptr;
    engine::Animator* loaderAnimator = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void Activate(bool activate);
    void StartEntryAnimation();
    void StartCreateDialogAnimation();

private:
    void SetAnimation(int value);
};
