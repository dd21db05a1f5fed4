#include "ads/VideoAdDialog.h"

#include "ads/VideoController.h"
#include "foundation/Reach.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/Button.h"

VideoAdDialog* VideoAdDialog::videoAdDialog = nullptr;

namespace {
constexpr const char* videoCheck = "VideoAdDialogCheck";
}

void VideoAdDialog::Awake() {
    videoAdDialog = this;
}

void VideoAdDialog::Start() {
    if (WatchVideoAd) WatchVideoAd->AddListener([this] { WatchVideo(); });
    if (CloseVideoAdDialog) CloseVideoAdDialog->AddListener([this] { CloseDialog(); });
}

void VideoAdDialog::OnEnable() {
    SetWatchVideoState();
    InvokeRepeating(videoCheck, videoCheckInterval, videoCheckInterval, [this] { SetWatchVideoState(); });
}

void VideoAdDialog::OnDisable() {
    CancelInvoke(videoCheck);
}

void VideoAdDialog::OnDestroy() {
    if (videoAdDialog == this) videoAdDialog = nullptr;
}

void VideoAdDialog::SetWatchVideoState() {
    auto* videos = VideoController::videoController;
    const bool ready = videos && videos->AreVideoAdsReady();
    if (WatchVideoAd) WatchVideoAd->SetInteractable(ready);
}

void VideoAdDialog::WatchVideo() {
    if (auto* videos = VideoController::videoController)
        videos->PlayVideoAds(VideoController::VideoLocationType::HINT_VIDEO);
    Reach("dialogs closed", ShellLinks::links.deactivateAllDialogs);
}

void VideoAdDialog::CloseDialog() {
    CloseAllWithClick();
}
