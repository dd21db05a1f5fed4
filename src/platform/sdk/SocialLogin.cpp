#include "platform/sdk/SocialLogin.h"

#include <stdexcept>

namespace engine {

SocialLogin* SocialLogin::current_ = nullptr;

SocialLogin::SocialLogin() {
    if (current_) throw std::logic_error("only one social-login service may run at a time");
    current_ = this;
}

SocialLogin::~SocialLogin() {
    current_ = nullptr;
}

SocialLogin* SocialLogin::Current() {
    return current_;
}

}  // namespace engine
