#pragma once

namespace engine {
class SceneObject;
}
class InterfaceLabels;
class MainMenueScreenController;

// The wheel of fortune overlay: the wheel with its fields and lights, the button bar, and the
// reward screen whose hearts fly to the lives of the main menu's header.
void BuildWheelScreen(engine::SceneObject& canvas, InterfaceLabels& labels, MainMenueScreenController& menu);
