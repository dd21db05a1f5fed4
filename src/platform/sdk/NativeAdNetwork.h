#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/Picture.h"

namespace engine {

class SceneObject;

// One native ad as the ad network hands it over: its assets, the registration of the objects that
// show them, and what the network does when its ad is seen or clicked.
class NativeAd {
public:
    virtual ~NativeAd() = default;

    virtual std::string GetHeadlineText() const = 0;
    virtual std::string GetBodyText() const = 0;
    virtual std::string GetCallToActionText() const = 0;
    // Nothing when the ad has no icon.
    virtual PictureHandle GetIconTexture() const = 0;
    virtual std::vector<PictureHandle> GetImageTextures() const = 0;

    // Each registration tells whether the network accepts the object as the place of that asset.
    virtual bool RegisterCallToActionGameObject(SceneObject& object) = 0;
    virtual bool RegisterIconImageGameObject(SceneObject& object) = 0;
    virtual bool RegisterAdChoicesLogoGameObject(SceneObject& object) = 0;
    virtual void RegisterImageGameObjects(const std::vector<SceneObject*>& objects) = 0;
    virtual bool RegisterBodyTextGameObject(SceneObject& object) = 0;
    virtual bool RegisterHeadlineTextGameObject(SceneObject& object) = 0;

    // The registered view is on screen; the network counts the impression.
    virtual void RecordImpression() = 0;
    // A registered object was clicked; the network counts it and opens the advertised page.
    virtual void PerformClick() = 0;
    virtual void Destroy() = 0;

    // Called with the ad's value when the network reports that the ad has paid.
    std::function<void(int64_t value)> OnPaidEvent;
};

// The native-ad network the device offers. The handlers of a load run on the main thread, between
// frames, never inside the call that started the load.
// At most one exists at a time; the game reaches it through Current().
class NativeAdNetwork {
public:
    using Loaded = std::function<void(std::shared_ptr<NativeAd> ad)>;
    using Failed = std::function<void(const std::string& reason)>;

    NativeAdNetwork();
    virtual ~NativeAdNetwork();
    NativeAdNetwork(const NativeAdNetwork&) = delete;
    NativeAdNetwork& operator=(const NativeAdNetwork&) = delete;

    // The network in use, or nullptr when the device offers none.
    static NativeAdNetwork* Current();

    // `complete` is called once the network can load.
    virtual void Initialize(std::function<void()> complete) = 0;
    // Loads one ad of the ad unit; exactly one of the handlers is called, unless the network is
    // destroyed first.
    virtual void LoadAd(const std::string& adUnitId, Loaded loaded, Failed failed) = 0;

private:
    static NativeAdNetwork* current_;
};

}  // namespace engine
