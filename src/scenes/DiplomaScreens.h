#pragma once

namespace engine {
class SceneObject;
}
class CertificateHeaderController;
class InterfaceLabels;

// The certificate screen with its share buttons, and the diploma explanation screen.
void BuildDiplomaScreens(engine::SceneObject& canvas, InterfaceLabels& labels);
// The layout the diploma picture is rendered from, switched on only while it is, and the layer
// that takes every touch meanwhile; both above the screens.
void BuildDiplomaScreenShoot(engine::SceneObject& overlays);
// The header of both diploma screens: back, shop, the lives and the hourly bonus.
CertificateHeaderController& BuildCertificateHeader(engine::SceneObject& parent, InterfaceLabels& labels);
