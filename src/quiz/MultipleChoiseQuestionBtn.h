#pragma once

namespace engine {
class Button;
class Text;
}  // namespace engine

// One answer slot of a multiple-choice screen.
struct MultipleChoiseQuestionBtn {
    // The answer button; its tag is "True" for the correct answer, "False" otherwise.
    engine::Button* RealAnswerBtn = nullptr;
    engine::Text* btnText = nullptr;
    // Laid over the answer once it can no longer be picked; a click only plays the locked sound.
    engine::Button* btnDisableSoundBtn = nullptr;
};
