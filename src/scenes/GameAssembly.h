#pragma once

namespace engine {
class Engine;
}

// Puts the game together: the three scenes of the build list, and the links through which the
// bridge, the language and the quiz rules reach the screens. Then the start scene is loaded.
void AssembleGame(engine::Engine& engine);
