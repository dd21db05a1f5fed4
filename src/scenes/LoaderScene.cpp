/*
 * Gives the scene one child, whose LoadingSceneController does the rest.
 */
#include "scenes/LoaderScene.h"

#include "platform/engine/SceneObject.h"
#include "shell/LoadingSceneController.h"

void BuildLoaderScene(engine::SceneObject& root) {
    root.AddChild("LoadingScene").AddComponent<LoadingSceneController>();
}
