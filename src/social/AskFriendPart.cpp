#include "social/AskFriendPart.h"

AskFriendPart* AskFriendPart::askFriendPart = nullptr;

void AskFriendPart::Awake() {
    askFriendPart = this;
}

void AskFriendPart::OnDestroy() {
    if (askFriendPart == this) askFriendPart = nullptr;
}
