#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "questions/QuestionState.h"

class QuestionModel;
namespace engine {
class Engine;
class Button;
}  // namespace engine

// A player that plays through the real screens: it presses continue on the loading screen and
// play on the main menu, answers questions by pressing their buttons and keys (right at a
// settable rate, now and then with a hint or a skip), continues from every fun fact, and stops
// after a number of questions. Out of lives it watches a video (or collects the waiting bonus);
// in an in-a-row dialog it takes the video offer at a settable rate. At the main menu it collects a
// waiting hourly bonus at a settable rate; on the wheel it waits for the spin and the hearts. It can keep a
// screenshot of every screen it meets.
class AutoPlayer {
public:
    struct Options {
        int questions = 0;
        double correctRate = 0.7;
        double timeOutRate = 0;        // share of questions left to run out of time
        double skipRate = 0.05;        // share of questions skipped
        double hintRate = 0.07;        // share of questions that get a hint first
        double streakVideoRate = 0.5;  // share of in-a-row dialogs whose video offer is taken
        double settingsRate =
            0;                   // share of main-menu visits that open the settings, and of those the credits
        double wheelRate = 0.3;  // share of visits to a waiting bonus that collect it
        std::filesystem::path screenshotDir{};  // empty: none
    };

    AutoPlayer(engine::Engine& engine, Options options);

    // Acts on what the screen shows now; false once it has played its questions (or cannot go on).
    bool Act();
    int questionsPlayed() const { return played_; }

    // The outcome chosen for a question, in the order played; a later choice for the same question
    // replaces the earlier one.
    struct Choice {
        const QuestionModel* question = nullptr;
        QuestionState outcome = QuestionState::QuestionUnanswered;
    };
    const std::vector<Choice>& choices() const { return choices_; }

private:
    std::string ScreenOnTop() const;
    void KeepScreenshot(const std::string& screen);
    // Whether the screen on top has stayed the same, for the same question, long enough to act on.
    bool Settled(const std::string& screen, double now);
    // Taps the button's middle; false when it is off the screen or under something else.
    bool Press(engine::Button& button);
    bool AnswerQuestion();
    // Out of lives: a video for lives, else the waiting bonus; false when neither is offered.
    bool GetLives();
    // An in-a-row dialog: the video offer at its rate, else the bottom button.
    void TakeStreakReward();
    // The wheel of fortune: waits for its spin, collects the hearts, and leaves when it may.
    void PlayWheel();
    void Chose(const QuestionModel* question, QuestionState outcome);

    engine::Engine& engine_;
    Options options_;
    int played_ = 0;
    int startAnswered_ = -1;
    double nextActionAt_ = 0;
    std::string lastScreen_;
    double screenSince_ = 0;
    int screenshots_ = 0;
    bool shotTaken_ = false;
    std::string settledScreen_;
    const QuestionModel* settledQuestion_ = nullptr;
    double settledSince_ = 0;
    std::vector<Choice> choices_;
    const QuestionModel* decided_ = nullptr;  // the question whose hint, skip or give-up was rolled
    const QuestionModel* givenUp_ = nullptr;  // the question left alone: typed, or let run out
    bool settingsRolled_ = false;             // this main-menu visit's look at the settings was decided
    bool wheelRolled_ = false;                // this main-menu visit's collect of the bonus was decided
    bool creditsRolled_ = false;              // this settings visit's look at the credits was decided
    bool streakRolled_ = false;               // the shown in-a-row dialog's offer was decided
    double outOfLivesSince_ = -1;             // when the out-of-lives dialog last offered nothing
    double streakVideoAt_ = -1;               // when its video was asked for; below 0: none
};
