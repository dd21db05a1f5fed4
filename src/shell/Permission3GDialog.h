#pragma once

#include <cstdint>
#include <string>

#include "ui/AbstractDialog.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// Asks before the question pictures are downloaded over mobile data, with the estimated size of
// what is left to download; leads on by itself once a local network is there.
class Permission3GDialog : public AbstractDialog {
public:
    static Permission3GDialog* permission3GDialog;

    // Estimated megabytes of one question picture.
    static constexpr double megabytesPerPicture = 0.2;

    engine::Text* dataSizeToDownload = nullptr;
    engine::Button* TurnWifiOn = nullptr;
    engine::Button* ExitBtn = nullptr;
    engine::Button* Allow3g = nullptr;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void CheckIfIsOnline();
    void GoToWifiSettings();
    void Allow3GPermission();
    void ExitClicked();

private:
    // The size line for `pictures` still to download.
    static std::string SizeLine(const std::string& approximately, int32_t pictures);

    std::string loacalizedTextApproximately;
};
