#pragma once

#include <array>

#include "foundation/ShellModes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

class QuestionScreenController;

// Shows exactly one of the four question screens, and holds their palette.
class QuestionScreens : public engine::Component {
public:
    using QuestionScreenMode = ::QuestionScreenMode;

    static QuestionScreens* questionScreens;

    // The screens by mode: picture, text, true/false, type the answer.
    std::array<QuestionScreenController*, 4> screens{};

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

    // Hides the whole question area, then shows the card deck and the screen of a mode (none for
    // QuestionAllScreensOffMode).
    void ActivateScreenMode(QuestionScreenMode questionScreenMode, bool withCardAnimation);
    // Hides the four screens, the card deck, the fun fact screen and the resume screen.
    void deactivateAllQuestionScreens();
    // The first question screen that shows, in mode order; nullptr when none does.
    QuestionScreenController* ShownScreen() const;
};
