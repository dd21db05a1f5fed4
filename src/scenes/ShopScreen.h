#pragma once

namespace engine {
class SceneObject;
}
class InterfaceLabels;
class ShopHeaderController;
class ShopScreenController;

// The shop of free offers: its sections of offer buttons in a scrolling list.
ShopScreenController& BuildShopScreen(engine::SceneObject& canvas, InterfaceLabels& labels);
// The shop's header: back, the lives with their beating heart, and the hourly bonus.
ShopHeaderController& BuildShopHeader(engine::SceneObject& parent, InterfaceLabels& labels);
