#pragma once

#include <cstdint>
#include <random>

namespace engine {

// Uniform random numbers; a seed makes a run repeatable.
class Random {
public:
    explicit Random(uint32_t seed) : generator_(seed) {}
    void Seed(uint32_t seed) { generator_.seed(seed); }
    // A float in [0, 1].
    float Value() { return std::uniform_real_distribution<float>(0.f, 1.f)(generator_); }
    // A float in [min, max].
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(generator_);
    }

private:
    std::mt19937 generator_;
};

}  // namespace engine
