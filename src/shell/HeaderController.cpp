/*
 * Publishes the live header switcher through a static pointer and swaps headers by hiding those
 * present, then showing the chosen one.
 */
#include "shell/HeaderController.h"

#include "ui/AbstractHeaderController.h"

HeaderController* HeaderController::headerController = nullptr;

void HeaderController::Awake() {
    headerController = this;
}

void HeaderController::OnDestroy() {
    if (headerController == this) headerController = nullptr;
}

void HeaderController::ActivateHeaderMode(HeaderMode headerType) {
    AbstractHeaderController* headers[] = {questionsHeader, shopHeader, certificateHeader};
    for (AbstractHeaderController* header : headers)
        if (header) header->Show(false);
    if (headerType == HeaderMode::NoHeader) return;
    // The enum value is the array index, so the array order must match HeaderMode, and NoHeader
    // must return before this lookup.
    if (AbstractHeaderController* header = headers[static_cast<int>(headerType)]) header->Show(true);
}
