/*
 * Declares the waiting dialog with its limits, its scene links and the counts that are taken on
 * enabling and compared at each check.
 */
#pragma once

#include <cstdint>

#include "foundation/DateTimeUtils.h"
#include "ui/AbstractDialog.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// Waits for a few question pictures to arrive before play goes on.
class DownloadProgressDialog : public AbstractDialog {
public:
    static DownloadProgressDialog* downloadProgressDialog;

    // Counted from entryTime; once it is exceeded, play goes on with whatever has arrived.
    int32_t Dialog_maxWaitingTimeInMS = 15000;
    // New pictures that are enough to go on; lowered on enabling when fewer can still come.
    int32_t Dialog_maxNumOfImagesForDownload = 5;
    engine::Button* ExitBtn = nullptr;
    engine::Image* progressBarImage = nullptr;
    engine::Text* DownloadingProgress = nullptr;

    // The count at opening, from which new arrivals are measured.
    int32_t initialNumOfDownloadedImages = 0;
    int32_t totalNumOfDownloadedImages = 0;
    int32_t totalNumOfImages = 0;
    DateTime entryTime{};

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetProgressBar();
    void ExitClicked();

private:
    void GoOn();
};
