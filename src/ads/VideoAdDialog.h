#pragma once

#include "ui/AbstractDialog.h"

namespace engine {
class Button;
}

// Offers a video for a hint when none are left. The watch button can be pressed only while a
// video can be had, checked again every half second while the dialog shows.
class VideoAdDialog : public AbstractDialog {
public:
    static VideoAdDialog* videoAdDialog;

    engine::Button* WatchVideoAd = nullptr;
    engine::Button* CloseVideoAdDialog = nullptr;
    float videoCheckInterval = 0.5f;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void WatchVideo();
    void CloseDialog();

private:
    void SetWatchVideoState();
};
