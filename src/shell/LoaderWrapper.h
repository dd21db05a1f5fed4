#pragma once

#include "platform/engine/Component.h"

class LoaderController;

// Keeps the loader's object, and so the loader, alive across scene changes.
class LoaderWrapper : public engine::Component {
public:
    static LoaderWrapper* loaderWrapper;

    LoaderController* loaderController = nullptr;

    void Awake() override;
    void OnDestroy() override;
};
