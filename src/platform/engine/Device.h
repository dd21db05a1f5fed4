#pragma once

#include <memory>
#include <string>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// What the game asks of the device it runs on. Real on the desktop; tests steer their own.
class Device {
public:
    virtual ~Device() = default;
    virtual NetworkReachability internetReachability() const = 0;
    // The device's language as an English name: "English", "Russian", "Japanese", ...
    virtual std::string systemLanguage() const = 0;
    // Opens an http or https address in the device's browser; anything else is refused and logged.
    virtual void OpenURL(const std::string& url) = 0;

    // The device the game runs on: the desktop, or the browser's page in the browser build.
    static std::unique_ptr<Device> ThisPlatform();
};

}  // namespace engine
