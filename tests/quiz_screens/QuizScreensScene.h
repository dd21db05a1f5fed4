#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/media/AudioService.h"
#include "questions/QuestionModel.h"
#include "quiz/QuestionScreens.h"
#include "support/GameHarness.h"
#include "ui/AbstractDialog.h"
#include "ui/SOUND_IDS.h"

class QuestionsHeaderController;
class SoundsController;

class RecordingDeck;

namespace quiz_screens {

// A dialog of the test scene: shown or not, nothing more.
class TestDialog : public AbstractDialog {};

// What the card deck was asked for, with the state of the question at that moment.
struct FeedbackCall {
    bool activate = false;
    QuestionState state = QuestionState::QuestionUnanswered;
    int lives = 0;
    int correctCounter = 0;
    bool blockerShown = false;
};

// A main scene with the question area, the shell's screen, header and dialog controllers, the
// sounds (no sound device: a sound plays until it is stopped or cut) and a question bank built
// by the test. Paths are from the scene root: "Canvas/QuestionScreens/QuestionTrueFalse/...".
class QuizScreensScene : public ::testing::Test {
public:
    struct Options {
        std::string language = "ENGLISH";
        bool developerMode = false;
    };

    QuizScreensScene();
    ~QuizScreensScene() override;

    // Builds the scene; call after adding questions when a test needs a language or mode.
    void Build(Options options);
    void Build() { Build(Options{}); }

    // Adds a question to the bank and the end of the schedule.
    QuestionModel& AddImageQuestion(const std::string& key,
                                    const std::vector<std::pair<std::string, bool>>& answers);
    QuestionModel& AddTextQuestion(const std::string& key,
                                   const std::vector<std::pair<std::string, bool>>& answers);
    QuestionModel& AddTrueFalseQuestion(const std::string& key, bool answer);
    QuestionModel& AddTypeTextQuestion(const std::string& key, const std::string& answer);

    // Starts the question at the current position, as the play button does, and steps one frame:
    // the clock runs, the answer input is still rising from below the screen.
    void BeginQuestion();
    // BeginQuestion, then the frames until the answer input has risen into its place (about half a
    // second of the question's time), so that taps reach it.
    void StartQuestion();

    // The player's clicks and the clock.
    void Click(const std::string& path) { game.Click(path); }
    void Advance(double seconds) { game.Advance(seconds); }
    bool Shown(const std::string& path) const { return game.Shown(path); }
    std::string TextOf(const std::string& path) const { return game.TextOf(path); }

    // The path of a screen's part: "QuestionTrueFalse" + "/Input/Answers/True".
    static std::string ScreenPath(const std::string& screen, const std::string& part = "");
    // The answer slot showing a text on a multiple-choice screen ("Answer1".."Answer4"); empty when none.
    std::string AnswerSlotShowing(const std::string& screen, const std::string& answerText) const;

    int Lives() const;
    void SetLives(int lives);
    void SetHints(int hints);
    int StoredCounter(const std::string& key);
    bool SoundPlaying(SOUND_IDS id) const;
    // The effect heard last (effects cut each other off); empty when none plays.
    std::string LastEffect() const;

    QuestionsHeaderController& header() const;
    bool DialogShown(int dialogMode) const;

    GameHarness game;
    std::unique_ptr<engine::AudioService> audio;
    std::vector<FeedbackCall> feedback;  // what the deck was asked for, through `deck`
    RecordingDeck* deck = nullptr;
    bool videoReady = false;

private:
    QuestionModel& Add(std::unique_ptr<QuestionModel> question, QuestionType type);
};

}  // namespace quiz_screens
