#pragma once

#include <memory>

#include "questions/QuestionModel.h"
#include "questions/QuestionType.h"

// Puts a question into the bank and at the end of the schedule, its picture packed with the app.
QuestionModel& AddToBank(std::unique_ptr<QuestionModel> question, QuestionType type);

// Empties the bank and the quiz's process-wide state, so that a scene starts from nothing.
void ResetQuizState();
