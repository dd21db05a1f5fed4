/*
 * Runs the help buttons and routes their clicks to whichever question screen is in use. Start
 * wires the clicks; while the bar is enabled, SetHintBtnState chooses the look of the hint button
 * from the hint count and from whether a video is ready. A hint click either spends a hint and
 * passes through ApplyHint to the screen of the current question type, or opens the video offer
 * when none is left.
 */
#include "quiz/Hint_Skip_AskFriendController.h"

#include <spdlog/spdlog.h>

#include <string>

#include "foundation/CommunicationController.h"
#include "foundation/Reach.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/store/Store.h"
#include "questions/QuestionsController.h"
#include "quiz/QuestionMultipleChoiseImageController.h"
#include "quiz/QuestionMultipleChoiseTextController.h"
#include "quiz/QuestionScreens.h"
#include "quiz/QuestionTrueFalseController.h"
#include "quiz/QuestionTypeTextController.h"
#include "social/AskFriendImageGeneratorController.h"
#include "ui/SoundsController.h"

Hint_Skip_AskFriendController* Hint_Skip_AskFriendController::hint_Skip_AskFrinedController = nullptr;
namespace {

// InvokeRepeating and CancelInvoke must be given the same name, or the refresh would go on after
// the bar is disabled.
constexpr const char* kHintStateRefresh = "SetHintBtnState";

void Show(engine::SceneObject* object, bool show) {
    if (object) object->SetActive(show);
}

// For a component pointer the whole object it sits on is switched; a plain SceneObject pointer
// picks the overload above.
template <class T>
void Show(T* component, bool show) {
    if (component) component->object().SetActive(show);
}

bool VideoReady() {
    // The link may be unset, and calling an empty function would throw; unset counts as not ready.
    const auto& ready = CommunicationController::links.areVideoAdsReady;
    return ready && ready();
}

template <class Screen>
bool Shows(const Screen* screen) {
    return screen && screen->shown();
}

}  // namespace

void Hint_Skip_AskFriendController::Start() {
    if (hintBtn) hintBtn->AddListener([this] { HintBtnClicked(); });
    if (skipBtn) skipBtn->AddListener([this] { SkipBtnClicked(); });
    if (askFriendBtn) askFriendBtn->AddListener([this] { AskFriendBtnClicked(); });
    if (hintDisabled) {
        hintDisabled->AddListener([] { SoundsController::Play(SOUND_IDS::LOCKED_BUTTON_CLICK); });
        // The tint comes from QuestionScreens, so the image keeps its own colour if that doesn't
        // exist yet.
        if (auto* image = hintDisabled->object().GetComponent<engine::Image>();
            image && QuestionScreens::questionScreens)
            image->color = QuestionScreens::questionScreens->HintBtnDisabledColor;
    }
}

void Hint_Skip_AskFriendController::OnEnable() {
    hint_Skip_AskFrinedController = this;
    SetHintBtnState();
    // HintNumChanged reports only the count; a video becoming ready is noticed by this repeated
    // check.
    InvokeRepeating(kHintStateRefresh, 1, 1, [this] { SetHintBtnState(); });
}

void Hint_Skip_AskFriendController::OnDisable() {
    CancelInvoke(kHintStateRefresh);
}

void Hint_Skip_AskFriendController::OnDestroy() {
    if (hint_Skip_AskFrinedController == this) hint_Skip_AskFrinedController = nullptr;
}

void Hint_Skip_AskFriendController::Activate(bool activate) {
    object().SetActive(activate);
}

void Hint_Skip_AskFriendController::HintNumChanged() {
    SetHintBtnState();
}

void Hint_Skip_AskFriendController::SetHintBtnState() {
    const int32_t hints = Hint_Life_Skip_Controller::ReturnNumberOfHints();
    // Owned hints come before a video: with 3 hints the button shows "3" even if a video is ready.
    // The count and the icon are never shown together.
    if (hints > 0) {
        Show(hintDisabled, false);
        Show(hintBckgImage, true);
        Show(hintIcon, false);
        Show(numOfLeftHints, true);
        if (numOfLeftHints) numOfLeftHints->text = std::to_string(hints);
    } else if (VideoReady()) {
        Show(hintDisabled, false);
        Show(hintBckgImage, true);
        Show(numOfLeftHints, false);
        Show(hintIcon, true);
    } else {
        disableHintBtn();
    }
}

void Hint_Skip_AskFriendController::disableHintBtn() {
    // The count and the icon are left as they are; SetHintBtnState sets both again once a hint or
    // a video is available.
    Show(hintDisabled, true);
    Show(hintBckgImage, false);
}

void Hint_Skip_AskFriendController::HintBtnClicked() {
    SoundsController::Play(SOUND_IDS::HELP_CLICKED);
    // Without a hint the click ends at the offer: nothing is subtracted and ApplyHint isn't
    // called.
    if (Hint_Life_Skip_Controller::ReturnNumberOfHints() <= 0) {
        Reach("video offer dialog", ShellLinks::links.activateDialog, DialogMode::WatchVideoAdDialog);
        return;
    }
    {
        // Saved with the question's outcome.
        const engine::Store::SavesDeferred withTheOutcome(engine::Engine::Get().store());
        Hint_Life_Skip_Controller::ChangeNumberOfHints(-1);
    }
    ApplyHint();
}

// Static and free of the count, so it can be called without a bar and without spending a hint.
void Hint_Skip_AskFriendController::ApplyHint() {
    SoundsController::Play(SOUND_IDS::HINT_GAIN);
    switch (QuestionsController::currentQuestionType) {
        case QuestionType::QA_JSON:
            if (auto* screen = QuestionTypeTextController::questionTypeTextController) screen->ApplyHint();
            break;
        case QuestionType::guessThePicture_JSON:
            if (auto* screen = QuestionMultipleChoiseImageController::questionMultipleChoiseImageController)
                screen->ApplyHint();
            break;
        case QuestionType::withoutPicture_JSON:
            if (auto* screen = QuestionMultipleChoiseTextController::questionMultipleChoiseTextController)
                screen->ApplyHint();
            break;
        case QuestionType::trueFalse_JSON:
            break;
    }
}

void Hint_Skip_AskFriendController::SkipBtnClicked() {
    QuestionScreenController* inOrder[] = {
        QuestionTypeTextController::questionTypeTextController,
        QuestionTrueFalseController::questionTrueFalseController,
        QuestionMultipleChoiseImageController::questionMultipleChoiseImageController,
        QuestionMultipleChoiseTextController::questionMultipleChoiseTextController};
    // Goes by which screen is shown, not by the question type, and returns after the first, so one
    // click skips one question at most.
    for (QuestionScreenController* screen : inOrder)
        if (Shows(screen)) {
            screen->QuestionSkiped();
            return;
        }
}

void Hint_Skip_AskFriendController::AskFriendBtnClicked() {
    SoundsController::Play(SOUND_IDS::HELP_CLICKED);
    if (auto* maker = AskFriendImageGeneratorController::askFriendImageGeneratorController)
        maker->GenerateAskFriendImageForShare();
    else
        spdlog::warn("ask a friend: no picture maker");
}
