/*
 * Publishes the wrapper and asks the engine to keep its object, so loading can continue across
 * scene changes.
 */
#include "shell/LoaderWrapper.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

LoaderWrapper* LoaderWrapper::loaderWrapper = nullptr;

void LoaderWrapper::Awake() {
    loaderWrapper = this;
    engine::Engine::Get().scenes().KeepAlive(object());
}

void LoaderWrapper::OnDestroy() {
    if (loaderWrapper == this) loaderWrapper = nullptr;
}
