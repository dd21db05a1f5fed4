#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "economy/LifeBonusController.h"
#include "economy/SWheelButtonsWrapController.h"
#include "economy/SpeenRewardScreenController.h"
#include "economy/WheelOfFortuneScreenController.h"
#include "foundation/DateTimeUtils.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "support/PlayedGame.h"

// The real game at its main menu, with a host that answers video checks as the test says; the
// wheel of fortune and its parts by their paths in the scene.
class WheelGame {
public:
    static constexpr const char* screen = "Overlays/WheelOfFortune";
    static constexpr const char* closeBtn = "Overlays/WheelOfFortune/Panel/CloseXBtn";
    static constexpr const char* bar = "Overlays/WheelOfFortune/Panel/ButtonBar";
    static constexpr const char* playBtn = "Overlays/WheelOfFortune/Panel/ButtonBar/PlayQuizBtn";
    static constexpr const char* collectBtn = "Overlays/WheelOfFortune/Panel/ButtonBar/CollectFreeLivesBtn";
    static constexpr const char* videoBtn = "Overlays/WheelOfFortune/Panel/ButtonBar/FreeSpinWatchVideoBtn";
    static constexpr const char* timerText = "Overlays/WheelOfFortune/Panel/ButtonBar/BonusTimerText";
    static constexpr const char* dimBtn = "Overlays/WheelOfFortune/SpeenReward/DimBackgroundBtn";
    static constexpr const char* rewardLabel = "Overlays/WheelOfFortune/SpeenReward/Middle/RewardLabel";
    static constexpr const char* headerCollect = "Screens/MainMenu/MainMenueHeader/CollectPart";
    static constexpr const char* headerTimer = "Screens/MainMenu/MainMenueHeader/TimerPart";
    static constexpr const char* headerLives = "Screens/MainMenu/MainMenueHeader/Lives/LivesNumber";

    explicit WheelGame(PlayedGame::Options options = {}) : played(std::move(options)) {
        engine::ProcessState::ResetAll();
        played.host.OnCall("CheckVideoAds", [this](ScriptedHost& h, const engine::HostArgs&) {
            h.Send("VideoAdsChecked", videoReady ? "true" : "false");
            return std::optional<engine::HostValue>{};
        });
        played.Start();
        played.ReachMainMenu();
        played.host.ClearCalls();
    }

    static WheelOfFortuneScreenController& Wheel() {
        return *WheelOfFortuneScreenController::wheelOfFortuneScreenController;
    }
    static SpeenRewardScreenController& Reward() {
        return *SpeenRewardScreenController::speenRewardScreenController;
    }
    bool Shown(const char* path) const { return played.game.Shown(path); }
    bool RewardShown() const { return Shown(dimBtn); }

    // Marks the bonus taken `ago` before now.
    static void TakeBonus(std::chrono::seconds ago) {
        LifeBonusController::setBonusState(LifeBonusController::BonusState::BonusCollected);
        DateTimeUtils::StoreDateTimeInPlayerPrefs(LifeBonusController::LAST_COLLECTED_BOUNUS_TIME_PREFS_KEY,
                                                  DateTimeUtils::Now() - ago);
    }
    static DateTime LastCollected() {
        return DateTimeUtils::GetDateTimeFromPlayerPrefs(
                   LifeBonusController::LAST_COLLECTED_BOUNUS_TIME_PREFS_KEY)
            .dateTime;
    }
    // Every field pays the same, so that the reward does not depend on where the wheel stops.
    static void EveryFieldPays(int hearts) { Wheel().RewardsList.assign(Wheel().polja.size(), hearts); }

    // Frames until the wheel has come to rest and shows its reward.
    bool RunUntilReward(double seconds = 8) {
        return played.RunUntil([this] { return RewardShown(); }, seconds);
    }
    // Taps the reward and steps until the wheel may be left, noting every text of the count.
    std::vector<std::string> CollectReward(double seconds = 6) {
        std::vector<std::string> counts{played.game.TextOf(rewardLabel)};
        played.game.Click(dimBtn);
        for (double t = 0; t < seconds && !Wheel().mozeDaIzadje; t += GameHarness::frameSeconds) {
            const std::string text = Reward().rewardLabel->text;
            if (text != counts.back()) counts.push_back(text);
            played.game.Frame();
        }
        return counts;
    }

    PlayedGame played;
    bool videoReady = false;
};
