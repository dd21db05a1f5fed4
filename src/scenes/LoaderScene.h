#pragma once

namespace engine {
class SceneObject;
}

// The loader scene: only the object that starts the loading when it is shown.
void BuildLoaderScene(engine::SceneObject& root);
