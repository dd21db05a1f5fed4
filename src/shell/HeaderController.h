#pragma once

#include "platform/engine/Component.h"

class AbstractHeaderController;

// Shows one of the three headers, or none.
class HeaderController : public engine::Component {
public:
    enum class HeaderMode { QuestionHeader = 0, ShopHeader = 1, CertificateHeader = 2, NoHeader = 3 };

    static HeaderController* headerController;

    AbstractHeaderController* questionsHeader = nullptr;
    AbstractHeaderController* shopHeader = nullptr;
    AbstractHeaderController* certificateHeader = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void ActivateHeaderMode(HeaderMode headerType);
};
