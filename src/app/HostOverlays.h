#pragma once

#include "platform/engine/Component.h"

namespace engine {
class DesktopHost;
class Image;
class SceneObject;
class Text;
}  // namespace engine

// Draws what the desktop host shows over the game, as a phone's activity would: its full-screen
// ads with their countdown, and its toasts and notifications.
class HostOverlays : public engine::Component {
public:
    explicit HostOverlays(engine::DesktopHost& host) : host_(host) {}

    // Builds the overlays on a kept-alive object above every canvas of the game.
    static HostOverlays& Build(engine::SceneObject& keepAliveRoot, engine::DesktopHost& host);

    void LateUpdate() override;

private:
    engine::DesktopHost& host_;
    engine::SceneObject* fullScreen_ = nullptr;
    engine::Text* adTitle_ = nullptr;
    engine::Text* adCountdown_ = nullptr;
    engine::SceneObject* notice_ = nullptr;
    engine::Text* noticeText_ = nullptr;
};
