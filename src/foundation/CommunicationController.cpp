/*
 * Links the game's life cycle with the host activity. Awake keeps the object alive across scenes
 * and installs two hooks: one reacts to loaded scenes, the other delivers queued host messages
 * before updates. Focus and pause events set the shared gameIsPaused flag and pass it on to the
 * question screens. Other parts of the game are reached through the links, and settings are kept
 * in the engine's store.
 */
#include "foundation/CommunicationController.h"

#include <spdlog/spdlog.h>

#include <exception>
#include <limits>

#include "foundation/DateTimeUtils.h"
#include "foundation/OtherUtils.h"
#include "foundation/PlayerPrefsKeys.h"
#include "foundation/Reach.h"
#include "foundation/SceneNames.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/Broadcast.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "platform/host/HostActivity.h"
#include "platform/store/Store.h"

const std::string CommunicationController::FIREBASE_HINT_TEST_PREFS_KEY = "FIREBASE_HINT_TEST_PREFS_KEY";
const std::string CommunicationController::MAIN_SCENE_PATH = SceneNames::mainScene;

CommunicationController* CommunicationController::communicationController = nullptr;
bool CommunicationController::isFristentryInapp = true;
bool CommunicationController::fakeFlashHidden = false;
bool CommunicationController::NarrowPhone = false;
bool CommunicationController::gameIsPaused = false;
bool CommunicationController::AppleSystemRate = false;
CommunicationController::A_B_TEST_SETUP_BONUS_LIVES CommunicationController::BonusLivesSetup =
    CommunicationController::A_B_TEST_SETUP_BONUS_LIVES::UNDEFINED;
int32_t CommunicationController::breakNumber = 0;
HostBridgeLinks CommunicationController::links;

// The instance pointer is not touched here; Awake sets it and OnDestroy clears it.
void CommunicationController::ResetStaticState() {
    isFristentryInapp = true;
    fakeFlashHidden = false;
    NarrowPhone = false;
    gameIsPaused = false;
    AppleSystemRate = false;
    BonusLivesSetup = A_B_TEST_SETUP_BONUS_LIVES::UNDEFINED;
    breakNumber = 0;
    links = {};
}

namespace {
// The constant exists for its initializer, which registers the reset during static initialization,
// before any bridge object is needed.
const bool resetRegistered = engine::ProcessState::AddReset(&CommunicationController::ResetStaticState);
}

namespace {
engine::Store& Prefs() {
    return engine::Engine::Get().store();
}
}  // namespace

void CommunicationController::Awake() {
    communicationController = this;
    engine::Engine& engine = object().engine();
    engine.scenes().KeepAlive(object());

    sceneHookToken_ = std::make_shared<int>(0);
    // The callback holds a raw this and may run after the bridge is gone, so it tests the token
    // before touching any member. The token is held weakly, because a shared copy inside the hook
    // would keep it from ever expiring.
    engine.scenes().AddSceneLoadedHook([this, token = std::weak_ptr<int>(sceneHookToken_)](int index) {
        if (!token.expired()) SceneLoaded(index);
    });
    isFristentryInapp = IsFirsEntryInApp();

    // The second function answers 0 while host messages are waiting and infinity when there are
    // none or no host activity is running.
    messageHook_ = engine.AddFrameHook(
        engine::FrameHook::BeforeUpdate, [this] { DeliverHostMessages(); },
        [] {
            const engine::HostActivity* host = engine::HostActivity::Current();
            return host && host->pendingMessages() > 0 ? 0.0 : std::numeric_limits<double>::infinity();
        });
}

void CommunicationController::Start() {
    gameIsPaused = false;
    const engine::Engine& engine = object().engine();
    // The casts keep the fraction: 2400 by 1080 gives 2.22 and counts as narrow, where
    // whole-number division would give 2 and fail the test. 1920 by 1080 gives 1.78 and does not
    // count, nor does a ratio of exactly 2.
    NarrowPhone = static_cast<float>(engine.screenHeight()) / static_cast<float>(engine.screenWidth()) > 2.0f;
}

void CommunicationController::OnDestroy() {
    // Dropping the only strong reference turns the scene hook into a no-op. The message hook also
    // captures this, but it can be removed, which the next line does.
    sceneHookToken_.reset();
    object().engine().RemoveFrameHook(messageHook_);
    if (communicationController == this) communicationController = nullptr;
}

void CommunicationController::DeliverHostMessages() {
    engine::HostActivity* host = engine::HostActivity::Current();
    if (!host) return;
    for (const auto& message : host->TakeMessages())
        engine::Engine::Guarded(message.name.c_str(), [&] { ReceiveMessage(message.name, message.text); });
}

bool CommunicationController::IsFirsEntryInApp() {
    if (Prefs().HasKey(PlayerPrefsKeys::NUMBER_OF_ENTRIES_IN_APP)) return false;
    SetFirstEntryInApp();
    return true;
}

void CommunicationController::SetFirstEntryInApp() {
    Prefs().SetInt(PlayerPrefsKeys::FIRST_ENTRY_IN_APP, 1);
    Prefs().Save();
}

// Only build indexes 0, the front scene, and 2, the main scene, matter here; other scenes pass
// without action.
void CommunicationController::SceneLoaded(int buildIndex) {
    if (buildIndex == 0)
        FrontHasStarted();
    else if (buildIndex == 2)
        MainSceneLoaded();
}

void CommunicationController::MainSceneLoaded() {
    // The flag is static, so later loads of the main scene skip the call. It is set after
    // CallHost, which throws on failure, so a failed call is tried again on the next load.
    if (!fakeFlashHidden) {
        CallHost("StopFakeFlash");
        fakeFlashHidden = true;
    }
    Reach("main scene loaded: videos checked", links.areVideoAdsReady);

    // A player who has never stored the setting gets the default of 1, so sound starts enabled.
    if (Prefs().GetInt(PlayerPrefsKeys::SETTINGS_SOUND_ENABLED, 1) > 0)
        SoundEnabled();
    else
        SoundDisabled();
}

// Losing focus counts as a pause. This and OnApplicationPause write the same flag, so whichever
// event comes last decides its value.
void CommunicationController::OnApplicationFocus(bool focused) {
    gameIsPaused = !focused;
    BroadcastPauseStatus();
}

void CommunicationController::OnApplicationPause(bool paused) {
    gameIsPaused = paused;
    BroadcastPauseStatus();
    // The rest is for resuming only. The churn check runs before the session time is overwritten
    // with the present moment.
    if (paused) return;
    Reach("resume: churn gift checked", links.checkIfChurnRewardShouldBeAdded);
    DateTimeUtils::StoreDateTimeInPlayerPrefs(PlayerPrefsKeys::ONE_SESSION, DateTimeUtils::Now());
}

// Tells the receivers under the question screens' tree the current pause state. Standard
// exceptions are logged and go no further, so on a resume OnApplicationPause still reaches its
// churn check and time stamp.
void CommunicationController::BroadcastPauseStatus() {
    try {
        engine::SceneObject* screens = Reach("GamePaused", ShellLinks::links.questionScreensTree);
        // There may be no question screens to tell, or their tree may already be destroyed.
        if (!screens || screens->destroyed()) return;
        // The value is copied once, so every receiver hears the same state even if one of them
        // changes the flag.
        const bool paused = gameIsPaused;
        engine::Broadcast<GamePausedReceiver>(*screens,
                                              [paused](GamePausedReceiver& r) { r.GamePaused(paused); });
    } catch (const std::exception& e) {
        spdlog::error("GamePaused({}) could not be delivered: {}", gameIsPaused, e.what());
    }
}

// Volume is 1 only when the caller asks for sound and the player's setting allows it; enabling
// with the setting off still gives 0. Without a linked setting, sound counts as allowed.
void CommunicationController::EnableSound(bool enable) {
    const bool soundSetting = links.isSoundEnabled ? links.isSoundEnabled() : true;
    Reach("EnableSound", links.setMasterVolume, enable && soundSetting ? 1.0f : 0.0f);
}

void CommunicationController::LogFTUInterstitialImp(const std::string&) {
    OtherUtils::LogFunnelStep(PlayerPrefsKeys::FTU1_STEP3_INTERSTITIAL_IMP);
}

void CommunicationController::LogFTUinterstitalClick(const std::string&) {
    OtherUtils::LogFunnelStep(PlayerPrefsKeys::FTU1_STEP3_INTERSTITIAL_CLICK);
}

// The first read turns UNDEFINED into SETUP_C and keeps it. A setup assigned before that is
// returned unchanged.
CommunicationController::A_B_TEST_SETUP_BONUS_LIVES CommunicationController::GetCurrentBonusLivesSetup() {
    if (BonusLivesSetup == A_B_TEST_SETUP_BONUS_LIVES::UNDEFINED)
        BonusLivesSetup = A_B_TEST_SETUP_BONUS_LIVES::SETUP_C;
    return BonusLivesSetup;
}

CommunicationController::FIREBASE_HINT_TEST CommunicationController::FirebaseHintTestGroup() {
    return FIREBASE_HINT_TEST::HINT_TEST_GROUP;
}

void CommunicationController::SetFirebaseHintTestGroup(FIREBASE_HINT_TEST group) {
    // Stored as a name, not a number; any value other than CONTROL_GROUP is written as
    // HINT_TEST_GROUP.
    Prefs().SetString(FIREBASE_HINT_TEST_PREFS_KEY,
                      group == FIREBASE_HINT_TEST::CONTROL_GROUP ? "CONTROL_GROUP" : "HINT_TEST_GROUP");
    Prefs().Save();
}
