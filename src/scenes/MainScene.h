#pragma once

namespace engine {
class SceneObject;
}

// The main scene: one stack of screens, headers, overlays and dialogs, and the controllers that
// switch between them.
void BuildMainScene(engine::SceneObject& root);
