/*
 * Loads house ads through HouseAdNetwork from a local HTTP server and checks what comes back, then
 * checks the list parser on its own. The fixture serves default pictures, each test adds or
 * replaces routes for its case, and Load runs frames until one of the two callbacks has fired. A
 * load fetches the JSON list and then the pictures it names, so a fault at either stage has to end
 * in the failure callback. Routes must be in place before Load, since requests are made while its
 * frames run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "app/HouseAdNetwork.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/net/WebRequests.h"
#include "support/GameHarness.h"
#include "support/LoopbackServer.h"

namespace {

using engine::HouseAdNetwork;

// Binary mode keeps picture bytes unchanged on platforms that translate line ends. A file that
// cannot be opened yields an empty string rather than an error here, so the failure shows up
// later, in the parse or the load.
std::string ContentFile(const std::string& path) {
    std::ifstream in(std::string(TT_SOURCE_DIR) + "/content/ads/" + path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The star applies to the result of EncodePng, not to the picture, so encoding has to succeed.
std::string Png(int width, int height) {
    return *engine::Picture::Solid(width, height, 0x3366ccff)->EncodePng();
}

// Builds a list with a single ad. Both parameters are pasted in unescaped, so a link must hold no
// quotes, and the icon argument is a piece of JSON with its own leading comma, which lets the
// whole field be swapped without touching the rest.
std::string OneAd(const std::string& link = "https://www.example.com/trivia-trail/studio/word-wagon",
                  const std::string& icon = R"(, "icon": "icon.png")") {
    return R"({"marker": "marker.png", "ads": [{"headline": "Word Wagon", "body": "Load the wagon with words.",
        "callToAction": "GET IT", "image": "image.png")" +
           icon + R"(, "link": ")" + link + R"(", "value": 1500}]})";
}

// The desktop's ad network against a real HTTP server on the loopback address.
class HouseAdNetworkTest : public ::testing::Test {
protected:
    // Runs after the members are built, so the server can already take routes. The sizes differ
    // from one another, which lets a test tell by width which picture it got.
    HouseAdNetworkTest() {
        server.Route("/ads/marker.png", {.body = Png(140, 70), .contentType = "image/png"});
        server.Route("/ads/image.png", {.body = Png(1200, 675), .contentType = "image/png"});
        server.Route("/ads/icon.png", {.body = Png(256, 256), .contentType = "image/png"});
    }

    // Fills in the list address unless a test gives one, and overwrites the seed so that repeated
    // runs choose alike. Only the engine and the options are passed on.
    std::unique_ptr<HouseAdNetwork> Network(HouseAdNetwork::Options options = {}) {
        if (options.listUrl.empty()) options.listUrl = server.Url("/ads/ads.json");
        options.seed = 7;
        return std::make_unique<HouseAdNetwork>(harness.engine(), options);
    }

    // A null ad means the load failed or never finished; answered tells these two apart.
    struct Outcome {
        std::shared_ptr<engine::NativeAd> ad;
        std::string failure;
        bool answered = false;
    };
    // Loads one ad and frames until the network answers (or 20 s of wall-clock frames pass).
    Outcome Load(HouseAdNetwork& network) {
        Outcome outcome;
        network.LoadAd(
            "unit",
            [&outcome](std::shared_ptr<engine::NativeAd> ad) {
                outcome.ad = std::move(ad);
                outcome.answered = true;
            },
            [&outcome](const std::string& reason) {
                outcome.failure = reason;
                outcome.answered = true;
            });
        // An answer must come in a later frame, never from within LoadAd, so callers can finish
        // their own setup first.
        EXPECT_FALSE(outcome.answered) << "answered inside the call that loaded";
        for (int i = 0; i < 4000 && !outcome.answered; ++i) {
            harness.Frame();
            // Sleeps only while a request is under way, so loads that need no server finish at
            // full speed. 4000 frames of 5 ms make up the 20 seconds.
            if (web.inFlight()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(outcome.answered);
        return outcome;
    }

    // Order matters: web is built from the harness's engine, and members are destroyed in reverse,
    // so the harness outlives both others.
    GameHarness harness;
    engine::WebRequests web{harness.engine()};
    LoopbackServer server;
};

// The test parses the same list file that it serves, and compares each load with the entry at the
// same position, so the network must hand out ads in file order.
TEST_F(HouseAdNetworkTest, TheShippedAdsLoadInTurnWithTheirPicturesAndTexts) {
    // Replaces the fixture's plain marker with the shipped one.
    for (const char* file : {"ads.json", "marker.png"})
        server.Route(std::string("/ads/") + file, {.body = ContentFile(file)});
    auto list = HouseAdNetwork::ParseList(ContentFile("ads.json"));
    ASSERT_TRUE(list);
    ASSERT_GE(list->ads.size(), 2u) << "every shipped ad is well formed";
    for (const auto& entry : list->ads) {
        server.Route("/ads/" + entry.image, {.body = ContentFile(entry.image)});
        if (!entry.icon.empty()) server.Route("/ads/" + entry.icon, {.body = ContentFile(entry.icon)});
    }

    auto network = Network();
    for (const auto& entry : list->ads) {
        SCOPED_TRACE(entry.headline);
        Outcome outcome = Load(*network);
        ASSERT_TRUE(outcome.ad) << outcome.failure;
        EXPECT_EQ(outcome.ad->GetHeadlineText(), entry.headline);
        EXPECT_EQ(outcome.ad->GetBodyText(), entry.body);
        EXPECT_EQ(outcome.ad->GetCallToActionText(), entry.callToAction);
        ASSERT_EQ(outcome.ad->GetImageTextures().size(), 1u);
        EXPECT_EQ(outcome.ad->GetImageTextures()[0]->width, 1200);
        // Checks both directions: an entry with an icon must deliver a texture, and one without
        // must deliver none.
        EXPECT_EQ(outcome.ad->GetIconTexture() != nullptr, !entry.icon.empty());
    }
}

TEST_F(HouseAdNetworkTest, AnImpressionPaysOnceAndAClickOpensTheAdsLink) {
    server.Route("/ads/ads.json", {.body = OneAd()});
    auto network = Network();
    Outcome outcome = Load(*network);
    ASSERT_TRUE(outcome.ad) << outcome.failure;
    int64_t paid = 0;
    int paidEvents = 0;
    // Attached before the first impression, since that is the one that pays. Two impressions must
    // give one event of 1500, the value in the list, not 3000 in total.
    outcome.ad->OnPaidEvent = [&](int64_t value) {
        paid += value;
        ++paidEvents;
    };
    outcome.ad->RecordImpression();
    outcome.ad->RecordImpression();
    EXPECT_EQ(paidEvents, 1);
    EXPECT_EQ(paid, 1500);

    outcome.ad->PerformClick();
    EXPECT_EQ(harness.device().openedUrls,
              std::vector<std::string>{"https://www.example.com/trivia-trail/studio/word-wagon"});
    EXPECT_EQ(network->clicks(), 1);

    // The marker goes into the place the view offers for it.
    engine::SceneObject& place = harness.engine().scenes().keepAliveRoot().AddChild("AdChoices");
    ASSERT_TRUE(outcome.ad->RegisterAdChoicesLogoGameObject(place));
    auto* logo = place.Find("AdChoicesLogo");
    ASSERT_NE(logo, nullptr);
    // A width of 140 identifies the marker the fixture serves; the ad's image is 1200 wide and its
    // icon 256.
    EXPECT_EQ(logo->GetComponent<engine::Image>()->picture->width, 140);
}

// Each case spoils one stage, the list or the picture, and expects no ad together with a reason
// that is not empty.
TEST_F(HouseAdNetworkTest, WhatTheServerCannotGiveEndsTheLoadAsAFailure) {
    struct Case {
        const char* name;
        std::string list;
        LoopbackServer::Reply image;
    };
    // The cases are built so that only the named fault can cause the failure. The oversized list,
    // for example, is valid JSON, because leading spaces are legal, and the size cases go just
    // past the limit, such as maxImageSide + 1. The last case serves a good picture, so the link
    // alone rules the ad out.
    const Case cases[] = {
        {"malformed JSON", R"({"marker": "marker.png", "ads": [{"headline": )", {.body = Png(1200, 675)}},
        {"a list of no ads", R"({"marker": "marker.png", "ads": []})", {.body = Png(1200, 675)}},
        {"an answer over the size limit",
         std::string(HouseAdNetwork::maxListBytes + 10, ' ') + OneAd(),
         {.body = Png(1200, 675)}},
        {"a picture wider than the limit", OneAd(), {.body = Png(HouseAdNetwork::maxImageSide + 1, 10)}},
        {"picture bytes over the limit",
         OneAd(),
         {.body = std::string(HouseAdNetwork::maxPictureBytes + 1, 'x')}},
        {"a picture that is no picture", OneAd(), {.body = "<html>not found</html>"}},
        {"a picture cut short", OneAd(), {.body = Png(1200, 675), .cutAfterBytes = 200}},
        {"a missing picture", OneAd(), {.status = 404, .body = "missing"}},
        {"only an ad whose link is not a web page", OneAd("javascript:alert(1)"), {.body = Png(1200, 675)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A chunked HTTP reply does not announce its total length, so an oversized list has to be
        // noticed from the bytes as they arrive.
        server.Route("/ads/ads.json", {.body = c.list, .chunked = true});
        server.Route("/ads/image.png", c.image);
        // A new network per case, so no list or picture from the case before can fill this load.
        auto network = Network();
        Outcome outcome = Load(*network);
        EXPECT_FALSE(outcome.ad);
        EXPECT_FALSE(outcome.failure.empty());
    }
}

// The same reply, 0.6 seconds late, is tried against a timeout of 5 seconds and one of 0.2. Only
// the list is delayed; the pictures come at once.
TEST_F(HouseAdNetworkTest, ASlowServerWithinTheTimeoutStillFillsAndOneBeyondItFails) {
    server.Route("/ads/ads.json", {.body = OneAd(), .delaySeconds = 0.6});
    {
        auto network = Network({.timeoutSeconds = 5});
        Outcome outcome = Load(*network);
        EXPECT_TRUE(outcome.ad) << outcome.failure;
    }
    {
        auto network = Network({.timeoutSeconds = 0.2});
        Outcome outcome = Load(*network);
        EXPECT_FALSE(outcome.ad);
    }
}

TEST_F(HouseAdNetworkTest, FillRateAndFailedLoadsComeFromTheSettings) {
    server.Route("/ads/ads.json", {.body = OneAd()});
    auto empty = Network({.fillRate = 0});
    EXPECT_EQ(Load(*empty).failure, "no fill");
    // Removes the first network before the next one is built on the same engine.
    empty.reset();

    auto failing = Network({.failFirstLoads = 2});
    EXPECT_FALSE(Load(*failing).ad);
    EXPECT_FALSE(Load(*failing).ad);
    EXPECT_TRUE(Load(*failing).ad);
    // Four loads were made in this test: one without fill, two set to fail and one that succeeded.
    // A single hit shows that only the last went to the server.
    EXPECT_EQ(server.Hits("/ads/ads.json"), 1) << "a load set to fail asks no server";
}

// Needs no fixture, because ParseList is static and works on text alone.
TEST(HouseAdList, MalformedAdsAreSkippedAndTheRestKept) {
    // Its picture lies in a subfolder, so the rule that keeps pictures inside the ad folder must
    // still accept a relative path with a slash.
    const std::string good =
        R"({"headline": "Star Sprout", "body": "Grow a sky garden.", "callToAction": "INSTALL",
            "image": "pictures/star.png", "link": "https://www.example.com/star", "value": 900})";
    struct Case {
        const char* name;
        std::string ad;
    };
    const Case bad[] = {
        {"no headline",
         R"({"body": "b", "callToAction": "c", "image": "i.png", "link": "https://e.com", "value": 1})"},
        {"a headline too long",
         R"({"headline": ")" + std::string(HouseAdNetwork::maxHeadlineLength + 1, 'h') +
             R"(", "body": "b", "callToAction": "c", "image": "i.png", "link": "https://e.com", "value": 1})"},
        {"a body that is no text",
         R"({"headline": "h", "body": 7, "callToAction": "c", "image": "i.png", "link": "https://e.com", "value": 1})"},
        {"a picture outside the ad folder",
         R"({"headline": "h", "body": "b", "callToAction": "c", "image": "../../etc/passwd", "link": "https://e.com", "value": 1})"},
        {"a picture elsewhere",
         R"({"headline": "h", "body": "b", "callToAction": "c", "image": "http://e.com/i.png", "link": "https://e.com", "value": 1})"},
        {"a link that is a file",
         R"({"headline": "h", "body": "b", "callToAction": "c", "image": "i.png", "link": "file:///etc/passwd", "value": 1})"},
        {"a negative value",
         R"({"headline": "h", "body": "b", "callToAction": "c", "image": "i.png", "link": "https://e.com", "value": -5})"},
        {"not an object", R"("an ad")"},
    };
    for (const Case& c : bad) {
        SCOPED_TRACE(c.name);
        auto list =
            HouseAdNetwork::ParseList(R"({"marker": "marker.png", "ads": [)" + c.ad + ", " + good + "]}");
        // The bad ad stands before the good one, so the parser has to carry on past it; stopping
        // at the first fault would leave the list empty.
        ASSERT_TRUE(list);
        ASSERT_EQ(list->ads.size(), 1u);
        EXPECT_EQ(list->ads[0].headline, "Star Sprout");
    }
    // Characters, not bytes, are counted: a headline of 60 Cyrillic letters fits.
    std::string cyrillic;
    // Each of these letters takes two bytes in UTF-8, so the headline is 120 bytes long; a limit
    // counted in bytes would drop the ad.
    for (size_t i = 0; i < HouseAdNetwork::maxHeadlineLength; ++i) cyrillic += "Ж";
    auto list = HouseAdNetwork::ParseList(
        R"({"marker": "m.png", "ads": [{"headline": ")" + cyrillic +
        R"(", "body": "b", "callToAction": "c", "image": "i.png", "link": "https://e.com", "value": 1}]})");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->ads.size(), 1u);
    EXPECT_FALSE(HouseAdNetwork::ParseList(R"({"ads": []})")) << "a list without the network's marker";
}

}  // namespace
