#pragma once

#include "ui/ScreenPanel.h"

namespace engine {
class Animator;
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine
class FunFactSubtitleWraperController;

// One layout of the fun-fact screen: with the question's picture large, or small. Fills itself
// from the current question each time it is shown.
class FunFactScreenChildController : public ScreenPanel {
public:
    // The child shown last.
    static FunFactScreenChildController* funFactScreenChildController;

    engine::Button* ContinueButton = nullptr;
    engine::Button* ShareButton = nullptr;
    engine::Button* CloseButton = nullptr;
    engine::SceneObject* dimBackground = nullptr;
    engine::SceneObject* funFactParrent = nullptr;
    engine::Image* funFactBackgroundImage = nullptr;
    FunFactSubtitleWraperController* funFactSubtitleWraperController = nullptr;
    engine::Text* TitleText = nullptr;
    engine::Image* TitleBackground = nullptr;
    engine::Text* FunFactText = nullptr;
    engine::Image* questionImage = nullptr;
    engine::Animator* animator = nullptr;  // "funFactSwitcher" true plays the exit

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void CallInterstitialForContinueBtn();
    void ContinueClicked();
    void ActivateBackgroundDim(bool activate);
    void ActivateFunFactParrent(bool activate);
    // Hides the two parts and rewinds the exit switch, ready to be shown.
    void PrepareToShow();

private:
    void FillTexts();
    void FillTitle();
    void FillSubtitle(bool answeredCorrectly);
    void FillPicture();
};
