#pragma once

#include <string>

#include "platform/engine/Geometry.h"

namespace engine {
class Button;
}

// Small helpers: the connectivity test, the already-logged checks of the first-start funnel,
// and the disabled colour of a button.
class OtherUtils {
public:
    // Reachable through a local-area network or the carrier's data network, as the device reports.
    static bool IsOnline();

    // Each is true when its funnel key holds exactly 1.
    static bool IsLoadingScreenImpLogged();
    static bool IsContinueBtnImpLogged();
    static bool IsContinueBtnClickLogged();
    static bool IsBackgroundClickLogged();
    static bool IsContinueOrBgClickLogged();
    static bool IsInterstitialImpLogged();
    static bool IsInterstitialClickLogged();
    static bool IsBonusBtnClickLogged();
    static bool IsPlayBtnClickLogged();
    static bool IsShopBtnClickLogged();

    // A step of the first-start funnel: sent to analytics under its key's text, once per
    // installation and only in the first run; the key is stored as yes without a save.
    static void LogFunnelStep(const std::string& funnelKey);

    // Replaces only the disabled colour of the button's colour set.
    static void SetButtonDisabledColorState(engine::Button& button, engine::Color color);
};
