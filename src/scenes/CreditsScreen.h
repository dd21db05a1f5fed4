#pragma once

namespace engine {
class SceneObject;
}
class InterfaceLabels;

// The credits overlay: its header with the back button and the scrolling rows.
void BuildCreditsScreen(engine::SceneObject& canvas, InterfaceLabels& labels);
