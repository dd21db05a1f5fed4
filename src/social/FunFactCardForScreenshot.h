#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The card drawn into the shared fun-fact picture.
class FunFactCardForScreenshot : public engine::Component {
public:
    engine::Text* funFactText = nullptr;
    engine::Text* correctAnswer = nullptr;
    engine::Image* questionImage = nullptr;
};
