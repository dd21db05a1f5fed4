#include "ads/VideoAdDialog.h"

VideoAdDialog* VideoAdDialog::videoAdDialog = nullptr;

void VideoAdDialog::Awake() { videoAdDialog = this; }

void VideoAdDialog::OnDestroy() {
    if (videoAdDialog == this) videoAdDialog = nullptr;
}
