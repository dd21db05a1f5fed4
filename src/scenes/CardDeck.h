#pragma once

namespace engine {
class SceneObject;
}
class QuestionInputDataController;

// The question card deck over the question screens: three white cards standing in the space
// between the header and the answer input, each with a plain face and a picture face, the answer
// feedback on both, and the throw-off and picture reveal animations. Built hidden; build it after
// the question screens so that it draws over them.
QuestionInputDataController& BuildCardDeck(engine::SceneObject& parent);
