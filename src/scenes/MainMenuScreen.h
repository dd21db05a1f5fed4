#pragma once

namespace engine {
class SceneObject;
}
class InterfaceLabels;
class MainMenueScreenController;

// The main menu: the quiz's name, play, shop, language and other apps, and its entry animation.
MainMenueScreenController& BuildMainMenuScreen(engine::SceneObject& canvas, InterfaceLabels& labels);
