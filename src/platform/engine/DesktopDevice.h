#pragma once

#include "platform/engine/Device.h"

namespace engine {

// The Linux desktop as a device: reachability from the network interfaces, language from the
// locale, pages opened with the desktop's opener (no shell).
class DesktopDevice : public Device {
public:
    NetworkReachability internetReachability() const override;
    std::string systemLanguage() const override;
    void OpenURL(const std::string& url) override;
};

}  // namespace engine
