/*
 * Retries the save at a fixed interval and turns changes in its result into notices. The first
 * check has no delay. told_ holds what the player last heard, so a lasting failure gives one toast
 * and not one every three seconds. The notice of a damaged store is tried on the same beat, apart
 * from the saving.
 */
#include "shell/StoreNoticeController.h"

#include "foundation/CommunicationController.h"
#include "foundation/InterfaceText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/Store.h"
#include "questions/XmlParserController.h"
#include "shell/DialogsController.h"
#include "shell/LoaderController.h"
#include "shell/MainMenueScreenController.h"

void StoreNoticeController::Start() {
    InvokeRepeating("CheckStore", 0, retrySeconds, [this] { CheckStore(); });
}

void StoreNoticeController::CheckStore() {
    engine::Store& store = engine::Engine::Get().store();
    const bool saved = store.Retry();
    if (!saved && !told_) {
        told_ = Tell(InterfaceText::ProgressNotSaved);
    } else if (saved && told_) {
        // A toast that could not go out leaves told_ as it was, here true, so the next check tries
        // again.
        told_ = !Tell(InterfaceText::ProgressSavedAgain);
    }
    if (!recoveryTold_ && !store.damagedCopy().empty()) TellRecovery();
}

void StoreNoticeController::TellRecovery() {
    auto* menu = MainMenueScreenController::mainMenueScreenController;
    auto* dialogs = DialogsController::dialogsController;
    // Returning here leaves recoveryTold_ false: the dialog is put off to a later check, not
    // dropped.
    if (!menu || !menu->object().activeInHierarchy() || LoaderController::LoadingScreenShown() || !dialogs ||
        dialogs->containerShown())
        return;
    dialogs->ActivateDialog(DialogsController::DialogMode::StoreRecovered);
    recoveryTold_ = true;
}

bool StoreNoticeController::Tell(int text) {
    auto* bridge = CommunicationController::communicationController;
    if (!bridge) return false;
    const std::string message = XmlParserController::ReturnLocalizedText(text, true);
    if (message.empty()) return false;
    bridge->ToastMessage(message);
    return true;
}
