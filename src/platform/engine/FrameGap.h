#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// The time between two frames. Until the next frame is due, the main thread does the work that
// the network and other threads hand it (ended transfers, written files) as soon as it is ready,
// and sleeps while none is, so that such work goes at its own pace instead of a frame's.
class FrameGap {
public:
    using Clock = std::chrono::steady_clock;

    // Work for the main thread between frames; it returns whether it did any. The gap runs every
    // work again until none does.
    int AddWork(std::function<bool()> work);
    void RemoveWork(int id);

    // How the gap sleeps: `sleep` for at most the time given, ended early by `wake` (called from
    // any thread). Without one the gap sleeps on its own.
    void SetSleeper(std::function<void(Clock::duration)> sleep, std::function<void()> wake);
    void ClearSleeper();

    // From any thread: work is ready; a sleeping gap wakes, a busy one runs its work once more.
    void Wake();

    // Runs the work as it becomes ready until `due`, sleeping while none is.
    void RunUntil(Clock::time_point due);

private:
    struct Work {
        int id;
        std::function<bool()> call;
    };

    // Runs every work once; whether any did some.
    bool RunWork();

    std::vector<Work> work_;  // the main thread only
    int nextId_ = 1;
    std::mutex mutex_;
    std::condition_variable woken_;
    bool wakePending_ = false;
    std::function<void(Clock::duration)> sleep_;
    std::function<void()> wake_;
};

}  // namespace engine
