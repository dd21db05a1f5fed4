#pragma once

#include "platform/engine/Geometry.h"
#include "ui/ScreenPanel.h"

class FunFactScreenChildController;

// The screen after every question: the outcome, the correct answer, a fun fact and the picture.
class FunFactScreenController : public ScreenPanel {
public:
    static FunFactScreenController* funFactScreenController;

    FunFactScreenChildController* from_question_with_image = nullptr;
    FunFactScreenChildController* from_question_no_image = nullptr;
    engine::Color greenFunFactScreenTitleColor{};
    engine::Color redFunFactScreenTitleColor{};

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void ActivateScreen(bool activate) override;
};
