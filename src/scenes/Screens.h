#pragma once

namespace engine {
class SceneObject;
}
class InterfaceLabels;

// The full screens besides the main menu and the question screens: the shop, the diploma,
// the diploma explanation and the update screen.
void BuildScreens(engine::SceneObject& canvas, InterfaceLabels& labels);
