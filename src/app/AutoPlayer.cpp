#include "app/AutoPlayer.h"

#include <spdlog/spdlog.h>

#include <vector>

#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Screenshot.h"
#include "platform/store/Store.h"
#include "quiz/Hint_Skip_AskFriendController.h"
#include "quiz/QuestionScreenController.h"
#include "quiz/QuestionScreens.h"
#include "quiz/QuestionTypeTextController.h"
#include "questions/QuestionModel.h"
#include "questions/QuestionsController.h"
#include "ui/AbstractDialog.h"
#include "shell/DialogsController.h"
#include "shell/LoaderController.h"
#include "shell/MainMenueScreenController.h"
#include "ui/ScreenPanel.h"
#include "social/FunFactScreenChildController.h"
#include "social/FunFactScreenController.h"

namespace {

constexpr double secondsBetweenActions = 0.5;  // lets every animation play, as a player waits
constexpr double secondsBeforeScreenshot = 0.8;

bool Shows(const engine::Component* c) { return c && c->object().activeInHierarchy(); }

bool Usable(const engine::Button* button) { return button && button->interactable() && Shows(button); }

int Finished(const engine::Store& store) {
    using K = PlayerPrefsKeys;
    return store.GetInt(K::NUM_OF_CORRECTLY_ANSWERED_QUESTIONS) + store.GetInt(K::NUM_OF_INCORRECTLY_ANSWERED_QUESTIONS) +
           store.GetInt(K::NUM_OF_SKIPED_QUESTIONS) + store.GetInt(K::NUM_OF_TIMED_OUT_QUESTIONS);
}

void CollectAnswerButtons(engine::SceneObject& object, std::vector<engine::Button*>& right, std::vector<engine::Button*>& wrong) {
    std::vector<engine::Button*> buttons;
    object.GetComponentsInChildren(buttons);
    for (engine::Button* button : buttons) {
        if (!Usable(button)) continue;
        if (button->tag == "True") right.push_back(button);
        if (button->tag == "False") wrong.push_back(button);
    }
}

}  // namespace

AutoPlayer::AutoPlayer(engine::Engine& engine, Options options) : engine_(engine), options_(std::move(options)) {
    if (!options_.screenshotDir.empty()) std::filesystem::create_directories(options_.screenshotDir);
}

std::string AutoPlayer::ScreenOnTop() const {
    if (LoaderController::LoadingScreenShown()) return "loading";
    if (auto* dialogs = DialogsController::dialogsController; dialogs && dialogs->containerShown()) {
        for (const auto& [mode, dialog] : dialogs->dialogs)
            if (dialog && dialog->shown()) return dialog->object().name();
        return "dialog-layer";
    }
    if (Shows(FunFactScreenController::funFactScreenController)) return "fun-fact";
    if (auto* screens = QuestionScreens::questionScreens; screens && screens->ShownScreen())
        return screens->ShownScreen()->object().name();
    if (auto* menu = MainMenueScreenController::mainMenueScreenController; menu && menu->shown()) return "main-menu";
    return "other";
}

void AutoPlayer::KeepScreenshot(const std::string& screen) {
    char name[64];
    std::snprintf(name, sizeof name, "%02d-%s.png", ++screenshots_, screen.c_str());
    engine::Screenshot::SaveScreen(engine_, (options_.screenshotDir / name).string());
}

void AutoPlayer::Press(engine::Button& button) {
    engine::Rect r = button.object().WorldRect();
    engine_.input().Tap({r.x + r.width / 2, r.y + r.height / 2});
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
            return true;
        }
        for (char c : QuestionsController::ReturnCurrentQuestionCorrectAnswer())
            if (c != ' ' && c != '\'') engine_.input().Key(std::string(1, c));
        givenUp_ = QuestionsController::currentQuestion;  // typed once; the screen takes it from here
        return true;
    }
    std::vector<engine::Button*> rightButtons, wrongButtons;
    CollectAnswerButtons(screen->object(), rightButtons, wrongButtons);
    auto& pick = right || wrongButtons.empty() ? rightButtons : wrongButtons;
    if (pick.empty()) return false;
    Press(*pick[static_cast<size_t>(random.Range(0, static_cast<int>(pick.size())))]);
    return true;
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

    if (auto* dialogs = DialogsController::dialogsController; dialogs && dialogs->containerShown()) {
        // Out of lives the session ends; any other dialog the player leaves with the back key.
        if (dialogs->IsShown(DialogsController::DialogMode::AndroidHintTestNotEnoughLives)) {
            spdlog::info("out of lives after {} questions", played_);
            return false;
        }
        engine_.input().BackKey();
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
    if (question && question->Question_State() == QuestionState::QuestionUnanswered && question != givenUp_ && screens &&
        screens->ShownScreen()) {
        if (question != decided_) {
            // Once per question: a hint first, a skip, or a question left to run out, as a player in doubt would.
            decided_ = question;
            const double roll = engine_.random().Value();
            auto* help = Hint_Skip_AskFriendController::hint_Skip_AskFrinedController;
            if (roll < options_.timeOutRate) {
                givenUp_ = question;
                return true;
            }
            if (help && roll < options_.timeOutRate + options_.skipRate && Usable(help->skipBtn)) {
                Press(*help->skipBtn);
                return true;
            }
            if (help && roll < options_.timeOutRate + options_.skipRate + options_.hintRate && Usable(help->hintBtn)) {
                Press(*help->hintBtn);
                return true;
            }
        }
        AnswerQuestion();
        return true;
    }
    if (auto* menu = MainMenueScreenController::mainMenueScreenController; menu && menu->shown()) {
        if (played_ >= options_.questions) return !shotTaken_ && !options_.screenshotDir.empty();
        if (Usable(menu->PlayBtn)) Press(*menu->PlayBtn);
    }
    return true;
}
