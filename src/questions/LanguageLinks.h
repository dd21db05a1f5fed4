#pragma once

#include <functional>

// The parts of the game that Language reaches, as links set when the game is assembled.
// A link that is not set is logged where it is needed and its step is skipped.
struct LanguageLinks {
    // LoaderController.ActivateScene with the main scene.
    std::function<void()> activateMainScene;
};
