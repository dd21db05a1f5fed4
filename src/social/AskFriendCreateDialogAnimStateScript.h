#pragma once

#include "ui/AnimationStateWatcher.h"

// On the ask-a-friend layer's create-dialog state: when it has played, the layer goes and the
// ask-a-friend dialog opens.
class AskFriendCreateDialogAnimStateScript : public AnimationStateWatcher {
public:
    AskFriendCreateDialogAnimStateScript() : AnimationStateWatcher(0.001f) {}

protected:
    void StatePlayedOut(engine::Animator& animator) override;
};
