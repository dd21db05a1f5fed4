#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Text;
}

// The fun-fact screen's subtitle: a caption before the correct answer, and the answer itself
// (or a word of praise after a right answer).
class FunFactSubtitleWraperController : public engine::Component {
public:
    engine::Text* correctAnswerLabel = nullptr;
    engine::Text* BravoCorrectAnswerLabel = nullptr;
};
