/*
 * Runs registered callbacks in the time before a frame is due and sleeps when they report nothing
 * done. RunUntil drains the work, then decides under the mutex whether to loop, return or sleep.
 * Wake sets its flag under the same mutex, so a signal that falls between the drain and that
 * decision is kept.
 */
#include "platform/engine/FrameGap.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"

namespace engine {

int FrameGap::AddWork(std::function<bool()> work) {
    work_.push_back({nextId_, std::move(work)});
    return nextId_++;
}

void FrameGap::RemoveWork(int id) {
    std::erase_if(work_, [id](const Work& w) { return w.id == id; });
}

void FrameGap::SetSleeper(std::function<void(Clock::duration)> sleep, std::function<void()> wake) {
    std::lock_guard lock(mutex_);
    sleep_ = std::move(sleep);
    wake_ = std::move(wake);
}

void FrameGap::ClearSleeper() {
    SetSleeper(nullptr, nullptr);
}

void FrameGap::Wake() {
    std::lock_guard lock(mutex_);
    wakePending_ = true;
    if (wake_) wake_();
    woken_.notify_all();
}

bool FrameGap::RunWork() {
    bool did = false;
    for (size_t i = 0; i < work_.size(); ++i) {
        auto call = work_[i].call;  // a work may remove itself
        Engine::Guarded("work between frames", [&] { did |= call(); });
    }
    return did;
}

void FrameGap::RunUntil(Clock::time_point due) {
    while (true) {
        // The clock is read after a pass, so the work gets one even when `due` has already gone
        // by.
        while (RunWork() && Clock::now() < due) {
        }
        std::unique_lock lock(mutex_);
        // Taken before the clock is checked: a pending wake earns another pass even past `due`.
        if (std::exchange(wakePending_, false)) continue;
        const Clock::time_point now = Clock::now();
        if (now >= due) return;
        // The sleeper counts in whole milliseconds; the last fraction is slept here.
        if (sleep_ && due - now >= std::chrono::milliseconds(1)) {
            // Copied so that the mutex is free during the sleep; Wake has to lock it to reach
            // wake_.
            const auto sleep = sleep_;
            lock.unlock();
            sleep(due - now);
        } else {
            woken_.wait_until(lock, due, [this] { return wakePending_; });
        }
    }
}

}  // namespace engine
