#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/media/AudioService.h"
#include "questions/QuestionModel.h"
#include "support/GameHarness.h"

class QuestionInputDataCard;
class QuestionInputDataController;

namespace quiz_deck {

// A main scene with the question screens, the card deck over them, the fun fact screen, the
// header, the input blocker and the screen controller, and a question bank built by the test.
// Paths are from the scene root: "Canvas/CardDeck/Card2/NoImage/Number".
class DeckScene : public ::testing::Test {
public:
    DeckScene();
    ~DeckScene() override;

    // Questions are added to the bank and the end of the schedule; ids name packed pictures.
    QuestionModel& AddTextQuestion(const std::string& id, const std::string& text);
    QuestionModel& AddImageQuestion(const std::string& id, const std::string& text);

    void Build();
    // Starts the question at the current position, as the play button does.
    void StartQuestion();
    // Answers the shown multiple-choice question correctly, or skips it.
    void Answer(bool correctly);
    // Lets the answer feedback play out.
    void FinishFeedback();
    // Presses continue on the fun fact screen and lets it leave.
    void ContinueFromFunFact();

    void Advance(double seconds) { game.Advance(seconds); }
    bool Shown(const std::string& path) const { return game.Shown(path); }
    std::string TextOf(const std::string& path) const { return game.TextOf(path); }

    QuestionInputDataController& deck() const;
    // The card standing in a place (0 back .. 2 front).
    QuestionInputDataCard& CardAt(int place) const;
    // The path of the face a card shows ("Canvas/CardDeck/Card1/WithImage").
    std::string ShownFacePath(int place) const;
    bool FunFactShown() const;
    bool FeedbackShownOnFront() const;

    GameHarness game;
    std::unique_ptr<engine::AudioService> audio;

private:
    QuestionModel& Add(std::unique_ptr<QuestionModel> question, QuestionType type);
    std::string shownScreen_;
};

}  // namespace quiz_deck
