#pragma once

#include "shell/ScreenPanel.h"

namespace engine {
class Animator;
class Button;
class SceneObject;
}  // namespace engine

// One layout of the fun-fact screen: with the question's picture, or without.
class FunFactScreenChildController : public ScreenPanel {
public:
    // The child shown last.
    static FunFactScreenChildController* funFactScreenChildController;

    engine::SceneObject* dimBackground = nullptr;
    engine::SceneObject* funFactParrent = nullptr;
    engine::Animator* animator = nullptr;  // "funFactSwitcher" starts the exit animation
    engine::Button* continueBtn = nullptr;
    engine::Button* closeBtn = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void CallInterstitialForContinueBtn();
    void ContinueClicked();
    void ActivateBackgroundDim(bool activate);
    void ActivateFunFactParrent(bool activate);
    // Hides the two parts and rewinds the exit switch, ready to be shown.
    void PrepareToShow();
};
