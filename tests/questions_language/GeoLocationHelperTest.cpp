/*
 * Tests how a country code is fetched, checked and stored, and how it is later turned into a
 * country for sharing. The detector gets a fake web function that queues its callbacks, so a test
 * decides when an answer arrives and what it holds. Start builds the scene and runs the first
 * frame, in which the request goes out; Answer then completes the oldest request, and StoredCode
 * shows what reached the store. The sharing tests skip the scene and set the device language and
 * the stored code directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ContentAddresses.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/SceneObject.h"
#include "platform/net/WebResponse.h"
#include "platform/store/Store.h"
#include "questions/GeoLocationHelper.h"
#include "questions_language/LanguageTestSupport.h"

namespace {

// A reply that did arrive. The network error flag keeps its default, so the HTTP status is what
// separates a good reply from a bad one.
engine::WebResponse Answered(long status, std::string body) {
    engine::WebResponse response;
    response.status = status;
    response.body = std::move(body);
    return response;
}

// A request that got no reply: the status and body keep their defaults and the error flag carries
// the outcome.
engine::WebResponse Failed(std::string error) {
    engine::WebResponse response;
    response.networkError = true;
    response.error = std::move(error);
    return response;
}

// A geolocation service whose answers the test hands out when it likes.
struct FakeService {
    // Addresses stay here after their requests are answered, so the size is the number of requests
    // made so far.
    std::vector<std::string> urls;
    // Callbacks still waiting for an answer, oldest first.
    std::vector<std::function<void(const engine::WebResponse&)>> pending;

    // The returned function writes into this object, so the service has to outlive its use by the
    // detector.
    GeoLocationHelper::WebGet Get() {
        return [this](const std::string& url, std::function<void(const engine::WebResponse&)> done) {
            urls.push_back(url);
            pending.push_back(std::move(done));
        };
    }
    void Answer(const engine::WebResponse& response) {
        // ASSERT leaves this function alone, not the calling test, which runs on with a recorded
        // failure.
        ASSERT_FALSE(pending.empty());
        // The callback is taken out of the queue before it is called. If it starts another
        // request, that request can append to pending without disturbing the function being run.
        auto done = std::move(pending.front());
        pending.erase(pending.begin());
        done(response);
    }
};

class CountryDetection : public LanguageStateTest {
protected:
    void SetUp() override {
        LanguageStateTest::SetUp();
        // Current() hands out shared state by reference, so the change below would leak into later
        // tests without this copy and the restore in TearDown.
        savedAddresses = ContentAddresses::Current();
        // The tests compare this address as text; the fake service opens no connection to it.
        ContentAddresses::Current().geolocation = "http://127.0.0.1:9/where-am-i";
    }
    void TearDown() override {
        ContentAddresses::Current() = savedAddresses;
        LanguageStateTest::TearDown();
    }
    // The start scene with the detector, then its first frame.
    void Start() {
        // May be called repeatedly in a test. Each call registers and loads the scene anew and
        // points helper at the new detector, while the service keeps its counts.
        game.engine().scenes().SetBuildScene(0, "Start", [this](engine::SceneObject& root) {
            helper = &root.AddChild("GeoLocation").AddComponent<GeoLocationHelper>();
            // Has to be in place before the first frame, because that is when the detector asks.
            helper->webGet = service.Get();
        });
        game.engine().scenes().LoadScene(0);
        game.Frame();
    }
    engine::Store& store() { return game.engine().store(); }
    // Tells a missing key from a stored empty string, which GetString alone would not make plain.
    std::optional<std::string> StoredCode() {
        if (!store().HasKey(PlayerPrefsKeys::CURRENTLY_DETECTED_COUNTRY_CODE)) return std::nullopt;
        return store().GetString(PlayerPrefsKeys::CURRENTLY_DETECTED_COUNTRY_CODE);
    }

    ContentAddresses savedAddresses;
    GameHarness game;
    FakeService service;
    GeoLocationHelper* helper = nullptr;
};

TEST_F(CountryDetection, AsksTheServiceAtTheFirstFrameAndStoresTheCodeWhenItAnswers) {
    Start();
    EXPECT_EQ(GeoLocationHelper::geoLocationHelper, helper);
    // Comparing the whole list also proves that a single request was made.
    ASSERT_EQ(service.urls, (std::vector<std::string>{"http://127.0.0.1:9/where-am-i"}));
    game.Advance(30);
    EXPECT_EQ(StoredCode(), std::nullopt) << "the request has no time limit of its own";

    service.Answer(Answered(200, R"({"status":"success","country":"Japan","countryCode":"JP"})"));
    game.Frame();
    EXPECT_EQ(StoredCode(), "JP");
    // No entry is left unsaved, so the code was written through as well as set.
    EXPECT_EQ(store().DirtyCount(), 0u);
}

TEST_F(CountryDetection, TheAnswerDecidesWhatIsStored) {
    struct Case {
        const char* name;
        engine::WebResponse response;
        std::optional<std::string> stored;
    };
    // The rows fix the rule as two ASCII letters from a successful reply. Length in bytes is not
    // enough: "Å" takes two bytes in UTF-8 but is one letter outside ASCII. The array and the 503
    // reply both contain a well-formed "RU", yet their shape or status rules them out.
    const std::vector<Case> cases{
        {"a country code", Answered(200, R"({"countryCode":"KR"})"), "KR"},
        {"two letters are kept as they came", Answered(200, R"({"countryCode":"ru"})"), "ru"},
        // A country code is two letters; anything else is no answer, whatever its size.
        {"a million bytes", Answered(200, R"({"countryCode":")" + std::string(1'000'000, 'R') + "\"}"),
         std::nullopt},
        {"three letters", Answered(200, R"({"countryCode":"RUS"})"), std::nullopt},
        {"one letter", Answered(200, R"({"countryCode":"R"})"), std::nullopt},
        {"digits", Answered(200, R"({"countryCode":"07"})"), std::nullopt},
        {"letters beyond ASCII", Answered(200, R"({"countryCode":"Å"})"), std::nullopt},
        // Answers that tell no country, as a captive Wi-Fi page does, count as no answer.
        {"no countryCode", Answered(200, R"({"status":"fail","message":"private range"})"), std::nullopt},
        {"an empty countryCode", Answered(200, R"({"countryCode":""})"), std::nullopt},
        {"countryCode that is no text", Answered(200, R"({"countryCode":7})"), std::nullopt},
        {"not JSON", Answered(200, "<html>busy</html>"), std::nullopt},
        {"an empty answer", Answered(200, ""), std::nullopt},
        {"a JSON array", Answered(200, R"([{"countryCode":"RU"}])"), std::nullopt},
        {"a network error", Failed("connection refused"), std::nullopt},
        {"an HTTP error", Answered(503, R"({"countryCode":"RU"})"), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is shared by the rows, so a code kept by one row would otherwise make a later
        // row that stores nothing look wrong.
        store().DeleteAll();
        store().Save();
        // Called directly as a static function, which leaves the scene, the request and the fake
        // service out of this test.
        GeoLocationHelper::StoreCountryCode(c.response);
        EXPECT_EQ(StoredCode(), c.stored);
    }
}

TEST_F(CountryDetection, AnAnswerWithoutACodeLeavesTheNextStartToTryAgain) {
    // One example of each kind: no connection, a page instead of JSON, and JSON without the field.
    const engine::WebResponse answers[] = {Failed("timed out"), Answered(200, "<html>Sign in</html>"),
                                           Answered(200, "{}")};
    for (const auto& answer : answers) {
        Start();
        service.Answer(answer);
        game.Frame();
        EXPECT_EQ(StoredCode(), std::nullopt) << answer.body;
    }
    // The three rounds above made one request each; this start adds the fourth.
    Start();
    EXPECT_EQ(service.urls.size(), 4u) << "every start asked again";
}

TEST_F(CountryDetection, AStoredCodeIsNeverRefreshed) {
    // The code must be in the store before Start, since the detector decides in the first frame
    // whether to ask.
    store().SetString(PlayerPrefsKeys::CURRENTLY_DETECTED_COUNTRY_CODE, "RU");
    Start();
    game.Advance(1);
    EXPECT_TRUE(service.urls.empty());
    EXPECT_EQ(StoredCode(), "RU");
}

TEST_F(CountryDetection, AnAnswerAfterTheDetectorIsGoneIsDropped) {
    Start();
    helper->object().Destroy();
    // Lets the destruction take effect before the answer comes. From here on helper must not be
    // used.
    game.Frame();
    // The callback still sits in the service's queue, so it outlives the detector it was made for
    // and has to notice that the detector is gone.
    service.Answer(Answered(200, R"({"countryCode":"JP"})"));
    game.Frame();
    EXPECT_EQ(StoredCode(), std::nullopt);
}

class CountryForShare : public LanguageStateTest {
protected:
    GameHarness game;
};

TEST_F(CountryForShare, SystemLanguageFirstThenTheStoredCodeComparedExactly) {
    struct Case {
        std::string systemLanguage;
        std::optional<std::string> stored;
        DetectedCountry expected;
    };
    // A known system language wins over the code: Japanese with "RU" gives JAPAN. English, French
    // and Ukrainian name no country here, so the stored code decides. Both comparisons are exact.
    // StoreCountryCode keeps "ru" as it came, and here such a code finds no country.
    const std::vector<Case> cases{
        {"Japanese", "RU", DetectedCountry::JAPAN},
        {"Russian", "JP", DetectedCountry::RUSSIA},
        {"Korean", std::nullopt, DetectedCountry::KOREA},
        {"English", "RU", DetectedCountry::RUSSIA},
        {"English", "KR", DetectedCountry::KOREA},
        {"French", "JP", DetectedCountry::JAPAN},
        {"English", "ru", DetectedCountry::COUNTRY_CODE_NOT_FOUND},
        {"English", " RU", DetectedCountry::COUNTRY_CODE_NOT_FOUND},
        {"English", "US", DetectedCountry::COUNTRY_CODE_NOT_FOUND},
        {"English", "", DetectedCountry::COUNTRY_CODE_NOT_FOUND},
        {"English", std::nullopt, DetectedCountry::COUNTRY_CODE_NOT_FOUND},
        {"russian", std::nullopt, DetectedCountry::COUNTRY_CODE_NOT_FOUND},
        {"Ukrainian", "KR", DetectedCountry::KOREA},
    };
    auto& store = game.engine().store();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.systemLanguage + " / " + c.stored.value_or("(none)"));
        game.device().language = c.systemLanguage;
        // The key has to be removed for a row without a code, or the value of the row before would
        // still be there: the Korean row follows one that stored "JP".
        if (c.stored)
            store.SetString(PlayerPrefsKeys::CURRENTLY_DETECTED_COUNTRY_CODE, *c.stored);
        else
            store.DeleteKey(PlayerPrefsKeys::CURRENTLY_DETECTED_COUNTRY_CODE);
        EXPECT_EQ(GeoLocationHelper::ReturnCountryForShare(), c.expected);
    }
}

}  // namespace
