// The desktop game played by its bot against the desktop host: the host's log shows the
// fun-fact ads where the host's count rule puts them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "app/DesktopGame.h"
#include "app/DesktopHost.h"
#include "app/GameOptions.h"
#include "app/HostSettings.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace {

// The number of the last finished question before each fun-fact ad the host was asked for.
std::vector<int> FunFactAdsAfterQuestions(const std::filesystem::path& hostLog) {
    const std::regex finished(R"re("name": "LogEventForFirebaseRVTest", "arguments": \[(\d+)\])re");
    const std::regex funFactAd(R"re("name": "ShowInterstitial", "arguments": \["fun_fact_continue"\])re");
    std::vector<int> ads;
    int lastFinished = 0;
    std::ifstream in(hostLog);
    std::smatch match;
    for (std::string line; std::getline(in, line);) {
        if (std::regex_search(line, match, finished))
            lastFinished = std::stoi(match[1]);
        else if (std::regex_search(line, funFactAd))
            ads.push_back(lastFinished);
    }
    return ads;
}

TEST(HeadlessPacing, TheCountRuleOfTheHostSettingsPutsAnAdOnEveryThirdContinue) {
    TempFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    std::filesystem::create_directories(data);
    std::ofstream(data / engine::HostSettings::fileName)
        << R"({"timeBetweenAds": 0, "questionNumberForShowingAd": 3, "breakQuestionNumber": 1000,
              "timeBetweenAdsAfterBreakQuestion": 0, "questionNumberForShowingAdAfterBreakQuestion": 3,
              "interstitialFillRate": 1.0})";

    LoopbackServer content;
    GameOptions options;
    options.dataDir = data;
    options.contentBase = content.Url("");
    options.headless = true;
    options.autoplay = 7;
    // A small screen keeps the frames cheap: the run takes the time its screens take to play.
    options.screenWidth = 360;
    options.screenHeight = 780;
    options.seed = 7;
    options.streakVideoRate = 0;  // a watched video skips the next due ad
    {
        DesktopGame desktop(options);
        ASSERT_EQ(desktop.Run(), 0);
    }
    EXPECT_EQ(FunFactAdsAfterQuestions(data / engine::DesktopHost::logFile), (std::vector<int>{3, 6}));
}

}  // namespace
