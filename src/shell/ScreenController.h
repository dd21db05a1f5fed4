#pragma once

#include "platform/engine/Component.h"
#include "quiz/QuestionScreens.h"

// Switches the full screens of the main scene and the header that goes with each.
class ScreenController : public engine::Component {
public:
    static ScreenController* screenController;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ActivateMainScreen();
    void ActivateQuestionScreen(QuestionScreens::QuestionScreenMode questionMode, bool withCardAnimation);
    void ActivateShopScreen();
    void ActivateCertificateScreen();
    void ActivateDiplomaExplanationScreen();
    void ActivateUpdateScreen();
    void UserExitedFunFactScreen();

private:
    void deactivateAllScreens();
};
