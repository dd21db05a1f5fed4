#pragma once

namespace engine {
class SceneObject;
}

// The full-screen native ad over everything but the loading screen: a card with the ad's
// picture, icon, headline, body and call to action, the network's ad marker and a close button.
void BuildNativeAdView(engine::SceneObject& canvas);
