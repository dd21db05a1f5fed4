#pragma once

#include "platform/engine/Device.h"

namespace engine {

// The browser's page as a device: the language from navigator.language, pages opened in a new
// tab, and reachability from navigator.onLine and whether the content origin answers, as the
// page's host script keeps them.
class BrowserDevice : public Device {
public:
    NetworkReachability internetReachability() const override;
    std::string systemLanguage() const override;
    void OpenURL(const std::string& url) override;
};

}  // namespace engine
