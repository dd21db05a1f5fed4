/*
 * Runs the screen on which the earned diploma is seen, shared and saved. Opening it plays the
 * fanfare if the store has no record of an earlier showing, asks TakeDiplomaScreenShoot for a
 * picture, then picks the login variant and the visible buttons. Clicks lead to
 * ShareImageUsingPackage or SaveDiploma, which both ask DiplomaPictureReady before passing the
 * picture's path to the host bridge. The listeners are added in Awake, so reopening the screen
 * does not add them twice.
 */
#include "social/CertificateScreenController.h"

#include <spdlog/spdlog.h>

#include <utility>

#include "foundation/CommunicationController.h"
#include "foundation/InterfaceText.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/Store.h"
#include "questions/XmlParserController.h"
#include "social/DiplomaVariant.h"
#include "social/TakeDiplomaScreenShoot.h"
#include "ui/SoundsController.h"

CertificateScreenController* CertificateScreenController::certificateScreenController = nullptr;

namespace {
using App = ShareController::ExternalShareAppIdentifier;

// The target buttons, each shown only while its app is installed.
constexpr std::pair<engine::Button * CertificateScreenController::*, App> targetButtons[] = {
    {&CertificateScreenController::shareDiploma_InstagramBtn, App::INSTAGRAM},
    {&CertificateScreenController::shareDiploma_FacebookBtn, App::FACEBOOK},
    {&CertificateScreenController::shareDiploma_TwitterBtn, App::TWITTER},
};

// A button the scene leaves unset is skipped. The listener owns its copy of the action, because it
// outlives this call.
void Clicked(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->AddListener([action = std::move(action)] {
        SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
        action();
    });
}
}  // namespace

void CertificateScreenController::Awake() {
    certificateScreenController = this;
    // The identifier is copied into the listener and FindShareApp runs at the click, so the target
    // is looked up afresh each time.
    for (const auto& [field, app] : targetButtons)
        Clicked(this->*field,
                [this, app = app] { ShareImageUsingPackage(ShareController::FindShareApp(app)); });
    Clicked(shareDiploma_DefaultBtn, [this] { ShareImageUsingPackage(nullptr); });
    Clicked(shareDiploma_SaveBtn, [this] { SaveDiploma(); });
}

void CertificateScreenController::OnDestroy() {
    if (certificateScreenController == this) certificateScreenController = nullptr;
}

void CertificateScreenController::ActivateScreen(bool activate) {
    ScreenPanel::ActivateScreen(activate);
    if (!activate) return;
    engine::Store& store = engine::Engine::Get().store();
    // The key is written to the store at the first showing, so later openings, even by a new
    // instance, stay silent as long as the key remains.
    if (!store.HasKey(PlayerPrefsKeys::DIPLOMA_SCREEN_ALLREADY_SHOWN)) {
        store.SetInt(PlayerPrefsKeys::DIPLOMA_SCREEN_ALLREADY_SHOWN, 1);
        SoundsController::Play(SOUND_IDS::CERTIFICATE_AWARDED);
    }
    // Requested at each opening, not just the first, since the diploma depends on the login and
    // status of the moment. Without the layout the screen still opens.
    if (auto* screenShoot = TakeDiplomaScreenShoot::takeDiplomaScreenShoot)
        screenShoot->Activate(true);
    else
        spdlog::error("diploma picture not made: no screenshot layout");
    ShowVariant();
    SetUpShareButtons();
}

void CertificateScreenController::ShowVariant() {
    // Both looks go off before one goes on, so a login or logout since the last opening cannot
    // leave the two showing together.
    if (DilomaWithLogin) DilomaWithLogin->SetActive(false);
    if (DilomaNoLogin) DilomaNoLogin->SetActive(false);
    engine::SceneObject* shown = DiplomaVariant::PlayerLoggedIn() ? DilomaWithLogin : DilomaNoLogin;
    if (shown) shown->SetActive(true);
}

void CertificateScreenController::SetUpShareButtons() {
    for (const auto& [field, app] : targetButtons)
        if (engine::Button* button = this->*field)
            button->object().SetActive(ShareController::IsAppInstalled(app));
    if (shareDiploma_SaveBtn) shareDiploma_SaveBtn->object().SetActive(true);
    if (shareDiploma_DefaultBtn) shareDiploma_DefaultBtn->object().SetActive(true);
}

// Gate for both sharing and saving: it asks the screenshot layout itself instead of looking for a
// file, and a missing layout counts as not ready.
bool CertificateScreenController::DiplomaPictureReady() {
    auto* screenShoot = TakeDiplomaScreenShoot::takeDiplomaScreenShoot;
    if (screenShoot && screenShoot->pictureWritten()) return true;
    // An older picture may still be on the device: it is not this player's diploma of now.
    spdlog::error("diploma picture not handed to the host: it was not written");
    if (auto* bridge = CommunicationController::communicationController)
        bridge->ToastMessage(
            XmlParserController::ReturnLocalizedText(InterfaceText::DiplomaPictureFailed, true));
    return false;
}

void CertificateScreenController::ShareImageUsingPackage(
    const ShareController::externalShareApp* asignedExternalShareApp) {
    // The picture is checked before the bridge, so a failed picture is reported to the player,
    // while a missing bridge is just logged.
    if (!DiplomaPictureReady()) return;
    auto* bridge = CommunicationController::communicationController;
    if (!bridge) {
        spdlog::warn("diploma not shared: no host bridge");
        return;
    }
    bridge->ShareDiploma(TakeDiplomaScreenShoot::GenerateDiplomaTempImagePath(),
                         asignedExternalShareApp ? asignedExternalShareApp->packageName : "");
}

void CertificateScreenController::SaveDiploma() {
    if (!DiplomaPictureReady()) return;
    if (auto* bridge = CommunicationController::communicationController)
        bridge->SaveDiploma(TakeDiplomaScreenShoot::GenerateDiplomaTempImagePath());
    else
        spdlog::warn("diploma not saved: no host bridge");
}
