#pragma once

// The outcome of a question, stored as its number.
enum class QuestionState {
    QuestionUnanswered = 0,
    QuestionAnswerd = 1,
    QuestionSkiped = 2,
    QuestionTimedOut = 3,
    QuestionAnswerdIncorectly = 4
};
