#pragma once

namespace engine {
class SceneObject;
}
class AskFriendDialog;
class AskFriendPart;
class DialogsController;
class InterfaceLabels;

// The ask-a-friend layer over the question screens, with the picture maker whose camera sees
// `cameraView`. Built hidden.
AskFriendPart& BuildAskFriendPart(engine::SceneObject& overlays, engine::SceneObject& cameraView,
                                  InterfaceLabels& labels);
// The ask-a-friend dialog in the dialog layer's container: the app buttons, the share sheet and
// the close button. Built hidden.
AskFriendDialog& BuildAskFriendDialog(engine::SceneObject& container, DialogsController& dialogs,
                                      InterfaceLabels& labels);
