/*
 * Chooses what follows an answered question and animates the notice area. ActivateBounusScreen
 * either hands over to a dialog or the fun fact, or starts a routine that shows the background and
 * then sets animActive. From then on Update grows the area each frame until it reaches its final
 * height. DeactivateBonusScreen can break in at any point and collapses the area again.
 */
#include "economy/BonusOnFinishedQuestion.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "economy/BonusSpecificQuestion.h"
#include "foundation/Reach.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "questions/QuestionsController.h"
#include "social/FunFactScreenController.h"

void BonusOnFinishedQuestion::Awake() {
    if (!rt) rt = &object().rect();
}

void BonusOnFinishedQuestion::Start() {
    // Start can run twice, from the engine and from ActivateBounusScreen. The flag keeps the later
    // run from taking the colour after its alpha has been set to 0.
    if (whiteBackground && !colorTaken_) {
        whiteBackgroundColor = whiteBackground->color;
        colorTaken_ = true;
    }
}

void BonusOnFinishedQuestion::HideNotices() {
    if (bonusSpecificQuestion) bonusSpecificQuestion->object().SetActive(false);
    if (bonusLifeNotifController) bonusLifeNotifController->SetActive(false);
}

void BonusOnFinishedQuestion::ActivateBounusScreen() {
    HideNotices();
    // A milestone takes precedence over the in-a-row dialogs, and those over the fun fact, so one
    // question leads to one of them at most.
    if (!QuestionsController::SpecificQuestionNumBonusLivesAchieved()) {
        if (QuestionsController::AnswersInRowOneBonusLifeAchived()) {
            Reach("three in a row dialog", ShellLinks::links.activateDialog,
                  DialogMode::AndroidHintTest3inRowDialog);
        } else if (QuestionsController::AnswersInRowTwoBonusLivesAchived()) {
            Reach("five in a row dialog", ShellLinks::links.activateDialog,
                  DialogMode::AndroidHintTest5inRowDialog);
        } else if (auto* funFact = FunFactScreenController::funFactScreenController) {
            funFact->ActivateScreen(true);
        } else {
            spdlog::warn("no fun fact screen to follow the question");
        }
        return;
    }
    // The colour is taken before the first frame if the step comes first.
    Start();
    // Height and alpha are reset before the object is activated, so it does not appear with the
    // size left by an earlier showing.
    lerpRectHeight = 0;
    if (whiteBackground) whiteBackground->color = whiteBackgroundColor.WithAlpha(0);
    if (rt) rt->sizeDelta.y = 0;
    object().SetActive(true);
    StartRoutine(ShowMilestoneNotice());
}

// The background gets its colour after 0.3 s; after 0.6 s in all, the growth begins and the notice
// is enabled, which starts its payment through OnEnable.
engine::Routine BonusOnFinishedQuestion::ShowMilestoneNotice() {
    co_await engine::Wait::Seconds(0.3);
    if (whiteBackground) {
        whiteBackground->color = whiteBackgroundColor;
        whiteBackground->object().SetActive(true);
    }
    co_await engine::Wait::Seconds(0.3);
    currentTime = 0;
    animActive = true;
    if (bonusSpecificQuestion) bonusSpecificQuestion->object().SetActive(true);
}

void BonusOnFinishedQuestion::Update() {
    if (!animActive) return;
    currentTime += static_cast<float>(engine::Engine::Get().time().deltaTime()) / timeToMove;
    // Clamped, so a long frame cannot overshoot: 0.3 s into a timeToMove of 0.6 s gives half of
    // 1200, which is 600.
    lerpRectHeight = finalRectHeight * std::clamp(currentTime, 0.f, 1.f);
    // The last unit is skipped: with a final height of 1200, reaching 1199 sets the full height
    // and ends the motion.
    if (lerpRectHeight < finalRectHeight - 1) {
        if (rt) rt->sizeDelta.y = lerpRectHeight;
        return;
    }
    if (rt) rt->sizeDelta.y = finalRectHeight;
    animActive = false;
}

void BonusOnFinishedQuestion::DeactivateBonusScreen() {
    // A routine still waiting would otherwise show the background and the notice again after the
    // close.
    StopAllRoutines();
    animActive = false;
    if (rt) rt->sizeDelta.y = 0;
    if (whiteBackground) whiteBackground->object().SetActive(false);
    HideNotices();
}
