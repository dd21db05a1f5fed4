#pragma once

namespace engine {
class SceneObject;
}
class LoaderController;

// The loader's object with the loading screen: the quiz's name, the progress bar, the spinning
// preloader, the continue button and the background areas that act as continue.
LoaderController& BuildLoadingScreen(engine::SceneObject& startSceneRoot);
