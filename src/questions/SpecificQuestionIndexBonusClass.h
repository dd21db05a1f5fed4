#pragma once

#include <cstdint>

// A milestone of the series: reached when this many questions are finished, worth these lives.
struct SpecificQuestionIndexBonusClass {
    int32_t questionIndex = 0;
    int32_t numOfHeartsForReward = 0;

    bool operator==(const SpecificQuestionIndexBonusClass&) const = default;
};
