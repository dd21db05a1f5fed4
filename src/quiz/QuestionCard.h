#pragma once

#include "platform/engine/Geometry.h"

class QuestionInputDataCard;

// One place of the question card deck. Places keep their look; the cards move through them.
struct QuestionCard {
    QuestionInputDataCard* dataController = nullptr;  // the card standing here now
    float scaleFactor = 1;
    float yPosition = 0;
    engine::Color cardColor{};
};
