/*
 * Switches the layer off, where there is one, before opening the dialog through the shell's link.
 */
#include "social/AskFriendCreateDialogAnimStateScript.h"

#include "foundation/Reach.h"
#include "foundation/ShellLinks.h"
#include "social/AskFriendPart.h"

void AskFriendCreateDialogAnimStateScript::StatePlayedOut(engine::Animator&) {
    if (auto* part = AskFriendPart::askFriendPart) part->Activate(false);
    Reach("ask-a-friend dialog", ShellLinks::links.activateDialog, DialogMode::AskFriendDialog);
}
