/*
 * Leaves the right button and the show, hide and start hooks empty, so of the overridden handlers
 * the left click alone acts on input.
 */
#pragma once

#include "ui/AbstractHeaderController.h"

// The credits screen's header: its left button goes back.
class CreditsHeaderController : public AbstractHeaderController {
public:
    static CreditsHeaderController* creditsHeaderController;

    void Awake() override;
    void OnDestroy() override;

    void LeftHeaderBtnClicked() override;
    void RightHeaderBtnClicked() override {}
    void ParrentClass_Start() override {}
    void HeaderShown() override {}
    void HeaderHidden() override {}
};
