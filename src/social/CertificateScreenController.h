#pragma once

#include "social/ShareController.h"
#include "ui/ScreenPanel.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

// The diploma of a player who finished the series: plays the fanfare the first time, renders the
// diploma into a picture and offers to share or save it.
class CertificateScreenController : public ScreenPanel {
public:
    static CertificateScreenController* certificateScreenController;

    engine::SceneObject* DilomaWithLogin = nullptr;
    engine::SceneObject* DilomaNoLogin = nullptr;
    engine::Button* shareDiploma_InstagramBtn = nullptr;
    engine::Button* shareDiploma_FacebookBtn = nullptr;
    engine::Button* shareDiploma_TwitterBtn = nullptr;
    engine::Button* shareDiploma_SaveBtn = nullptr;
    engine::Button* shareDiploma_DefaultBtn = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void ActivateScreen(bool activate) override;
    // Shares the diploma picture through the target, or the system share sheet when there is none.
    void ShareImageUsingPackage(const ShareController::externalShareApp* asignedExternalShareApp);
    void SaveDiploma();

private:
    void ShowVariant();
    void SetUpShareButtons();
    // Whether the picture of this showing is written; tells the player when it is not.
    bool DiplomaPictureReady();
};
