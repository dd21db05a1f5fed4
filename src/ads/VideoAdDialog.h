#pragma once

#include "ui/AbstractDialog.h"

// Offers a video for a hint.
class VideoAdDialog : public AbstractDialog {
public:
    static VideoAdDialog* videoAdDialog;

    void Awake() override;
    void OnDestroy() override;
};
