/*
 * Shows and hides the layer over the question and drives its two animators through one integer
 * parameter. Showing restores the full look and selects the entry state; the picture maker later
 * selects the create-dialog state once the picture is ready.
 */
#include "social/AskFriendPart.h"

#include "platform/engine/Animator.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"

AskFriendPart* AskFriendPart::askFriendPart = nullptr;

namespace {
constexpr const char* kAnimationParameter = "askFriendScreen";
constexpr int kEntry = 0;
constexpr int kCreateDialog = 1;

void Opaque(engine::Image* image) {
    if (image) image->color = image->color.WithAlpha(1);
}
}  // namespace

void AskFriendPart::Awake() {
    askFriendPart = this;
}

void AskFriendPart::OnDestroy() {
    if (askFriendPart == this) askFriendPart = nullptr;
}

// The look and the animation value are set before the screen is activated, so the layer does not
// come up faded or shrunken from its last run. Hiding leaves both untouched.
void AskFriendPart::Activate(bool activate) {
    if (activate) {
        // The create-dialog animation faded and shrank these; each showing starts from the full look.
        Opaque(loader);
        Opaque(imageBackground);
        if (askFriendImageWithFrame) askFriendImageWithFrame->rect().scale = {1, 1};
        StartEntryAnimation();
    }
    ActivateScreen(activate);
}

void AskFriendPart::StartEntryAnimation() {
    SetAnimation(kEntry);
}

void AskFriendPart::StartCreateDialogAnimation() {
    SetAnimation(kCreateDialog);
}

// Both animators get the same value, 0 for entry or 1 for create-dialog, so that the layer and its
// loader change state together.
void AskFriendPart::SetAnimation(int value) {
    if (animator) animator->SetInteger(kAnimationParameter, value);
    if (loaderAnimator) loaderAnimator->SetInteger(kAnimationParameter, value);
}
