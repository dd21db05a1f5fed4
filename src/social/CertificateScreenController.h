#pragma once

#include "ui/ScreenPanel.h"

// The diploma of a player who finished the series.
class CertificateScreenController : public ScreenPanel {
public:
    static CertificateScreenController* certificateScreenController;

    void Awake() override;
    void OnDestroy() override;
};
