/*
 * Carries a spin from its trigger to its payout. The hourly bonus, the collect button and a
 * watched video all end in ResetTheScreenState(true), which deals the rewards, starts the wheel
 * and times its braking. When the wheel rests it calls StaoJeTocak, which turns the rotation into
 * a field and opens the reward screen; that screen reports back through UserCollectedReward.
 * Between those two ends mozeDaIzadje is false, which blocks leaving, playing and a second spin.
 */
#include "economy/WheelOfFortuneScreenController.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "ads/VideoController.h"
#include "economy/LifeBonusController.h"
#include "economy/PodesavanjePoljaNaTocku.h"
#include "economy/SWheelButtonsWrapController.h"
#include "economy/SpeenRewardScreenController.h"
#include "economy/wheeloffortune.h"
#include "foundation/DateTimeUtils.h"
#include "foundation/Reach.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "questions/QuestionModel.h"
#include "questions/QuestionsController.h"
#include "quiz/QuestionScreenController.h"
#include "ui/Hint_Life_Skip_Controller.h"
#include "ui/SoundsController.h"

WheelOfFortuneScreenController* WheelOfFortuneScreenController::wheelOfFortuneScreenController = nullptr;

void WheelOfFortuneScreenController::Awake() {
    wheelOfFortuneScreenController = this;
    if (CloseXBtn) CloseXBtn->AddListener([this] { IzadjiIzEkrana(); });
    if (PlayQuizBtn) PlayQuizBtn->AddListener([this] { PlayQuiz(); });
}

void WheelOfFortuneScreenController::OnDestroy() {
    if (wheelOfFortuneScreenController == this) wheelOfFortuneScreenController = nullptr;
}

// fmod keeps the sign, so negative angles are lifted by a full turn: -30 becomes 330, and 330 / 45
// gives field 7. Fractions are dropped first, so 44.9 is still field 0. The final % 8 matters for
// a tiny negative angle, which float addition can round up to exactly 360: 360 / 45 is 8, wrapped
// to 0.
int WheelOfFortuneScreenController::FieldForRotation(float degrees) {
    float turn = std::fmod(degrees, 360.f);
    if (turn < 0) turn += 360;
    const int whole = static_cast<int>(turn);
    return whole / static_cast<int>(sectorDegrees) % 8;
}

// Both callers run this before they start the spin, so the bonus already counts as collected while
// the wheel turns.
void WheelOfFortuneScreenController::TakeTheBonus() {
    LifeBonusController::setBonusState(LifeBonusController::BonusState::BonusCollected);
    DateTimeUtils::StoreDateTimeInPlayerPrefs(LifeBonusController::LAST_COLLECTED_BOUNUS_TIME_PREFS_KEY,
                                              DateTimeUtils::Now());
}

void WheelOfFortuneScreenController::ActivateScreen(bool activate) {
    if (!activate) {
        ScreenPanel::ActivateScreen(false);
        return;
    }
    // Opening it again mid-spin would shuffle the fields under the turning wheel and drop its reward.
    if (shown() && spinning()) {
        spdlog::info("wheel of fortune: opened again while it spins; left as it is");
        return;
    }
    ScreenPanel::ActivateScreen(true);
    if (auto* videos = VideoController::videoController) videos->AreVideoAdsReady();  // asks the host
    // With the bonus already collected the wheel is shown at rest with its leave buttons; in any
    // other state the bonus is taken and the wheel starts by itself.
    if (LifeBonusController::getBonusState() == LifeBonusController::BonusState::BonusCollected) {
        ResetTheScreenState(false);
        return;
    }
    TakeTheBonus();
    ResetTheScreenState(true);
}

// Prepares the wheel for a spin, or just for showing when autoStartWheel is false. The rewards are
// dealt while the wheel is hidden, and the spin starts only after it is visible again.
void WheelOfFortuneScreenController::ResetTheScreenState(bool autoStartWheel) {
    // A video's spin can end after the player left: the wheel shows again to turn.
    if (!shown()) ScreenPanel::ActivateScreen(true);
    Reach("close all dialogs", ShellLinks::links.deactivateAllDialogs);
    if (pivotTocak) pivotTocak->SetActive(false);
    // Hiding the reward screen also stops its heart emitter.
    if (auto* reward = SpeenRewardScreenController::speenRewardScreenController) reward->Activate(false);

    if (RewardsList.size() < polja.size())
        spdlog::error("wheel of fortune: {} rewards for {} fields; the others keep theirs",
                      RewardsList.size(), polja.size());
    // RewardsList is shuffled in place, so the next call shuffles the result of this one. The
    // values stay the same and only their fields change.
    QuestionsController::randomizeList(RewardsList);
    for (size_t i = 0; i < polja.size() && i < RewardsList.size(); ++i)
        if (polja[i]) polja[i]->SetUpRewardForFiled(RewardsList[i]);

    // Showing the pivot runs wheeloffortune::OnEnable, which clears its motion flags. This has to
    // come before StartTheWheel, or it would wipe out the new spin.
    if (pivotTocak) pivotTocak->SetActive(true);  // resets the wheel's motion

    if (!autoStartWheel) {
        mozeDaIzadje = true;
        ShowLeaveButtons(true);
        return;
    }
    // From here spinning() is true, until UserCollectedReward sets the flag back.
    mozeDaIzadje = false;
    if (wheelOfFortune) wheelOfFortune->StartTheWheel();
    // A stop timer left from an earlier spin would brake this one too early.
    StopRoutine(stopRoutine_);
    stopRoutine_ = StartRoutine(StopAfterAWhile());
    ShowLeaveButtons(false);
}

// The wait is between 2 and 3 seconds. StopTheWheel does nothing until SpinUp has passed its own
// 0.1 second wait, so a much shorter time here could leave the wheel turning with no further stop
// to come.
engine::Routine WheelOfFortuneScreenController::StopAfterAWhile() {
    co_await engine::Wait::Seconds(engine::Engine::Get().random().Range(shortestStop, longestStop));
    if (wheelOfFortune) wheelOfFortune->StopTheWheel();
}

void WheelOfFortuneScreenController::ShowLeaveButtons(bool show) {
    if (CloseXBtn) CloseXBtn->object().SetActive(show);
    if (auto* bar = SWheelButtonsWrapController::sWheelButtonsWrapController) bar->Activate(show);
}

// Called by wheeloffortune::ComeToRest when braking ends.
void WheelOfFortuneScreenController::StaoJeTocak() {
    SoundsController::Play(SOUND_IDS::CERTIFICATE_AWARDED);
    auto* reward = SpeenRewardScreenController::speenRewardScreenController;
    if (!reward || !pivotTocak || polja.empty()) {
        spdlog::error("wheel of fortune: no reward screen or no fields; the spin pays nothing");
        // The player could not leave otherwise, since no reward screen will appear to unlock the
        // buttons.
        UserCollectedReward();
        return;
    }
    // A rotation of 100 degrees gives 100 / 45 = 2, so polja[2] pays.
    const size_t field = static_cast<size_t>(FieldForRotation(pivotTocak->rect().rotation));
    // A missing or null field pays 0 hearts. The reward screen still opens, and a tap closes it
    // without sending any.
    const int hearts = field < polja.size() && polja[field] ? polja[field]->NumOfBonusHearts() : 0;
    reward->SetupRewardScreen(hearts);
    reward->Activate(true);
}

// Ends the spin, either from the reward screen's CloseScreen or directly from StaoJeTocak when
// nothing can be paid.
void WheelOfFortuneScreenController::UserCollectedReward() {
    mozeDaIzadje = true;
    ShowLeaveButtons(true);
}

void WheelOfFortuneScreenController::IzadjiIzEkrana() {
    if (!mozeDaIzadje) return;
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    ActivateScreen(false);
    ReturnToOpenQuestion();
}

void WheelOfFortuneScreenController::ReturnToOpenQuestion() {
    QuestionScreenController* screen = QuestionScreenController::FindActiveQuestionScreenController();
    const QuestionModel* question = QuestionsController::currentQuestion;
    // Only an unanswered question on an active screen resumes; for anything else neither the clock
    // nor the dialog is touched.
    if (!screen || !question || question->Question_State() != QuestionState::QuestionUnanswered) return;
    if (Hint_Life_Skip_Controller::ReturnNumberOfLives() > 0)
        screen->startTimer(true);
    else
        Reach("out-of-lives dialog", ShellLinks::links.activateDialog,
              DialogMode::AndroidHintTestNotEnoughLives);
}

// The bonus state is left alone, so a spin earned with a video does not use up a waiting hourly
// bonus.
void WheelOfFortuneScreenController::RewardUserForWatchedVideo() {
    // A second report of one video must not restart a spin whose reward is still to come.
    if (spinning()) {
        spdlog::warn("wheel of fortune: a video's spin while the wheel spins; ignored");
        return;
    }
    ResetTheScreenState(true);
}

void WheelOfFortuneScreenController::CollectFreeLives() {
    // Only a waiting bonus is taken, and only once.
    if (spinning() ||
        LifeBonusController::getBonusState() != LifeBonusController::BonusState::BonusNotCollected) {
        spdlog::info("wheel of fortune: collect with no bonus waiting; ignored");
        return;
    }
    TakeTheBonus();
    ResetTheScreenState(true);
}

void WheelOfFortuneScreenController::PlayQuiz() {
    if (!mozeDaIzadje) return;
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    // Dialogs are closed before the lives are checked, because the out-of-lives dialog may be
    // opened just below and has to stay.
    Reach("close all dialogs", ShellLinks::links.deactivateAllDialogs);
    // Play is offered with lives only, as on the main menu.
    if (Hint_Life_Skip_Controller::ReturnNumberOfLives() > 0)
        QuestionsController::StartNewQuestion(false);
    else
        Reach("out-of-lives dialog", ShellLinks::links.activateDialog,
              DialogMode::AndroidHintTestNotEnoughLives);
    // Unlike IzadjiIzEkrana, this skips ReturnToOpenQuestion: a new question has been started, or
    // the dialog is already requested.
    ActivateScreen(false);
}

void WheelOfFortuneScreenController::PustiZvukOkidanje() {
    SoundsController::Play(SOUND_IDS::CARD_THROW);
}

void WheelOfFortuneScreenController::ZvukZaPokazivac() {
    SoundsController::Play(SOUND_IDS::HINT_GAIN);
}
