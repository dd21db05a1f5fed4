#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

namespace engine {
class SceneObject;
}

// What the quiz rules and the lives and hints reach in the screens, dialogs and sounds of the game, as links set when those parts are assembled. A link that is
// not set is logged where it is needed and its step is skipped.
struct QuizEvents {
    enum class Dialog { NoInternetConnection, Permission3G };

    // ScreenController: ActivateMainScreen, ActivateCertificateScreen, and
    // ActivateQuestionScreen(mode, withCardAnimation) with a QuestionScreenMode number.
    static std::function<void()> activateMainScreen;
    static std::function<void()> activateCertificateScreen;
    static std::function<void(int32_t screenMode, bool withCardAnimation)> activateQuestionScreen;
    // DialogsController.ActivateDialog.
    static std::function<void(Dialog dialog)> activateDialog;
    // QuestionsHeaderController.SetInitialTimerValue.
    static std::function<void()> setInitialTimerValue;

    // The trees that hear the lives and hints notices: HeaderController.headerController's,
    // MainMenueScreenController.mainMenueScreenController's and QuestionScreens.questionScreens'
    // objects; nullptr while that controller does not exist.
    static std::function<engine::SceneObject*()> headerTree;
    static std::function<engine::SceneObject*()> mainMenuTree;
    static std::function<engine::SceneObject*()> questionScreensTree;

    // SoundsController.PlaySound with a SOUND_IDS number.
    static std::function<void(int32_t soundId)> playSound;

    // Calls a link, or logs that `what` was skipped.
    template <class... Args>
    static void Send(const char* what, const std::function<void(Args...)>& link,
                     std::type_identity_t<Args>... args) {
        if (link) link(args...);
        else LogSkipped(what);
    }
    // The link's answer, or `whenMissing` (logged).
    template <class Result, class... Args>
    static Result Ask(const char* what, const std::function<Result(Args...)>& link,
                      std::type_identity_t<Result> whenMissing, std::type_identity_t<Args>... args) {
        if (link) return link(args...);
        LogSkipped(what);
        return whenMissing;
    }

    // Unsets every link.
    static void Clear();

private:
    static void LogSkipped(const char* what);
};
