#pragma once

namespace engine {
class SceneObject;
}
class InterfaceLabels;

// The update screen: a card with the news and the update button over a background that is a
// button of its own.
void BuildUpdateScreen(engine::SceneObject& canvas, InterfaceLabels& labels);
