#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

class ScreenPanel;

// Shows exactly one of the four question screens, and holds their palette.
class QuestionScreens : public engine::Component {
public:
    enum class QuestionScreenMode {
        QuestionMultipleChoiseImageMode = 0,
        QuestionMultipleChoiseTextMode = 1,
        QuestionTrueFalseMode = 2,
        QuestionTypeTextMode = 3,
        QuestionAllScreensOffMode = 4,
    };

    static QuestionScreens* questionScreens;

    // The screens by mode: picture, text, true/false, type the answer.
    std::array<ScreenPanel*, 4> screens{};

    engine::Color FalseAnswerBtnColor{};
    engine::Color CorrectAnswerBtnColor{};
    engine::Color HintDisabledAnswerBtnColor{};
    engine::Color ActiveBtnTextColor{};
    engine::Color DisabledBtnTextColor{};
    engine::Color HintBtnDisabledColor{};
    engine::Color SettingsBackgroundMainColor{};
    engine::Color MainColor{};
    engine::Color QuestionCardUpperTextColor{};
    engine::Color QuestionCardMiddleTextColor{};
    engine::Color DontTakeOfferCollor{};

    void Awake() override;
    void OnDestroy() override;

    void ActivateScreenMode(QuestionScreenMode questionScreenMode, bool withCardAnimation);
    void deactivateAllQuestionScreens();
    // The first question screen that shows, in mode order; nullptr when none does.
    ScreenPanel* ShownScreen() const;
};
