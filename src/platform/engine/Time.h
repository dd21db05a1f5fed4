#pragma once

namespace engine {

// The game clock and the unscaled clock, advanced by Engine::Step.
class Time {
public:
    static constexpr double fixedDeltaTime = 0.02;

    double time() const { return time_; }
    double deltaTime() const { return deltaTime_; }
    double unscaledTime() const { return unscaledTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double timeScale() const { return timeScale_; }
    void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
    double fixedTime() const { return fixedTime_; }
    unsigned long long frameCount() const { return frameCount_; }
    // Seconds since the engine started, unscaled, as the realtime clock.
    double realtimeSinceStartup() const { return unscaledTime_; }

private:
    friend class Engine;

    double time_ = 0;
    double deltaTime_ = 0;
    double unscaledTime_ = 0;
    double unscaledDeltaTime_ = 0;
    double timeScale_ = 1;
    double fixedTime_ = 0;
    unsigned long long frameCount_ = 0;
};

}  // namespace engine
