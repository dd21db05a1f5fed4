#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/media/Picture.h"
#include "platform/sdk/NativeAdNetwork.h"

namespace engine {

class Engine;
class PackedFiles;
struct WebResponse;

// The desktop's native-ad network: house ads for our studio's own games and apps, fetched over
// HTTP from an ad server (a JSON list and its pictures). Everything the server sends is checked
// before use: sizes, picture dimensions read from the header before decoding, text lengths and
// links; a malformed ad is skipped. A click opens the ad's http or https link through the device.
class HouseAdNetwork : public NativeAdNetwork {
public:
    struct Options {
        std::string listUrl{};       // the ad list; its pictures are named relative to it
        double fillRate = 1;         // share of loads that get an ad
        int failFirstLoads = 0;      // this many loads fail first, as a network without ads does
        uint32_t seed = 0;           // for the fill draws; 0: from the clock
        double timeoutSeconds = 10;  // each request, whole
    };

    // Bounds of what the server may send.
    static constexpr size_t maxListBytes = 64 * 1024;
    static constexpr size_t maxPictureBytes = 2 * 1024 * 1024;
    static constexpr int maxImageSide = 2048;
    static constexpr int maxIconSide = 512;
    static constexpr int maxMarkerSide = 256;
    static constexpr size_t maxAds = 50;
    static constexpr size_t maxHeadlineLength = 60;  // characters
    static constexpr size_t maxBodyLength = 200;
    static constexpr size_t maxCallToActionLength = 24;
    static constexpr size_t maxLinkLength = 2000;
    static constexpr int64_t maxValue = 1'000'000'000;

    // One ad of the list, as the server describes it.
    struct Entry {
        std::string headline;
        std::string body;
        std::string callToAction;
        std::string image;  // picture paths relative to the list
        std::string icon;   // may be empty: an ad without an icon
        std::string link;
        int64_t value = 0;  // what an impression pays
    };
    struct List {
        std::vector<Entry> ads;  // the well-formed ones, in the list's order
        std::string marker;      // the network's ad marker picture
    };

    HouseAdNetwork(Engine& engine, Options options);
    ~HouseAdNetwork() override;

    // The well-formed ads of a list; nothing when the list itself is not one (logged).
    static std::optional<List> ParseList(std::string_view json);
    // A picture of the server within its bounds, decoded; nullptr when not (logged).
    static PictureHandle CheckedPicture(const WebResponse& response, int maxSide, std::string_view what);

    void Initialize(std::function<void()> complete) override;
    void LoadAd(const std::string& adUnitId, Loaded loaded, Failed failed) override;

    int loadsStarted() const { return loadsStarted_; }
    // Impressions and clicks counted so far, over every ad.
    int impressions() const { return *impressions_; }
    int clicks() const { return *clicks_; }

private:
    struct Load;
    class Ad;

    // Calls back between frames, as the device's network does.
    void Later(std::function<void()> call);
    void RunPending();
    void Fetch(const std::shared_ptr<Load>& load, std::string url, int maxSide,
               std::function<void(PictureHandle)> then);
    void Deliver(const std::shared_ptr<Load>& load);
    std::string Resolve(const std::string& relative) const;

    Engine& engine_;
    Options options_;
    std::mt19937 random_;
    int loadsStarted_ = 0;
    size_t next_ = 0;  // the ad shown next, rotating over the list
    PictureHandle marker_;
    int hook_ = 0;
    std::vector<std::function<void()>> pending_;
    // Web answers that come after the network is gone find it expired.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::shared_ptr<int> impressions_ = std::make_shared<int>(0);
    std::shared_ptr<int> clicks_ = std::make_shared<int>(0);
};

}  // namespace engine
