#pragma once

namespace engine {
class SceneObject;
}
class QuestionScreens;
class QuestionsHeaderController;
class ResumeQuestionScreenController;
class UserInputBlockerController;
class WrongAnswerDialog;

// The question area of the main scene. Each builder makes its objects under `parent`, with their
// artwork and animations, and wires every field of their controllers.

// The switch with the four question screens (picture, text, true/false, type the answer), each
// with its answer input and help bar. Built hidden.
QuestionScreens& BuildQuestionScreens(engine::SceneObject& parent);
// The header over a question: back, lives, the timer and the shop; a jump button in developer mode.
// Built hidden.
QuestionsHeaderController& BuildQuestionsHeader(engine::SceneObject& parent);
// The screen over a paused question. Built hidden.
ResumeQuestionScreenController& BuildResumeQuestionScreen(engine::SceneObject& parent);
// The full-screen layer that swallows touches during the answer feedback. Built hidden.
UserInputBlockerController& BuildUserInputBlocker(engine::SceneObject& parent);
// The dialog that names how a question ended. Built hidden.
WrongAnswerDialog& BuildWrongAnswerDialog(engine::SceneObject& parent);
