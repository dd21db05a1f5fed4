#pragma once

namespace engine {
class SceneObject;
}

// The start scene: the host bridge, the event logger, the loader and the project setup, and the
// services that live until the process ends.
void BuildStartScene(engine::SceneObject& root);
