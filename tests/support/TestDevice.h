#pragma once

#include <string>
#include <vector>

#include "platform/engine/Device.h"

// A device whose network, language and opened pages a test sets and reads.
class TestDevice : public engine::Device {
public:
    engine::NetworkReachability reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    std::string language = "English";
    std::vector<std::string> openedUrls;

    engine::NetworkReachability internetReachability() const override { return reachability; }
    std::string systemLanguage() const override { return language; }
    void OpenURL(const std::string& url) override { openedUrls.push_back(url); }
};
