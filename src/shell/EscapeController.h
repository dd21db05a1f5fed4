#pragma once

#include "foundation/ShellModes.h"
#include "platform/engine/Component.h"

// Turns the back key into the one action that fits whatever is on top.
class EscapeController : public engine::Component {
public:
    using ShopEntryPoints = ::ShopEntryPoints;

    static EscapeController* escapeController;
    static inline ShopEntryPoints lastShopEntryPoint = ShopEntryPoints::notInitialized;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Handles the back key; false only when nothing on screen takes it.
    bool OnBackPressed();
};
