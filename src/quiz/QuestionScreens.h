#pragma once

#include <array>
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

class QuestionScreenController;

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

    // What the question card deck does for the question screens, set when the deck is assembled.
    // An unset link is logged and skipped.
    struct CardDeckLinks {
        std::function<void(bool withCardAnimation)> setInputQuestionData;
        std::function<void(bool activate)> activateScreen;
        std::function<void(bool activate)> activateCorrectFalseAnimScreen;
        std::function<void()> solvedQuestionAnimFinished;
    };
    static CardDeckLinks cardDeck;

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
