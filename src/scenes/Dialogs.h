#pragma once

namespace engine {
class SceneObject;
}
class DialogsController;
class InterfaceLabels;

// The dialog layer: the dimmed background and every dialog on a card of its own.
void BuildDialogs(engine::SceneObject& canvas, DialogsController& dialogs, InterfaceLabels& labels);
