#pragma once

#include <vector>

#include "ui/ScreenPanel.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine
class PodesavanjePoljaNaTocku;
class wheeloffortune;

// The wheel of fortune: the hourly free spin, spins earned with videos, and the reward of the
// field where the wheel comes to rest.
class WheelOfFortuneScreenController : public ScreenPanel {
public:
    static WheelOfFortuneScreenController* wheelOfFortuneScreenController;

    engine::Button* PlayQuizBtn = nullptr;
    engine::Button* CloseXBtn = nullptr;
    // The fields in the order of the 45-degree sectors of the wheel's rotation from 0 degrees on.
    std::vector<PodesavanjePoljaNaTocku*> polja;
    // The lives of the fields, one per field; shuffled before every spin.
    std::vector<int> RewardsList;
    wheeloffortune* wheelOfFortune = nullptr;
    // The player may leave the screen (not while the wheel turns or its reward flies).
    bool mozeDaIzadje = true;
    engine::SceneObject* pivotTocak = nullptr;  // the rotating part; its rotation decides the field

    static constexpr float sectorDegrees = 45;
    static constexpr float shortestStop = 2, longestStop = 3;  // s from the start to the braking

    void Awake() override;
    void OnDestroy() override;

    // Showing it spins at once when the hourly bonus waits, and takes the bonus.
    void ActivateScreen(bool activate) override;
    void ResetTheScreenState(bool autoStartWheel);
    void StaoJeTocak();
    void UserCollectedReward();
    void IzadjiIzEkrana();
    void RewardUserForWatchedVideo();
    // The bar's collect button: takes the hourly bonus and spins.
    void CollectFreeLives();
    void PlayQuiz();
    void PustiZvukOkidanje();
    void ZvukZaPokazivac();

    // Whether a spin is under way, from its start until its reward has arrived.
    bool spinning() const { return !mozeDaIzadje; }
    // The field of a rotation in degrees: its whole degrees over 45 sectors, any angle taken
    // modulo a full turn.
    static int FieldForRotation(float degrees);
    // Marks this hour's bonus taken, now.
    static void TakeTheBonus();

private:
    engine::Routine StopAfterAWhile();
    void ShowLeaveButtons(bool show);
    // A question left open under the wheel (opened from the out-of-lives dialog) plays on: its
    // clock runs again, or, still without lives, the out-of-lives dialog comes back.
    void ReturnToOpenQuestion();

    engine::RoutineId stopRoutine_ = 0;
};
