/*
 * Answers each ad load with a chain of web requests: the JSON list, the marker picture if none is
 * held yet, the chosen ad's image, and its icon if it names one. A shared Load carries the entry,
 * the pictures and the two call-backs along that chain, and the first step that fails ends it with
 * the failure call-back. Loads turned down before any request are answered later, from a queue
 * that a frame hook empties. Web answers that arrive after the network is destroyed are ignored,
 * so such a load gets no answer. Ads handed out share the network's counters and may outlive it.
 */
#include "app/HouseAdNetwork.h"

#include <spdlog/spdlog.h>

#include <cctype>
#include <chrono>
#include <limits>

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/files/PackedFiles.h"
#include "platform/net/WebRequests.h"

#include <simdjson.h>

namespace engine {

namespace {

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so the two bytes C3 A9 of "é"
// count as one character.
size_t CharacterCount(std::string_view utf8) {
    size_t count = 0;
    for (unsigned char c : utf8) count += (c & 0xC0) != 0x80;
    return count;
}

bool IsWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

// A picture named relative to the list: a plain path inside the server's ad folder.
bool IsPlainPath(std::string_view path) {
    // The 200 here is in bytes. With no colon among the allowed characters, a full web address
    // cannot pass as a path either.
    if (path.empty() || path.size() > 200 || path.front() == '/') return false;
    for (char c : path)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.' && c != '/')
            return false;
    // Refuses two dots anywhere, so no path climbs out of the folder; a name such as "a..b.png" is
    // refused along with it.
    return path.find("..") == std::string_view::npos;
}

// A text member of at most `limit` characters, not empty; false when the ad may not use it.
bool ReadText(simdjson::dom::object& ad, const char* key, size_t limit, std::string& target,
              bool optional = false) {
    std::string_view text;
    auto field = ad[key];
    // Only an absent optional member passes, leaving the target as it was. One that is present
    // must meet the same rules, so an icon given as "" fails.
    if (optional && field.error() == simdjson::NO_SUCH_FIELD) return true;
    if (field.get_string().get(text) || text.empty() || CharacterCount(text) > limit) return false;
    // Copies the text, because the view points into the parser's memory and ends with the parser.
    target = text;
    return true;
}

}  // namespace

// One load in flight: the chosen ad and the pictures fetched so far.
struct HouseAdNetwork::Load {
    Entry entry;
    PictureHandle image;
    PictureHandle icon;
    Loaded loaded;
    Failed failed;
};

// Holds its own entry and pictures, and the counters through shared pointers, so it keeps working
// when the network is gone. Once destroyed it refuses registrations and counts nothing more,
// though its texts and pictures can still be read.
class HouseAdNetwork::Ad : public NativeAd {
public:
    Ad(Entry entry, PictureHandle image, PictureHandle icon, PictureHandle marker,
       std::shared_ptr<int> impressions, std::shared_ptr<int> clicks)
        : entry_(std::move(entry)),
          image_(std::move(image)),
          icon_(std::move(icon)),
          marker_(std::move(marker)),
          impressions_(std::move(impressions)),
          clicks_(std::move(clicks)) {}

    std::string GetHeadlineText() const override { return entry_.headline; }
    std::string GetBodyText() const override { return entry_.body; }
    std::string GetCallToActionText() const override { return entry_.callToAction; }
    PictureHandle GetIconTexture() const override { return icon_; }
    std::vector<PictureHandle> GetImageTextures() const override { return {image_}; }

    bool RegisterCallToActionGameObject(SceneObject&) override { return !destroyed_; }
    bool RegisterIconImageGameObject(SceneObject&) override { return !destroyed_; }
    bool RegisterAdChoicesLogoGameObject(SceneObject& place) override {
        if (destroyed_) return false;
        // Looks for the child first, so that registering the same place again reuses the logo
        // instead of adding another.
        SceneObject* logo = place.Find("AdChoicesLogo");
        if (!logo) {
            logo = &place.AddChild("AdChoicesLogo");
            logo->rect() = RectTransform::Fill();
            logo->AddComponent<Image>().preserveAspect = true;
        }
        Image* image = logo->GetComponent<Image>();
        image->picture = marker_;
        image->raycastTarget = false;
        return true;
    }
    void RegisterImageGameObjects(const std::vector<SceneObject*>&) override {}
    bool RegisterBodyTextGameObject(SceneObject&) override { return !destroyed_; }
    bool RegisterHeadlineTextGameObject(SceneObject&) override { return !destroyed_; }

    void RecordImpression() override {
        if (destroyed_ || seen_) return;
        // Set before the paid event goes out, so a handler that records the impression again finds
        // it already counted and is not paid twice.
        seen_ = true;
        ++*impressions_;
        if (OnPaidEvent) OnPaidEvent(entry_.value);
    }
    void PerformClick() override {
        if (destroyed_) return;
        // Unlike impressions, every click before Destroy counts, even one whose link is then not
        // opened.
        ++*clicks_;
        // ParseList already demands such a link, but an Ad can be built from any Entry, so the
        // check stands again right before the link goes to the device.
        if (!IsWebAddress(entry_.link)) {
            spdlog::warn("house ad: the link {} is not http or https; not opened", entry_.link);
            return;
        }
        Engine::Get().device().OpenURL(entry_.link);
    }
    void Destroy() override { destroyed_ = true; }

private:
    Entry entry_;
    PictureHandle image_, icon_, marker_;
    std::shared_ptr<int> impressions_, clicks_;
    bool seen_ = false;
    bool destroyed_ = false;
};

// A seed other than 0 makes the fill draws repeatable. The generator reads options_.seed, so
// options_ must stay declared before random_ in the class.
HouseAdNetwork::HouseAdNetwork(Engine& engine, Options options)
    : engine_(engine),
      options_(std::move(options)),
      random_(options_.seed
                  ? options_.seed
                  : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {
    hook_ = engine_.AddFrameHook(
        FrameHook::BeforeUpdate, [this] { RunPending(); },
        [this] { return pending_.empty() ? std::numeric_limits<double>::infinity() : 0.0; });
}

HouseAdNetwork::~HouseAdNetwork() {
    // The hook's functions hold this, so the hook must go before the members do; the engine
    // therefore has to outlive the network. Calls still queued are dropped unrun.
    engine_.RemoveFrameHook(hook_);
}

// Fails at two levels: a bad root, ad array or marker rejects the whole list, while a bad ad costs
// only itself. An empty array is still a list, so callers must check for ads.
std::optional<HouseAdNetwork::List> HouseAdNetwork::ParseList(std::string_view json) {
    simdjson::dom::parser parser;
    simdjson::dom::object root;
    simdjson::dom::array ads;
    std::string_view marker;
    // The size is tested first so that an oversized text is never parsed. Each get returns an
    // error code, so a true value here means failure.
    if (json.size() > maxListBytes || parser.parse(json.data(), json.size()).get_object().get(root) ||
        root["ads"].get_array().get(ads) || root["marker"].get_string().get(marker) || !IsPlainPath(marker)) {
        spdlog::warn("house ads: the list is not a list of ads with a marker");
        return std::nullopt;
    }
    List list{.ads = {}, .marker = std::string(marker)};
    size_t index = 0;
    for (simdjson::dom::element element : ads) {
        // Counts accepted ads, not those read: with three malformed among the first 53, reading
        // stops after the 53rd.
        if (list.ads.size() == maxAds) break;
        // Counts from 1 and includes malformed ads, so the warning gives the ad's position in the
        // server's list.
        ++index;
        simdjson::dom::object ad;
        Entry entry;
        // The order matters: ad is filled by the first test, and the rest read from it only if
        // that succeeded. The value must be a JSON integer, so 1.5 fails. An entry filled halfway
        // is discarded with the ad.
        const bool wellFormed =
            !element.get_object().get(ad) && ReadText(ad, "headline", maxHeadlineLength, entry.headline) &&
            ReadText(ad, "body", maxBodyLength, entry.body) &&
            ReadText(ad, "callToAction", maxCallToActionLength, entry.callToAction) &&
            ReadText(ad, "image", 200, entry.image) && IsPlainPath(entry.image) &&
            ReadText(ad, "icon", 200, entry.icon, true) && (entry.icon.empty() || IsPlainPath(entry.icon)) &&
            ReadText(ad, "link", maxLinkLength, entry.link) && IsWebAddress(entry.link) &&
            !ad["value"].get_int64().get(entry.value) && entry.value >= 0 && entry.value <= maxValue;
        if (!wellFormed) {
            spdlog::warn("house ads: ad {} of the list is malformed; skipped", index);
            continue;
        }
        list.ads.push_back(std::move(entry));
    }
    return list;
}

// Goes from the cheapest test to the dearest, so a small file that declares huge dimensions is
// turned away before it is decoded. With a limit of 256, a 300 by 200 picture is refused for its
// width.
PictureHandle HouseAdNetwork::CheckedPicture(const WebResponse& response, int maxSide,
                                             std::string_view what) {
    if (!response.succeeded()) {
        spdlog::warn("house ads: {} could not be fetched: {}", what,
                     response.networkError ? response.error : "status " + std::to_string(response.status));
        return nullptr;
    }
    if (response.body.size() > maxPictureBytes) {
        spdlog::warn("house ads: {} is larger than {} bytes", what, maxPictureBytes);
        return nullptr;
    }
    auto header = Picture::ReadHeader(response.body);
    if (!header || header->width <= 0 || header->height <= 0 || header->width > maxSide ||
        header->height > maxSide) {
        spdlog::warn("house ads: {} is no JPEG or PNG of at most {} pixels a side", what, maxSide);
        return nullptr;
    }
    if (!Picture::Acceptable(response.body, what)) return nullptr;
    return Picture::Decode(response.body, what);
}

void HouseAdNetwork::Initialize(std::function<void()> complete) {
    // Nothing to set up; the call-back comes between frames as the device's would.
    Later(std::move(complete));
}

void HouseAdNetwork::Later(std::function<void()> call) {
    pending_.push_back(std::move(call));
}

void HouseAdNetwork::RunPending() {
    // Takes the queue out first, because a call may queue another: that one waits for the next
    // run, and the loop's vector does not change under it.
    auto calls = std::move(pending_);
    pending_.clear();
    for (auto& call : calls) call();
}

// Turns down scripted failures, unfilled draws and a missing server without a request; otherwise
// it starts the chain. The load is shared because each step's call-back needs it after this method
// has returned.
void HouseAdNetwork::LoadAd(const std::string&, Loaded loaded, Failed failed) {
    auto load = std::make_shared<Load>();
    load->loaded = std::move(loaded);
    load->failed = std::move(failed);
    ++loadsStarted_;
    // The count already includes this load: with failFirstLoads at 2, loads 1 and 2 fail and the
    // third is the first that can succeed.
    const bool scriptedFailure = loadsStarted_ <= options_.failFirstLoads;
    // Drawn even when the failure is scripted, so the scripted loads use up draws too. Draws run
    // from 0 up to but not including 1: a rate of 1 fills every load, 0 none.
    const bool filled = std::uniform_real_distribution<double>(0, 1)(random_) < options_.fillRate;
    if (scriptedFailure || !filled || !WebRequests::Exists() || options_.listUrl.empty()) {
        const std::string reason = scriptedFailure ? "the network is set to fail this load"
                                   : !filled       ? "no fill"
                                                   : "no ad server";
        Later([load, reason] { load->failed(reason); });
        return;
    }
    // The request can outlast the network, so the call-back tests this before it touches any
    // member.
    std::weak_ptr<bool> alive = alive_;
    WebRequests::Current().Get(
        options_.listUrl,
        [this, alive, load](const WebResponse& response) {
            if (!alive.lock()) return;
            if (!response.succeeded())
                return load->failed(
                    "the ad list could not be fetched: " +
                    (response.networkError ? response.error : "status " + std::to_string(response.status)));
            auto list = ParseList(response.body);
            if (!list || list->ads.empty()) return load->failed("the ad list holds no usable ad");
            // The list is fetched anew for each load, so the counter is reduced by its present
            // size: 5 in a list of three picks index 2. It moves on even if a picture then fails,
            // so the next load tries another ad.
            load->entry = list->ads[next_++ % list->ads.size()];
            // The steps are built last to first, since each lambda captures the one that follows
            // it; they run as marker, image, icon.
            auto withIcon = [this, load] {
                if (load->entry.icon.empty()) return Deliver(load);
                Fetch(load, Resolve(load->entry.icon), maxIconSide, [this, load](PictureHandle icon) {
                    load->icon = std::move(icon);
                    Deliver(load);
                });
            };
            auto withImage = [this, load, withIcon] {
                Fetch(load, Resolve(load->entry.image), maxImageSide, [load, withIcon](PictureHandle image) {
                    load->image = std::move(image);
                    withIcon();
                });
            };
            // One marker serves all later loads, whatever their lists name. While none has been
            // fetched, each load tries again.
            if (marker_) return withImage();
            Fetch(load, Resolve(list->marker), maxMarkerSide, [this, withImage](PictureHandle marker) {
                marker_ = std::move(marker);
                withImage();
            });
        },
        WebRequestOptions{.timeoutSeconds = options_.timeoutSeconds, .maxBytes = maxListBytes});
}

void HouseAdNetwork::Fetch(const std::shared_ptr<Load>& load, std::string url, int maxSide,
                           std::function<void(PictureHandle)> then) {
    std::weak_ptr<bool> alive = alive_;
    WebRequests::Current().Get(
        url,
        [alive, load, url, maxSide, then = std::move(then)](const WebResponse& response) {
            if (!alive.lock()) return;
            PictureHandle picture = CheckedPicture(response, maxSide, url);
            // Ends the load here without calling then, so no later picture is requested and loaded
            // is not called.
            if (!picture) return load->failed("a picture of the ad is unusable: " + url);
            then(std::move(picture));
        },
        WebRequestOptions{.timeoutSeconds = options_.timeoutSeconds, .maxBytes = maxPictureBytes});
}

void HouseAdNetwork::Deliver(const std::shared_ptr<Load>& load) {
    load->loaded(std::make_shared<Ad>(load->entry, load->image, load->icon, marker_, impressions_, clicks_));
}

// Puts the path in place of the list's own file name: "ads/list.json" and "pics/a.png" give
// "ads/pics/a.png".
std::string HouseAdNetwork::Resolve(const std::string& relative) const {
    const size_t slash = options_.listUrl.rfind('/');
    return (slash == std::string::npos ? options_.listUrl : options_.listUrl.substr(0, slash + 1)) + relative;
}

}  // namespace engine
