/*
 * Keeps the one running activity in a static pointer and the messages to the game in a queue
 * without a lock, so sending and taking must not overlap.
 */
#include "platform/host/HostActivity.h"

#include <stdexcept>

namespace engine {

HostActivity* HostActivity::current_ = nullptr;

HostActivity::HostActivity() {
    // Throws before current_ changes, so the activity already running stays current.
    if (current_) throw std::logic_error("only one host activity may run at a time");
    current_ = this;
}

HostActivity::~HostActivity() {
    current_ = nullptr;
}

HostActivity* HostActivity::Current() {
    return current_;
}

void HostActivity::SendMessage(std::string name, std::string text) {
    messages_.push_back({std::move(name), std::move(text)});
}

std::vector<HostActivity::Message> HostActivity::TakeMessages() {
    std::vector<Message> taken(std::make_move_iterator(messages_.begin()),
                               std::make_move_iterator(messages_.end()));
    messages_.clear();
    return taken;
}

}  // namespace engine
