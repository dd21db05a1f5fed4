#pragma once

#include <filesystem>
#include <string>

class QuestionModel;
namespace engine {
class Engine;
class Button;
}  // namespace engine

// A player that plays through the real screens: it presses continue on the loading screen and
// play on the main menu, answers questions by pressing their buttons and keys (right at a
// settable rate, now and then with a hint or a skip), continues from every fun fact, and stops
// after a number of questions. It can keep a screenshot of every screen it meets.
class AutoPlayer {
public:
    struct Options {
        int questions = 0;
        double correctRate = 0.7;
        double timeOutRate = 0;   // share of questions left to run out of time
        double skipRate = 0.05;   // share of questions skipped
        double hintRate = 0.07;   // share of questions that get a hint first
        std::filesystem::path screenshotDir;  // empty: none
    };

    AutoPlayer(engine::Engine& engine, Options options);

    // Acts on what the screen shows now; false once it has played its questions (or cannot go on).
    bool Act();
    int questionsPlayed() const { return played_; }

private:
    std::string ScreenOnTop() const;
    void KeepScreenshot(const std::string& screen);
    void Press(engine::Button& button);
    bool AnswerQuestion();

    engine::Engine& engine_;
    Options options_;
    int played_ = 0;
    int startAnswered_ = -1;
    double nextActionAt_ = 0;
    std::string lastScreen_;
    double screenSince_ = 0;
    int screenshots_ = 0;
    bool shotTaken_ = false;
    const QuestionModel* decided_ = nullptr;  // the question whose hint, skip or give-up was rolled
    const QuestionModel* givenUp_ = nullptr;  // the question left alone: typed, or let run out
};
