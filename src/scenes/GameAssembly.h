#pragma once

namespace engine {
class Engine;
}

// Sets the links through which the host bridge and the floors below the shell reach the parts
// above them, each to that part's single instance (nothing happens while it does not exist).
void LinkGame();

// Puts the game together: the links, and the three scenes of the build list. Then the start
// scene is loaded.
void AssembleGame(engine::Engine& engine);
