#include "app/AutoPlayer.h"

#include <spdlog/spdlog.h>

#include <vector>

#include "economy/AndroidHintTestDialog3InRow.h"
#include "economy/AndroidHintTestDialog5InRow.h"
#include "economy/AndroidHintTestNotEnoughLivesDialog.h"
#include "economy/SWheelButtonsWrapController.h"
#include "economy/SpeenRewardScreenController.h"
#include "economy/WheelOfFortuneScreenController.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Screenshot.h"
#include "platform/store/Store.h"
#include "questions/QuestionModel.h"
#include "questions/QuestionsController.h"
#include "quiz/Hint_Skip_AskFriendController.h"
#include "quiz/QuestionScreenController.h"
#include "quiz/QuestionScreens.h"
#include "quiz/QuestionTypeTextController.h"
#include "quiz/ResumeQuestionScreenController.h"
#include "shell/DialogsController.h"
#include "shell/LoaderController.h"
#include "shell/MainMenueHeaderController.h"
#include "shell/MainMenueScreenController.h"
#include "shell/NotificationPrePermissionDialog.h"
#include "shell/SettingsScreenController.h"
#include "social/CreditsScreenController.h"
#include "social/FunFactScreenChildController.h"
#include "social/FunFactScreenController.h"
#include "ui/AbstractDialog.h"
#include "ui/ScreenPanel.h"

namespace {

constexpr double secondsBetweenActions = 0.5;  // lets every animation play, as a player waits
constexpr double secondsBeforeScreenshot = 0.8;
constexpr double secondsToSettle = 0.6;  // a screen slides in and its card lands before it is played
constexpr double secondsForVideo = 15;   // a rewarded video the host plays ends within this
constexpr double secondsToWaitForLives =
    8;  // an out-of-lives dialog offering nothing for this long ends play

bool Shows(const engine::Component* c) {
    return c && c->object().activeInHierarchy();
}

bool Usable(const engine::Button* button) {
    return button && button->interactable() && Shows(button);
}

// The in-a-row dialog on top, if one is.
AndroidHintTestInRowDialog* ShownStreakDialog() {
    for (AndroidHintTestInRowDialog* dialog :
         {static_cast<AndroidHintTestInRowDialog*>(AndroidHintTestDialog3InRow::androidHintTestDialog3InRow),
          static_cast<AndroidHintTestInRowDialog*>(AndroidHintTestDialog5InRow::androidHintTestDialog5InRow)})
        if (dialog && dialog->shown()) return dialog;
    return nullptr;
}

int Finished(const engine::Store& store) {
    using K = PlayerPrefsKeys;
    return store.GetInt(K::NUM_OF_CORRECTLY_ANSWERED_QUESTIONS) +
           store.GetInt(K::NUM_OF_INCORRECTLY_ANSWERED_QUESTIONS) + store.GetInt(K::NUM_OF_SKIPED_QUESTIONS) +
           store.GetInt(K::NUM_OF_TIMED_OUT_QUESTIONS);
}

void CollectAnswerButtons(engine::SceneObject& object, std::vector<engine::Button*>& right,
                          std::vector<engine::Button*>& wrong) {
    std::vector<engine::Button*> buttons;
    object.GetComponentsInChildren(buttons);
    for (engine::Button* button : buttons) {
        if (!Usable(button)) continue;
        if (button->tag == "True") right.push_back(button);
        if (button->tag == "False") wrong.push_back(button);
    }
}

// The screen that shows a kind of question, in the order of QuestionScreens::screens.
QuestionScreenController* ScreenOfKind(QuestionType type) {
    auto* screens = QuestionScreens::questionScreens;
    if (!screens) return nullptr;
    switch (type) {
        case QuestionType::guessThePicture_JSON:
            return screens->screens[0];
        case QuestionType::withoutPicture_JSON:
            return screens->screens[1];
        case QuestionType::trueFalse_JSON:
            return screens->screens[2];
        case QuestionType::QA_JSON:
            return screens->screens[3];
    }
    return nullptr;
}

}  // namespace

AutoPlayer::AutoPlayer(engine::Engine& engine, Options options)
    : engine_(engine), options_(std::move(options)) {
    if (!options_.screenshotDir.empty()) std::filesystem::create_directories(options_.screenshotDir);
}

std::string AutoPlayer::ScreenOnTop() const {
    if (LoaderController::LoadingScreenShown()) return "loading";
    if (auto* dialogs = DialogsController::dialogsController; dialogs && dialogs->containerShown()) {
        for (const auto& [mode, dialog] : dialogs->dialogs)
            if (dialog && dialog->shown()) return dialog->object().name();
        return "dialog-layer";
    }
    if (Shows(WheelOfFortuneScreenController::wheelOfFortuneScreenController)) return "wheel";
    if (Shows(FunFactScreenController::funFactScreenController)) return "fun-fact";
    if (auto* screens = QuestionScreens::questionScreens; screens && screens->ShownScreen())
        return screens->ShownScreen()->object().name();
    if (auto* menu = MainMenueScreenController::mainMenueScreenController; menu && menu->shown())
        return "main-menu";
    return "other";
}

void AutoPlayer::KeepScreenshot(const std::string& screen) {
    char name[64];
    std::snprintf(name, sizeof name, "%02d-%s.png", ++screenshots_, screen.c_str());
    engine::Screenshot::SaveScreen(engine_, (options_.screenshotDir / name).string());
}

bool AutoPlayer::Press(engine::Button& button) {
    engine::Rect r = button.object().WorldRect();
    engine::Vec2 middle{r.x + r.width / 2, r.y + r.height / 2};
    engine::Graphic* hit = engine_.input().HitTest(middle);
    bool reached = false;
    for (const engine::SceneObject* o = hit ? &hit->object() : nullptr; o && !reached; o = o->parent())
        reached = o == &button.object();
    if (!reached) return false;
    engine_.input().Tap(middle);
    return true;
}

bool AutoPlayer::Settled(const std::string& screen, double now) {
    const QuestionModel* question = QuestionsController::currentQuestion;
    if (screen != settledScreen_ || question != settledQuestion_) {
        settledScreen_ = screen;
        settledQuestion_ = question;
        settledSince_ = now;
    }
    return now - settledSince_ >= secondsToSettle;
}

void AutoPlayer::Chose(const QuestionModel* question, QuestionState outcome) {
    if (!choices_.empty() && choices_.back().question == question)
        choices_.back().outcome = outcome;
    else
        choices_.push_back({question, outcome});
}

bool AutoPlayer::AnswerQuestion() {
    auto* screens = QuestionScreens::questionScreens;
    QuestionScreenController* screen = screens ? screens->ShownScreen() : nullptr;
    if (!screen) return false;
    engine::Random& random = engine_.random();
    bool right = random.Value() < options_.correctRate;
    if (screen == QuestionTypeTextController::questionTypeTextController) {
        // A player who does not know the word lets the time run out.
        if (!right) {
            givenUp_ = QuestionsController::currentQuestion;
            Chose(givenUp_, QuestionState::QuestionTimedOut);
            return true;
        }
        for (char c : QuestionsController::ReturnCurrentQuestionCorrectAnswer())
            if (c != ' ' && c != '\'') engine_.input().Key(std::string(1, c));
        givenUp_ = QuestionsController::currentQuestion;  // typed once; the screen takes it from here
        Chose(givenUp_, QuestionState::QuestionAnswerd);
        return true;
    }
    std::vector<engine::Button*> rightButtons, wrongButtons;
    CollectAnswerButtons(screen->object(), rightButtons, wrongButtons);
    const bool pickRight = right || wrongButtons.empty();
    auto& pick = pickRight ? rightButtons : wrongButtons;
    if (pick.empty()) return false;
    if (!Press(*pick[static_cast<size_t>(random.Range(0, static_cast<int>(pick.size())))])) return false;
    Chose(QuestionsController::currentQuestion,
          pickRight ? QuestionState::QuestionAnswerd : QuestionState::QuestionAnswerdIncorectly);
    return true;
}

bool AutoPlayer::GetLives() {
    auto* dialog = AndroidHintTestNotEnoughLivesDialog::androidHintTestNotEnoughLivesDialog;
    if (!dialog) return false;
    if (Usable(dialog->WatchVideoBtn)) return Press(*dialog->WatchVideoBtn);
    if (Usable(dialog->collectBonusBtn)) return Press(*dialog->collectBonusBtn);
    return false;
}

void AutoPlayer::TakeStreakReward() {
    AndroidHintTestInRowDialog* dialog = ShownStreakDialog();
    if (!dialog) return;
    const double now = engine_.time().time();
    if (!streakRolled_) {
        streakRolled_ = true;
        streakVideoAt_ = -1;
        if (Usable(dialog->WatchVideoAd) && engine_.random().Value() < options_.streakVideoRate &&
            Press(*dialog->WatchVideoAd)) {
            streakVideoAt_ = now;
            return;
        }
    }
    // A watched video starts the reward by itself; one not watched leaves the bottom button.
    if (streakVideoAt_ >= 0 && now - streakVideoAt_ < secondsForVideo) return;
    if (Usable(dialog->ContinueBtn)) Press(*dialog->ContinueBtn);
}

void AutoPlayer::PlayWheel() {
    auto* wheel = WheelOfFortuneScreenController::wheelOfFortuneScreenController;
    if (auto* reward = SpeenRewardScreenController::speenRewardScreenController;
        Shows(reward) && Usable(reward->dimBackgroundBtn)) {
        Press(*reward->dimBackgroundBtn);
        return;
    }
    if (wheel->spinning()) return;  // the wheel turns or its hearts fly
    // The hour may have come round while the wheel stood: its bar then offers the spin.
    if (auto* bar = SWheelButtonsWrapController::sWheelButtonsWrapController;
        bar && Usable(bar->CollectFreeLivesBtn) && Press(*bar->CollectFreeLivesBtn))
        return;
    if (played_ < options_.questions && Usable(wheel->PlayQuizBtn) && Press(*wheel->PlayQuizBtn)) return;
    if (Usable(wheel->CloseXBtn)) Press(*wheel->CloseXBtn);
}

bool AutoPlayer::Act() {
    const double now = engine_.time().time();
    if (!options_.screenshotDir.empty()) {
        std::string screen = ScreenOnTop();
        if (screen != lastScreen_) {
            lastScreen_ = screen;
            screenSince_ = now;
            shotTaken_ = false;
        } else if (!shotTaken_ && now - screenSince_ >= secondsBeforeScreenshot) {
            KeepScreenshot(screen);
            shotTaken_ = true;
        }
        if (!shotTaken_) return true;  // each screen is kept as the player meets it, before acting
    }
    if (!Settled(ScreenOnTop(), now)) return true;
    if (now < nextActionAt_) return true;
    nextActionAt_ = now + secondsBetweenActions;

    auto* loader = LoaderController::loaderController;
    if (LoaderController::LoadingScreenShown()) {
        if (loader && Usable(loader->continueBtn)) Press(*loader->continueBtn);
        return true;
    }
    engine::Store& store = engine_.store();
    if (startAnswered_ < 0) startAnswered_ = Finished(store);
    played_ = Finished(store) - startAnswered_;

    if (!ShownStreakDialog()) streakRolled_ = false;
    if (auto* dialogs = DialogsController::dialogsController; dialogs && dialogs->containerShown()) {
        if (dialogs->IsShown(DialogsController::DialogMode::AndroidHintTestNotEnoughLives)) {
            // The dialog offers its video once the host has answered a check, and stays up while a
            // video plays: the player waits a little before giving up.
            if (GetLives()) {
                outOfLivesSince_ = -1;
                return true;
            }
            if (outOfLivesSince_ < 0) outOfLivesSince_ = now;
            if (now - outOfLivesSince_ < secondsToWaitForLives) return true;
            spdlog::info("out of lives after {} questions, with no video or bonus to go on", played_);
            return false;
        }
        outOfLivesSince_ = -1;
        // An in-a-row dialog pays its reward and closes itself; any other dialog the player leaves
        // with the back key.
        if (ShownStreakDialog()) {
            TakeStreakReward();
            return true;
        }
        if (auto* notifs = NotificationPrePermissionDialog::notificationPrePermissionDialog;
            notifs && notifs->shown() && Usable(notifs->OKBtn)) {
            Press(*notifs->OKBtn);
            return true;
        }
        engine_.input().BackKey();
        return true;
    }
    if (Shows(WheelOfFortuneScreenController::wheelOfFortuneScreenController)) {
        PlayWheel();
        return true;
    }
    // A question shown again (after the out-of-lives dialog, say) waits behind the resume screen.
    if (auto* resume = ResumeQuestionScreenController::resumeQuestionScreenController;
        Shows(resume) && Usable(resume->ResumeButton)) {
        Press(*resume->ResumeButton);
        return true;
    }
    if (auto* child = FunFactScreenChildController::funFactScreenChildController;
        Shows(FunFactScreenController::funFactScreenController) && child && Usable(child->ContinueButton)) {
        if (played_ >= options_.questions) return false;
        Press(*child->ContinueButton);
        return true;
    }
    const QuestionModel* question = QuestionsController::currentQuestion;
    auto* screens = QuestionScreens::questionScreens;
    if (question && question->Question_State() == QuestionState::QuestionUnanswered && question != givenUp_ &&
        screens && screens->ShownScreen() &&
        screens->ShownScreen() == ScreenOfKind(question->question_Type)) {
        if (question != decided_) {
            // Once per question: a hint first, a skip, or a question left to run out, as a player in doubt
            // would.
            decided_ = question;
            const double roll = engine_.random().Value();
            auto* help = Hint_Skip_AskFriendController::hint_Skip_AskFrinedController;
            if (roll < options_.timeOutRate) {
                givenUp_ = question;
                Chose(question, QuestionState::QuestionTimedOut);
                return true;
            }
            if (help && roll < options_.timeOutRate + options_.skipRate && Usable(help->skipBtn) &&
                Press(*help->skipBtn)) {
                Chose(question, QuestionState::QuestionSkiped);
                return true;
            }
            if (help && roll < options_.timeOutRate + options_.skipRate + options_.hintRate &&
                Usable(help->hintBtn)) {
                Press(*help->hintBtn);
                return true;
            }
        }
        AnswerQuestion();
        return true;
    }
    // The credits and the settings are left with the back key; the credits are looked at now and then.
    if (CreditsScreenController::creditsScreenOpend) {
        engine_.input().BackKey();
        return true;
    }
    if (auto* settings = SettingsScreenController::settingsScreenController;
        settings && settings->object().activeInHierarchy()) {
        if (!creditsRolled_ && options_.settingsRate > 0 &&
            engine_.random().Value() < options_.settingsRate && settings->CreditsBtn &&
            Press(*settings->CreditsBtn)) {
            creditsRolled_ = true;
            return true;
        }
        engine_.input().BackKey();
        return true;
    }
    if (auto* menu = MainMenueScreenController::mainMenueScreenController; menu && menu->shown()) {
        if (played_ >= options_.questions) return !shotTaken_ && !options_.screenshotDir.empty();
        if (!settingsRolled_) {
            settingsRolled_ = true;
            creditsRolled_ = false;
            auto* header = MainMenueHeaderController::mainMenueHeaderController;
            if (options_.settingsRate > 0 && engine_.random().Value() < options_.settingsRate && header &&
                header->leftHeaderBtn && Press(*header->leftHeaderBtn))
                return true;
        }
        if (!wheelRolled_) {
            wheelRolled_ = true;
            auto* header = MainMenueHeaderController::mainMenueHeaderController;
            if (header && Usable(header->collectBonusBtn) && engine_.random().Value() < options_.wheelRate &&
                Press(*header->collectBonusBtn))
                return true;
        }
        if (Usable(menu->PlayBtn) && Press(*menu->PlayBtn)) settingsRolled_ = wheelRolled_ = false;
    }
    return true;
}
