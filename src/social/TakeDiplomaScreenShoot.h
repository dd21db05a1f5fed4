#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"
#include "social/SharePicture.h"

namespace engine {
class SceneObject;
}

// Renders the diploma of the screenshot layout into a PNG in the data folder, at the end of the
// frame in which the certificate screen shows. Its object is switched on only while it does so.
class TakeDiplomaScreenShoot : public engine::Component {
public:
    static TakeDiplomaScreenShoot* takeDiplomaScreenShoot;
    static constexpr float maxImageHeight = SharePicture::maxImageHeight;

    engine::SceneObject* DiplomaWithLogin = nullptr;
    engine::SceneObject* DiplomaNoLogin = nullptr;
    engine::SceneObject* canvasForScreenShoot = nullptr;
    engine::Vec2 referenceResolution{};  // the layout's design size

    void Awake() override;
    void OnDestroy() override;

    // true: blocks touches, shows the variant for the login and renders it at the end of the
    // frame; false: ends that, a routine still waiting included.
    void Activate(bool activate);
    static std::string GenerateDiplomaTempImagePath();

    // Whether the last rendering wrote the picture whole; false from the start of a rendering
    // until it has, and after one that failed.
    bool pictureWritten() const { return pictureWritten_; }

private:
    engine::Routine TakeScreenShoot();
    bool RenderDiploma();

    bool pictureWritten_ = false;
};
