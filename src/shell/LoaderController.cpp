/*
 * Carries the player from a scene request to a playable main scene. ActivateScene stores the
 * target and opens the loader scene, whose start triggers LoadAppropriateLevel; once the question
 * file is settled, ContinueToMainScene parses it and LoadMainScene loads the stored target. The
 * first pass then waits for a click on continue or the background, while later passes close the
 * loader by themselves. The static flags outlive a single pass, and requestInProgress and
 * sceneLoading_ tell Update which part of the progress bar to drive.
 */
#include "shell/LoaderController.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "ads/InterstitialController.h"
#include "foundation/CommunicationController.h"
#include "foundation/InterfaceText.h"
#include "foundation/OtherUtils.h"
#include "foundation/PlayerPrefsKeys.h"
#include "foundation/SceneNames.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Button.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/store/Store.h"
#include "questions/DownloadImagesController.h"
#include "questions/QuestionsController.h"
#include "questions/XmlParserController.h"
#include "quiz/MilestoneTable.h"
#include "shell/MainMenueEntryAnimController.h"
#include "shell/RateDialog.h"
#include "shell/UserPermissions.h"
#include "ui/SoundsController.h"

LoaderController* LoaderController::loaderController = nullptr;
bool LoaderController::FirstEntryInMainScene = true;
bool LoaderController::appEntry = true;
int LoaderController::numOfEntries = 0;

namespace {
// Registering at static initialization lets a process-state reset bring the first-pass behaviour
// back; without it the flags would keep the values of the previous run.
const bool resetRegistered = engine::ProcessState::AddReset([] {
    LoaderController::FirstEntryInMainScene = true;
    LoaderController::appEntry = true;
    LoaderController::numOfEntries = 0;
});
}  // namespace

namespace Wait = engine::Wait;

void LoaderController::Awake() {
    loaderController = this;
}

void LoaderController::OnDestroy() {
    if (loaderController == this) loaderController = nullptr;
}

void LoaderController::Start() {
    if (continueBtn) continueBtn->AddListener([this] { ContinueBtnClicked(false); });
    if (backgroundUpperForClick) backgroundUpperForClick->AddListener([this] { ContinueBtnClicked(true); });
    if (bacgrounLowerForClick) bacgrounLowerForClick->AddListener([this] { ContinueBtnClicked(true); });
    if (userClickBlockerBtn) userClickBlockerBtn->AddListener([] {});
}

// Undoes what the previous pass left behind: ContinueBtnClicked disables the continue button, and
// LoadMainScene reveals the click areas. Those areas stay hidden until the scene is ready, so a
// click cannot close the loader early.
void LoaderController::OnEnable() {
    if (backgroundUpperForClick) backgroundUpperForClick->object().SetActive(false);
    if (bacgrounLowerForClick) bacgrounLowerForClick->object().SetActive(false);
    if (continueBtn) continueBtn->SetInteractable(true);

    if (QuizNameTextForLocalization)
        QuizNameTextForLocalization->text =
            XmlParserController::ReturnLocalizedText(InterfaceText::QuizName, true);
    if (ContinueTextForLocalization)
        ContinueTextForLocalization->text =
            XmlParserController::ReturnLocalizedText(InterfaceText::Continue, true);

    speedForSimulatingProgress = engine::Engine::Get().random().Range(0.5f, 0.75f);
    SetFill(0);
    if (preloader) preloader->SetActive(true);
    if (continueBtn) continueBtn->object().SetActive(false);
    sceneLoading_ = false;

    OtherUtils::LogFunnelStep(PlayerPrefsKeys::FTU1_STEP1_LOADING_SCREEN_IMP);
}

void LoaderController::Update() {
    if (!totalLoadingProgress) return;
    float& fill = totalLoadingProgress->fillAmount;
    if (requestInProgress) {
        // Moves the bar by a share of the remaining distance, so it slows as it nears the
        // request's part. With fill 0, target 0.3, a 0.02 s frame and speed 0.5, step is 0.01 and
        // fill becomes 0.003. Capping step at 1 keeps a long frame from overshooting the target.
        float step = std::min(
            1.f, static_cast<float>(engine::Engine::Get().time().deltaTime()) * speedForSimulatingProgress);
        fill += (FillAmountForSimulatingProgressOfRequest - fill) * step;
    } else if (sceneLoading_) {
        // Scene progress fills what the request left: with the default 0.3, progress 0.5 gives 0.3
        // + 0.7 * 0.5 = 0.65.
        fill = FillAmountForSimulatingProgressOfRequest +
               (1 - FillAmountForSimulatingProgressOfRequest) * engine::Engine::Get().scenes().progress();
    }
}

void LoaderController::SetFill(float fill) {
    if (totalLoadingProgress) totalLoadingProgress->fillAmount = fill;
}

bool LoaderController::LoadingScreenShown() {
    return loaderController && loaderController->object().activeInHierarchy();
}

// The path is kept because the loader scene comes first; LoadMainScene reads it after the question
// file has been dealt with.
void LoaderController::ActivateScene(const std::string& path) {
    scenePath = path;
    object().SetActive(true);
    engine::Engine::Get().scenes().LoadScene(SceneNames::loaderSceneIndex);
}

// Both the download and its timer end here, and the first to finish stops the other, so a pass
// gets here once. The cached question file must already be settled, since parsing comes first.
void LoaderController::ContinueToMainScene() {
    QuestionsController::ParseAllQuestionsFromJson();

    auto reachability = engine::Engine::Get().device().internetReachability();
    // Pictures are fetched over a local network, or over carrier data if the player has allowed
    // it. Otherwise the scene loads without starting the download.
    if (reachability == engine::NetworkReachability::ReachableViaLocalAreaNetwork ||
        (reachability == engine::NetworkReachability::ReachableViaCarrierDataNetwork &&
         UserPermissions::is3gPermissionGranted()))
        if (auto* downloader = DownloadImagesController::downloadImagesController)
            downloader->QuestionImagesStartDownload();

    FormSpecificQuestionsBonusArrayList();
    StartRoutine(LoadMainScene());
}

void LoaderController::FormSpecificQuestionsBonusArrayList() {
    MilestoneTable::FormSpecificQuestionsBonusArrayList();
}

engine::Routine LoaderController::LoadMainScene() {
    auto& scenes = engine::Engine::Get().scenes();
    // Set before the load begins so Update and InMotion follow it from the first frame, and
    // cleared before the bar is forced to 1, or Update would overwrite that value.
    sceneLoading_ = true;
    scenes.LoadSceneAsync(SceneNames::IndexOf(scenePath));
    co_await Wait::Until([&scenes] { return !scenes.loading(); });
    sceneLoading_ = false;
    SetFill(1);
    co_await Wait::Seconds(0.1);
    // The flag is consumed here, so later passes in the same process take the other branch and
    // need no click.
    if (FirstEntryInMainScene) {
        FirstEntryInMainScene = false;
        if (preloader) preloader->SetActive(false);
        if (continueBtn) continueBtn->object().SetActive(true);
        if (backgroundUpperForClick) backgroundUpperForClick->object().SetActive(true);
        if (bacgrounLowerForClick) bacgrounLowerForClick->object().SetActive(true);
        OtherUtils::LogFunnelStep(PlayerPrefsKeys::FTU1_STEP1_CONTINUE_BTN_IMP);
    } else {
        DaectivateLoaderScreen();
    }
}

// Looks for an exact match: with a list of 3 and 10, entry 3 gives true and entry 4 gives false.
bool LoaderController::CheckIfThisEntryShouldStartRate(int entryNum) {
    return std::find(std::begin(RateDialog::entriesForCallingRateDialog),
                     std::end(RateDialog::entriesForCallingRateDialog),
                     entryNum) != std::end(RateDialog::entriesForCallingRateDialog);
}

void LoaderController::ContinueBtnClicked(bool isBacgroundClicked) {
    OtherUtils::LogFunnelStep(isBacgroundClicked ? PlayerPrefsKeys::FTU1_STEP2_LOADING_BACKGROUND_CLICK
                                                 : PlayerPrefsKeys::FTU1_STEP2_LOADING_CONTINUE_BTN_CLICK);
    OtherUtils::LogFunnelStep(PlayerPrefsKeys::FTU1_STEP2_CON_OR_BG_CLICK);

    if (continueBtn) continueBtn->SetInteractable(false);
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);

    engine::Store& store = engine::Engine::Get().store();
    numOfEntries = store.GetInt(PlayerPrefsKeys::NUMBER_OF_ENTRIES_IN_APP, 0);
    // The last element serves as the largest, so the list must stay in ascending order.
    constexpr int entryCap = std::end(RateDialog::entriesForCallingRateDialog)[-1];
    // Counting stops one past the cap. With a cap of 10, a stored 10 becomes 11 and then stays
    // there, so the last listed entry matches once instead of on all later launches.
    if (numOfEntries <= entryCap) {
        ++numOfEntries;
        store.SetInt(PlayerPrefsKeys::NUMBER_OF_ENTRIES_IN_APP, numOfEntries);
        store.Save();
    }

    // On a listed entry the rate dialog takes the place of the interstitial, and the loader starts
    // closing before the dialog opens.
    if (CommunicationController::AppleSystemRate && CheckIfThisEntryShouldStartRate(numOfEntries)) {
        DaectivateLoaderScreen();
        if (CommunicationController::communicationController)
            CommunicationController::communicationController->OpenAppleSystemRateDialog();
        return;
    }
    InterstitialController::ShowInterstitial(
        InterstitialController::InterstitialLocationType::ENTRY_CONTINUE);
}

// The first call in a process plays the button animation if there is one, and hiding then waits
// for ContinueBtnAnimFinished to be called. Later calls go there directly because appEntry is
// cleared on both branches.
void LoaderController::DaectivateLoaderScreen() {
    if (appEntry && continueBtnAnimator) {
        continueBtnAnimator->SetEnabled(true);
    } else {
        ContinueBtnAnimFinished();
    }
    appEntry = false;
}

void LoaderController::ContinueBtnAnimFinished() {
    // The menu animation is switched on before the short wait, so it is already enabled when the
    // loader disappears.
    if (auto* entry = MainMenueEntryAnimController::mainMenueEntryAnimController) entry->ActivateEntryAnim();
    StartRoutine(HideLoaderAfterEntryAnimation());
}

engine::Routine LoaderController::HideLoaderAfterEntryAnimation() {
    co_await Wait::Seconds(0.1);
    object().SetActive(false);  // ends this routine once it has run to its end
    if (auto& churnCheck = CommunicationController::links.checkIfChurnRewardShouldBeAdded) churnCheck();
}
