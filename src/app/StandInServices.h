#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class DesktopSocialLogin;
class Engine;
class HouseAdNetwork;
}  // namespace engine

// The social login and the native-ad network that the desktop and the browser put where a phone
// has its SDKs, made from the host's settings and the content addresses. Create it after the
// engine's web requests and destroy it before them.
class StandInServices {
public:
    struct Settings {
        std::string loginUserId;
        std::string loginOutcome;
        double nativeAdFillRate = 1;
        int nativeAdFailedLoads = 0;
        uint32_t seed = 0;
    };

    StandInServices(engine::Engine& engine, const Settings& settings);
    ~StandInServices();
    StandInServices(const StandInServices&) = delete;
    StandInServices& operator=(const StandInServices&) = delete;

private:
    std::unique_ptr<engine::DesktopSocialLogin> socialLogin_;
    std::unique_ptr<engine::HouseAdNetwork> nativeAds_;
};
