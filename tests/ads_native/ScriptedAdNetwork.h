/*
 * Implements the engine's native-ad interfaces so that a test decides when a load is answered and
 * with what. The network stores the callbacks the game hands over, and they run only when the test
 * calls initComplete, Fill or Fail. A filled ad then serves its public fields to the game and
 * notes what is done with it. The callbacks run directly inside the test's call, so anything the
 * game puts off needs a frame afterwards.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/media/Picture.h"
#include "platform/sdk/NativeAdNetwork.h"

// A native ad whose assets and registration results a test sets, and which records what the
// game did with it. An impression pays `value`.
class ScriptedAd : public engine::NativeAd {
public:
    std::string headline = "Lantern Lake";
    std::string body = "Light the lanterns and guide the fireflies home.";
    std::string callToAction = "PLAY FREE";
    engine::PictureHandle iconTexture = engine::Picture::Solid(64, 64, 0xff0000ff);
    std::vector<engine::PictureHandle> images{engine::Picture::Solid(160, 90, 0x00ff00ff)};
    int64_t value = 1200;
    std::set<std::string> refused;  // registrations that fail: "CallToAction", "Icon", ...

    std::vector<std::string> registered;  // in the order asked
    int impressions = 0;
    int clicks = 0;
    bool destroyed = false;

    std::string GetHeadlineText() const override { return headline; }
    std::string GetBodyText() const override { return body; }
    std::string GetCallToActionText() const override { return callToAction; }
    engine::PictureHandle GetIconTexture() const override { return iconTexture; }
    std::vector<engine::PictureHandle> GetImageTextures() const override { return images; }

    bool RegisterCallToActionGameObject(engine::SceneObject&) override { return Register("CallToAction"); }
    bool RegisterIconImageGameObject(engine::SceneObject&) override { return Register("Icon"); }
    bool RegisterAdChoicesLogoGameObject(engine::SceneObject&) override { return Register("AdChoices"); }
    // This registration returns nothing, so naming "Images" in `refused` has no effect; the call
    // is only recorded.
    void RegisterImageGameObjects(const std::vector<engine::SceneObject*>&) override { Register("Images"); }
    bool RegisterBodyTextGameObject(engine::SceneObject&) override { return Register("Body"); }
    bool RegisterHeadlineTextGameObject(engine::SceneObject&) override { return Register("Headline"); }

    void RecordImpression() override {
        ++impressions;
        // The impression counts even when no listener is set; calling an empty one would throw.
        if (OnPaidEvent) OnPaidEvent(value);
    }
    void PerformClick() override { ++clicks; }
    void Destroy() override { destroyed = true; }

private:
    bool Register(const std::string& what) {
        // Recorded before the result is known, so a refused part is in the list too.
        registered.push_back(what);
        return !refused.contains(what);
    }
};

// A native-ad network that keeps every load until the test answers it.
class ScriptedAdNetwork : public engine::NativeAdNetwork {
public:
    struct Request {
        std::string adUnitId;
        Loaded loaded;
        Failed failed;
        bool answered = false;
    };

    std::function<void()> initComplete;
    std::vector<Request> requests;

    void Initialize(std::function<void()> complete) override { initComplete = std::move(complete); }
    void LoadAd(const std::string& adUnitId, Loaded loaded, Failed failed) override {
        // Loads are added and not replaced, so the size of `requests` is the number of loads asked
        // for so far.
        requests.push_back({adUnitId, std::move(loaded), std::move(failed)});
    }

    // Answers the latest load.
    void Fill(std::shared_ptr<ScriptedAd> ad) {
        // Needs at least one request, as back() on an empty vector is undefined. Fail has the same
        // condition.
        requests.back().answered = true;
        requests.back().loaded(std::move(ad));
    }
    void Fail() {
        requests.back().answered = true;
        requests.back().failed("no fill");
    }
};
