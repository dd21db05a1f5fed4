/*
 * Answers small questions about the device and the store, and records the steps of the first-start
 * funnel. The Is...Logged checks and LogFunnelStep meet in the store: LogFunnelStep writes 1 under
 * a step's key, and the checks read that key back through Logged.
 */
#include "foundation/OtherUtils.h"

#include <string>

#include "foundation/CommunicationController.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Button.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/store/Store.h"

namespace {
// A key that was never written reads as 0 and so counts as not logged; so does a value such as 2.
bool Logged(const std::string& key) {
    return engine::Engine::Get().store().GetInt(key, 0) == 1;
}
}  // namespace

// Carrier data counts as online too. This reads the reported state only and sends no request.
bool OtherUtils::IsOnline() {
    return engine::Engine::Get().device().internetReachability() != engine::NetworkReachability::NotReachable;
}

bool OtherUtils::IsLoadingScreenImpLogged() {
    return Logged(PlayerPrefsKeys::FTU1_STEP1_LOADING_SCREEN_IMP);
}
bool OtherUtils::IsContinueBtnImpLogged() {
    return Logged(PlayerPrefsKeys::FTU1_STEP1_CONTINUE_BTN_IMP);
}
bool OtherUtils::IsContinueBtnClickLogged() {
    return Logged(PlayerPrefsKeys::FTU1_STEP2_LOADING_CONTINUE_BTN_CLICK);
}
bool OtherUtils::IsBackgroundClickLogged() {
    return Logged(PlayerPrefsKeys::FTU1_STEP2_LOADING_BACKGROUND_CLICK);
}
bool OtherUtils::IsContinueOrBgClickLogged() {
    return Logged(PlayerPrefsKeys::FTU1_STEP2_CON_OR_BG_CLICK);
}
bool OtherUtils::IsInterstitialImpLogged() {
    return Logged(PlayerPrefsKeys::FTU1_STEP3_INTERSTITIAL_IMP);
}
bool OtherUtils::IsInterstitialClickLogged() {
    return Logged(PlayerPrefsKeys::FTU1_STEP3_INTERSTITIAL_CLICK);
}
bool OtherUtils::IsBonusBtnClickLogged() {
    return Logged(PlayerPrefsKeys::FTU1_STEP4_BONUS_BTN_CLICK);
}
bool OtherUtils::IsPlayBtnClickLogged() {
    return Logged(PlayerPrefsKeys::FTU1_STEP4_PLAY_BTN_CLICK);
}
bool OtherUtils::IsShopBtnClickLogged() {
    return Logged(PlayerPrefsKeys::FTU1_STEP4_SHOP_BTN_CLICK);
}

// Outside the first run nothing is stored or sent. The key is written before the bridge is looked
// up, so a step reached while no bridge exists still counts as logged and is not sent on a later
// call.
void OtherUtils::LogFunnelStep(const std::string& funnelKey) {
    if (!CommunicationController::isFristentryInapp || Logged(funnelKey)) return;
    engine::Engine::Get().store().SetInt(funnelKey, 1);
    if (auto* bridge = CommunicationController::communicationController)
        bridge->LogEventUsingFirebase(funnelKey);
}

// Writes into the button's own colour set, leaving its other state colours as they are.
void OtherUtils::SetButtonDisabledColorState(engine::Button& button, engine::Color color) {
    button.colors.disabledColor = color;
}
