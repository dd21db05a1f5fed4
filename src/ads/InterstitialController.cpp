/*
 * Carries one ad point at a time from its request to the action that follows the ad.
 * ShowInterstitial hands the point to the live controller, which keeps it as pending, covers the
 * screen when online and asks the host. The host's opened, closed and no-fill reports, or a timer
 * when they stay out, lead to ContinuePending, which runs the follow-up found in the locations
 * table. The pending point, adOpened_ and skipIntersttitialFinishedProcedure are shared by these
 * paths and decide whether a report still counts.
 */
#include "ads/InterstitialController.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>

#include "economy/AndroidHintTestNotEnoughLivesDialog.h"
#include "economy/CertificateHeaderController.h"
#include "economy/ShopHeaderController.h"
#include "foundation/CommunicationController.h"
#include "foundation/DateTimeUtils.h"
#include "foundation/OtherUtils.h"
#include "foundation/Reach.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/Store.h"
#include "questions/QuestionsController.h"
#include "social/FunFactScreenChildController.h"

InterstitialController* InterstitialController::interstitialController = nullptr;

namespace {

using Location = InterstitialController::InterstitialLocationType;

struct LocationEntry {
    Location location;
    const char* name;
    void (*continuation)();  // nullptr: nothing follows
};

// A named function rather than a lambda in the table, because Request also calls it directly when
// no ad is due.
void ContinueFunFact() {
    if (auto* child = FunFactScreenChildController::funFactScreenChildController)
        child->ContinueClicked();
    else
        spdlog::warn("fun-fact continue: no fun-fact screen");
}

// Every ad point, by its value, with what follows its ad.
const LocationEntry locations[] = {
    {Location::NOT_INITIALIZED, "NOT_INITIALIZED", nullptr},
    {Location::ENTRY_CONTINUE, "ENTRY_CONTINUE",
     [] { Reach("loading screen closed", ShellLinks::links.deactivateLoaderScreen); }},
    {Location::FUN_FACT_CONTINUE, "FUN_FACT_CONTINUE", ContinueFunFact},
    {Location::COLLECT_LIFE, "COLLECT_LIFE",
     [] { Reach("main-menu bonus collect", ShellLinks::links.collectMainMenuBonus); }},
    {Location::COLLECT_LIFE_SHOP, "COLLECT_LIFE_SHOP",
     [] {
         // The header is looked up when the ad is over, not when it was asked for, since the
         // screen may have gone in between; the bonus is then not collected and only a warning is
         // logged.
         if (auto* header = ShopHeaderController::shopHeaderController)
             header->CollectBonus();
         else
             spdlog::warn("shop bonus collect: no shop header");
     }},
    {Location::COLLE_LIFE_DIALOG_NOMORE_LIFE, "COLLE_LIFE_DIALOG_NOMORE_LIFE", nullptr},
    {Location::COLLECT_LIFE_CERTIFICATE, "COLLECT_LIFE_CERTIFICATE",
     [] {
         if (auto* header = CertificateHeaderController::certificateHeaderController)
             header->CollectBonus();
         else
             spdlog::warn("diploma bonus collect: no diploma header");
     }},
    {Location::ANDROID_HINT_TEST_COLLECT_LIFE_DIALOG_NOMORE_LIFE,
     "ANDROID_HINT_TEST_COLLECT_LIFE_DIALOG_NOMORE_LIFE",
     [] {
         if (auto* dialog = AndroidHintTestNotEnoughLivesDialog::androidHintTestNotEnoughLivesDialog)
             dialog->CollectBonus();
         else
             spdlog::warn("out-of-lives bonus collect: no out-of-lives dialog");
     }},
};

// The enum value is the index, so the rows must stay in enum order without gaps: COLLECT_LIFE is 3
// and must be the fourth row. There is no range check; the location must be one of the declared
// values.
const LocationEntry& Entry(Location location) {
    return locations[static_cast<int>(location)];
}

constexpr int32_t minimumTimeBetweenAdsMS = 60000;

}  // namespace

void InterstitialController::Awake() {
    interstitialController = this;
    minTimeBetweenAdsMS = minimumTimeBetweenAdsMS;
    // Backdated by the minimum gap, so the first fun fact does not wait when the gap in force is
    // 60 s. With a gap of 90 s the first ad is due 30 s after this.
    timeWhenLastInterstitialWasClosed =
        DateTimeUtils::Now() - std::chrono::milliseconds(minimumTimeBetweenAdsMS);
}

void InterstitialController::OnDestroy() {
    // Another controller may have registered itself already; its pointer must survive the end of
    // this one.
    if (interstitialController == this) interstitialController = nullptr;
}

void InterstitialController::ShowInterstitial(InterstitialLocationType location) {
    if (interstitialController) {
        interstitialController->Request(location);
        return;
    }
    spdlog::warn("no interstitial controller: {} goes on at once", Entry(location).name);
    InterstitialFinishedProcedure(location);
}

void InterstitialController::Request(InterstitialLocationType location) {
    // Checked before the pacing, so a repeated press neither counts as a fun-fact continue nor
    // restarts the timers.
    if (location == lastInterstitialLocationInvokeType) {
        spdlog::info("interstitial {} is still pending; the request is dropped", Entry(location).name);
        return;
    }
    if (location == InterstitialLocationType::FUN_FACT_CONTINUE && !IsFunFactAdDue()) {
        ContinueFunFact();
        return;
    }
    // From here on the point is pending. This is set before the host is asked, so that an answer
    // finds the point to continue.
    lastInterstitialLocationInvokeType = location;
    adOpened_ = false;
    if (neverClosedCheck_) StopRoutine(neverClosedCheck_);

    // A timeout of an earlier request may have left this set, and closed and no-fill reports would
    // then not continue the new point.
    skipIntersttitialFinishedProcedure = false;
    StopSafeSwitch();
    safeSwitch_ = StartRoutine(SafeSwitch());

    if (OtherUtils::IsOnline()) {
        ActivateBlackBackground(true);
        if (blackBackgroundHide_) StopRoutine(blackBackgroundHide_);
        blackBackgroundHide_ = StartRoutine(HideBlackBackground());
    }

    // Without a bridge nobody will answer, but the safe switch started above still continues the
    // point after its wait.
    if (auto* bridge = CommunicationController::communicationController)
        bridge->ShowInterstitial(HostText(location));
    else
        spdlog::warn("no host bridge to ask for interstitial {}", Entry(location).name);
}

// Works in one of two modes. By time, an ad is due once the gap since the last closed ad has
// passed. By count, every n-th continue gets one: with time 0 and number 3, the counts 3, 6 and 9
// do. Each call raises the count in both modes, so call it once per continue.
bool InterstitialController::IsFunFactAdDue() {
    const bool useNew = engine::Engine::Get().store().GetInt(
                            QuestionsController::USE_AFTER_BREAK_QUESTION_VALUES_KEY, 0) == 1;
    const int32_t time =
        useNew ? minTimeBetweenAds_AfterBreakQuestionMS : minTimeBetweenAds_BeforeBreakQuestionMS;
    const int32_t number = useNew ? questionNumberForShowingAd_AfterBreakQuestion
                                  : questionNumberForShowingAd_BeforeBreakQuestion;

    questionNumberForShowingAd = number;
    // The host's seconds become milliseconds in 64 bits, then are held between 60000 and
    // INT32_MAX: 45 s gives 60000, 120 s gives 120000, and 3000000 s would be 3000000000 and is
    // cut to 2147483647.
    const int64_t timeMS = static_cast<int64_t>(time) * 1000;
    minTimeBetweenAdsMS = timeMS < minimumTimeBetweenAdsMS
                              ? minimumTimeBetweenAdsMS
                              : static_cast<int32_t>(std::min<int64_t>(timeMS, INT32_MAX));
    // A number below 1 forces the time mode, which also keeps the modulo below from dividing by
    // zero.
    timeBetweenAdsActive = time > 0 || number < 1;
    ++countQuestionInterstitial;

    if (timeBetweenAdsActive)
        return DateTimeUtils::Now() - timeWhenLastInterstitialWasClosed >=
               std::chrono::milliseconds(minTimeBetweenAdsMS);

    auto* bridge = CommunicationController::communicationController;
    // A watched video excuses one continue in count mode, and the flag is used up. The count has
    // already moved on: with number 3, a video before the third continue puts the next ad at the
    // sixth.
    if (bridge && bridge->videoWatched) {
        bridge->videoWatched = false;
        return false;
    }
    return countQuestionInterstitial % questionNumberForShowingAd == 0;
}

void InterstitialController::InterstitialOpened() {
    ActivateBlackBackground(false);
    StopSafeSwitch();
    // An opening with no point pending, or after the point was given up on, must not arm the check
    // that runs when the focus returns.
    if (lastInterstitialLocationInvokeType != InterstitialLocationType::NOT_INITIALIZED &&
        !skipIntersttitialFinishedProcedure)
        adOpened_ = true;
}

void InterstitialController::InterstitialClosed() {
    // The point has already gone on without this report, so neither the closing time nor a newer
    // action may change.
    if (skipIntersttitialFinishedProcedure) return;
    timeWhenLastInterstitialWasClosed = DateTimeUtils::Now();
    ContinuePending();
}

// The cover and the timer go even when the report comes too late to continue anything. The closing
// time stays as it was, so an ad that never showed does not restart the gap.
void InterstitialController::InterstitialNoFill() {
    ActivateBlackBackground(false);
    StopSafeSwitch();
    if (skipIntersttitialFinishedProcedure) return;
    ContinuePending();
}

void InterstitialController::ContinuePending() {
    adOpened_ = false;
    if (neverClosedCheck_) StopRoutine(neverClosedCheck_);
    // Cleared first, so that a continuation asking for the same point again is not dropped.
    const InterstitialLocationType pending = lastInterstitialLocationInvokeType;
    lastInterstitialLocationInvokeType = InterstitialLocationType::NOT_INITIALIZED;
    if (pending != InterstitialLocationType::NOT_INITIALIZED) InterstitialFinishedProcedure(pending);
}

// Restarts the gap for an ad that is not a point of this controller; the pending point is left
// alone.
void InterstitialController::SetTimeWhenLastAdIsClosed() {
    timeWhenLastInterstitialWasClosed = DateTimeUtils::Now();
}

void InterstitialController::SetTimeBetweenAdsBeforeBreakQuestion(int32_t time) {
    minTimeBetweenAds_BeforeBreakQuestionMS = time;
}

void InterstitialController::SetQuestionNumberBeforeBreakQuestion(int32_t number) {
    questionNumberForShowingAd_BeforeBreakQuestion = number;
}

void InterstitialController::SetTimeBetweenAdsAfterBreakQuestion(int32_t time) {
    minTimeBetweenAds_AfterBreakQuestionMS = time;
}

void InterstitialController::SetQuestionNumberAfterBreakQuestion(int32_t number) {
    questionNumberForShowingAd_AfterBreakQuestion = number;
}

// Focus and pause reports both end in FocusReturned, which copes with getting both for one return.
void InterstitialController::OnApplicationFocus(bool focused) {
    if (focused) FocusReturned();
}

void InterstitialController::OnApplicationPause(bool paused) {
    if (!paused) FocusReturned();
}

// A host that showed an ad and never reports its end would leave the point pending for good.
void InterstitialController::FocusReturned() {
    if (!adOpened_) return;
    // A second return to the game starts the wait over, so no more than one check is running.
    if (neverClosedCheck_) StopRoutine(neverClosedCheck_);
    neverClosedCheck_ = StartRoutine(ContinueIfNeverClosed());
}

engine::Routine InterstitialController::ContinueIfNeverClosed() {
    co_await engine::Wait::Seconds(openedWithoutCloseTimeout);
    // This routine is the one the handle names; cleared here, ContinuePending does not try to stop
    // it while it runs.
    neverClosedCheck_ = {};
    if (!adOpened_) co_return;
    spdlog::warn("interstitial {} opened and never closed; it goes on",
                 Entry(lastInterstitialLocationInvokeType).name);
    // Set before the continuation, which may request a new ad; that request clears the flag again
    // for its own reports.
    skipIntersttitialFinishedProcedure = true;  // the late "closed" changes nothing
    ContinuePending();
}

void InterstitialController::StopSafeSwitch() {
    if (safeSwitch_) StopRoutine(safeSwitch_);
    safeSwitch_ = {};
}

// Treats a silent host as one without an ad. An opened or no-fill report stops this wait first.
engine::Routine InterstitialController::SafeSwitch() {
    co_await engine::Wait::Seconds(safeSwitchIntersttitalCorutineTime);
    InterstitialNoFill();
    skipIntersttitialFinishedProcedure = true;
}

engine::Routine InterstitialController::HideBlackBackground() {
    co_await engine::Wait::Seconds(blackBackgroundSeconds);
    // Cleared so that the next request does not stop a routine that has already ended.
    blackBackgroundHide_ = {};
    ActivateBlackBackground(false);
}

void InterstitialController::ActivateBlackBackground(bool activate) {
    if (blackBackgroundForPreInterstitialState) blackBackgroundForPreInterstitialState->SetActive(activate);
}

void InterstitialController::InterstitialFinishedProcedure(InterstitialLocationType location) {
    const LocationEntry& entry = Entry(location);
    if (entry.continuation)
        entry.continuation();
    else
        spdlog::info("interstitial point {} has no continuation here", entry.name);
}

std::string InterstitialController::HostText(InterstitialLocationType location) {
    std::string text = Entry(location).name;
    // The cast to unsigned char matters because tolower is undefined for negative char values.
    // FUN_FACT_CONTINUE becomes fun_fact_continue.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
