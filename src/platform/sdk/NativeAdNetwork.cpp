#include "platform/sdk/NativeAdNetwork.h"

#include <stdexcept>

namespace engine {

NativeAdNetwork* NativeAdNetwork::current_ = nullptr;

NativeAdNetwork::NativeAdNetwork() {
    if (current_) throw std::logic_error("only one native-ad network may run at a time");
    current_ = this;
}

NativeAdNetwork::~NativeAdNetwork() {
    current_ = nullptr;
}

NativeAdNetwork* NativeAdNetwork::Current() {
    return current_;
}

}  // namespace engine
