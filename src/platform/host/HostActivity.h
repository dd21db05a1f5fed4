#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/HostValue.h"

namespace engine {

// The activity that runs the game: named calls from the game, and messages back to it.
// At most one exists at a time; the game reaches it through Current() at every call.
//
// A call is synchronous and returns the host's result, if the method has one; a call that fails
// throws HostCallError. Messages are queued by the host and handed to the game between frames,
// in the order sent.
class HostActivity {
public:
    struct Message {
        std::string name;
        std::string text;
    };

    HostActivity();
    virtual ~HostActivity();
    HostActivity(const HostActivity&) = delete;
    HostActivity& operator=(const HostActivity&) = delete;

    // The running activity, or nullptr when none runs.
    static HostActivity* Current();

    virtual std::optional<HostValue> Call(const std::string& method, const HostArgs& args) = 0;

    // Queues a message to the game.
    void SendMessage(std::string name, std::string text);
    // The messages queued so far, oldest first; later ones wait for the next take.
    std::vector<Message> TakeMessages();
    size_t pendingMessages() const { return messages_.size(); }

private:
    static HostActivity* current_;
    std::deque<Message> messages_;
};

}  // namespace engine
