#pragma once

namespace engine {
class SceneObject;
}

// The black full-screen cover shown while the host prepares an interstitial: above the loading
// screen, below the host's own overlays, swallowing touches; hidden until asked for.
engine::SceneObject& BuildInterstitialCover(engine::SceneObject& parent);
