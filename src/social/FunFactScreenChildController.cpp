/*
 * Fills one layout of the fun-fact screen from QuestionsController::currentQuestion each time it
 * is enabled, and handles its buttons. FunFactScreenController calls PrepareToShow first and
 * activates the layout after it; OnEnable then writes the title, subtitle, fact and picture.
 * Continue and Close both only ask for an interstitial. Moving on is the separate step
 * ContinueClicked, which picks the certificate screen, the out-of-lives dialog or the exit
 * animation, and FunFactScreenStateScript takes over when that animation ends.
 */
#include "social/FunFactScreenChildController.h"

#include <spdlog/spdlog.h>

#include "ads/InterstitialController.h"
#include "foundation/InterfaceText.h"
#include "foundation/Reach.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "questions/DownloadImagesController.h"
#include "questions/Language.h"
#include "questions/QuestionModel.h"
#include "questions/QuestionsController.h"
#include "questions/XmlParserController.h"
#include "quiz/UserInputBlockerController.h"
#include "social/FunFactScreenController.h"
#include "social/FunFactSubtitleWraperController.h"
#include "social/TakeFunFactScreenShot.h"
#include "ui/Hint_Life_Skip_Controller.h"
#include "ui/SoundsController.h"

FunFactScreenChildController* FunFactScreenChildController::funFactScreenChildController = nullptr;

namespace {

// The title and band of each finished outcome; an unanswered question leaves both as they were.
struct TitleOfOutcome {
    QuestionState state;
    int titleText;
    bool green;
};

constexpr TitleOfOutcome titles[] = {
    {QuestionState::QuestionAnswerd, InterfaceText::TitleCorrect, true},
    {QuestionState::QuestionAnswerdIncorectly, InterfaceText::TitleWrong, false},
    {QuestionState::QuestionSkiped, InterfaceText::TitleSkipped, false},
    {QuestionState::QuestionTimedOut, InterfaceText::TitleTimedOut, false},
};

// Runs the text through FixArabic when the selected language is "ARABIC" and returns it unchanged
// otherwise. FillSubtitle needs it for the correct answer, which does not come through
// ReturnLocalizedText.
std::string ShapedForLanguage(const std::string& text) {
    return Language::SELECTED_LANGUAGE() == "ARABIC" ? XmlParserController::FixArabic(text) : text;
}

}  // namespace

void FunFactScreenChildController::Start() {
    if (ContinueButton) ContinueButton->AddListener([this] { CallInterstitialForContinueBtn(); });
    if (CloseButton) CloseButton->AddListener([this] { CallInterstitialForContinueBtn(); });
    if (ShareButton)
        ShareButton->AddListener([] {
            // Looked up at the click rather than in Start, so the button works with whichever
            // picture maker is registered at that moment.
            if (auto* screenShot = TakeFunFactScreenShot::takeFunFactScreenShot)
                screenShot->Activate(true);
            else
                spdlog::warn("fun fact not shared: no picture maker");
        });
}

void FunFactScreenChildController::OnEnable() {
    // Registered before the question check, so the static names this layout even when there is
    // nothing to fill it with.
    funFactScreenChildController = this;
    // The fill methods for the texts dereference currentQuestion without a check of their own, so
    // this return has to stay ahead of them.
    if (!QuestionsController::currentQuestion) {
        spdlog::warn("fun fact shown without a current question: left as it was");
        return;
    }
    FillTexts();
    FillPicture();
}

void FunFactScreenChildController::OnDestroy() {
    // The other layout may have registered itself since; its pointer must survive the end of this
    // one.
    if (funFactScreenChildController == this) funFactScreenChildController = nullptr;
}

void FunFactScreenChildController::FillTexts() {
    FillTitle();
    // Only QuestionAnswerd counts as correct. A skipped, timed-out or wrong answer takes the other
    // branch and shows the player what the answer was.
    FillSubtitle(QuestionsController::currentQuestion->Question_State() == QuestionState::QuestionAnswerd);
    if (FunFactText) FunFactText->text = QuestionsController::currentQuestion->question_FunFactText;
}

void FunFactScreenChildController::FillTitle() {
    const QuestionState state = QuestionsController::currentQuestion->Question_State();
    for (const TitleOfOutcome& title : titles) {
        if (title.state != state) continue;
        if (TitleText) TitleText->text = XmlParserController::ReturnLocalizedText(title.titleText, true);
        // Both layouts take their colours from the screen controller. Without it the band keeps
        // its earlier colour, though the title text has already changed.
        if (const auto* screen = FunFactScreenController::funFactScreenController; screen && TitleBackground)
            TitleBackground->color =
                title.green ? screen->greenFunFactScreenTitleColor : screen->redFunFactScreenTitleColor;
        return;
    }
}

void FunFactScreenChildController::FillSubtitle(bool answeredCorrectly) {
    FunFactSubtitleWraperController* subtitle = funFactSubtitleWraperController;
    if (!subtitle) return;
    // The caption introduces the answer, so it is hidden when the label below holds praise
    // instead. For QuestionSkiped, answeredCorrectly is false: the caption shows and the label
    // gets the correct answer.
    if (subtitle->correctAnswerLabel) subtitle->correctAnswerLabel->object().SetActive(!answeredCorrectly);
    if (!subtitle->BravoCorrectAnswerLabel) return;
    subtitle->BravoCorrectAnswerLabel->text =
        answeredCorrectly ? XmlParserController::ReturnLocalizedText(InterfaceText::BravoCorrectAnswer, true)
                          : ShapedForLanguage(QuestionsController::ReturnCurrentQuestionCorrectAnswer());
}

void FunFactScreenChildController::FillPicture() {
    if (!questionImage) return;
    // Without a readable picture the frame stays empty, never showing the previous question's.
    questionImage->picture =
        QuestionsController::currentQuestion
            ? DownloadImagesController::GetQuestionSprite(*QuestionsController::currentQuestion)
            : nullptr;
}

void FunFactScreenChildController::PrepareToShow() {
    ActivateBackgroundDim(false);
    ActivateFunFactParrent(false);
    // ContinueClicked leaves this switch true; unless it is reset, the layout would come back with
    // its exit already requested.
    if (animator) animator->SetBool("funFactSwitcher", false);
}

void FunFactScreenChildController::CallInterstitialForContinueBtn() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    InterstitialController::ShowInterstitial(
        InterstitialController::InterstitialLocationType::FUN_FACT_CONTINUE);
}

void FunFactScreenChildController::ContinueClicked() {
    // Tested before the lives, so a player who has just achieved the diploma reaches the
    // certificate screen even with 0 lives left.
    if (QuestionsController::currentDiplomaState == QuestionsController::DiplomaState::Achieved) {
        Reach("certificate screen", ShellLinks::links.activateCertificateScreen);
        return;
    }
    if (Hint_Life_Skip_Controller::ReturnNumberOfLives() <= 0) {
        Reach("out-of-lives dialog", ShellLinks::links.activateDialog,
              DialogMode::AndroidHintTestNotEnoughLives);
        return;
    }
    // Input is blocked before the exit starts, so no further press lands while it plays.
    // FunFactScreenStateScript lifts the block when an "EntryAnim" ends.
    if (auto* blocker = UserInputBlockerController::userInputBlockerController)
        blocker->ActivateUserBlocker(true);
    if (animator) animator->SetBool("funFactSwitcher", true);
}

void FunFactScreenChildController::ActivateBackgroundDim(bool activate) {
    if (dimBackground) dimBackground->SetActive(activate);
}

void FunFactScreenChildController::ActivateFunFactParrent(bool activate) {
    if (funFactParrent) funFactParrent->SetActive(activate);
}
