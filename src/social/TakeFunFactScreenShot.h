#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"
#include "social/SharePicture.h"

namespace engine {
class SceneObject;
}

// Renders the fun-fact card into a PNG in the data folder and hands it to the system share sheet.
// Its object is switched on only while a picture is being made.
class TakeFunFactScreenShot : public engine::Component {
public:
    static TakeFunFactScreenShot* takeFunFactScreenShot;
    static constexpr float maxImageHeight = SharePicture::maxImageHeight;

    engine::SceneObject* FunFactCard = nullptr;  // carries FunFactCardForScreenshot
    engine::SceneObject* canvasForScreenShoot = nullptr;
    engine::Vec2 referenceResolution{};  // the layout's design size

    void Awake() override;
    void OnDestroy() override;

    // true: fills the card from the shown fun fact, renders it at the end of the frame and shares
    // it; false: ends that, a routine still waiting included.
    void Activate(bool activate);
    void ShareFunFactImageWithDefaultPackage();
    static std::string GenerateFunFactTempImagePath();

private:
    void FillCard();
    engine::Routine TakeScreenShotAndShare();
    // Renders the card and writes it as a PNG in the data folder; false when that failed (logged).
    bool RenderFunFactPicture();
};
