#pragma once

namespace engine {
class SceneObject;
}
class InterfaceLabels;

// The fun-fact screen with its two layouts (large picture for picture questions, small for the
// others), their fly-in and fly-out, and the hidden card that the shared picture is made of.
void BuildFunFactScreen(engine::SceneObject& canvas, InterfaceLabels& labels);
