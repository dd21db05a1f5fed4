/*
 * Checks which apps the share controller finds installed and which targets it offers for a
 * country. The fixture plays the game with a scripted host that answers each package query from
 * the installed list. Install changes that list and repeats the controller's check, after which
 * tests read the offered list or the static records. The offered list starts with the country's
 * preferred targets; when fewer than three of them are available, other installed targets follow
 * in shuffled order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/ProcessState.h"
#include "platform/host/HostCallError.h"
#include "social/ShareController.h"
#include "support/PlayedGame.h"
#include "support/SharePackages.h"

namespace {

using Id = ShareController::ExternalShareAppIdentifier;
using engine::HostArgs;
using engine::HostValue;

const std::map<Id, std::string>& packages = SharePackages();

// Reduces the records to their identifiers and keeps the order, so that lists can be compared
// directly.
std::vector<Id> Ids(const std::vector<ShareController::externalShareApp>& apps) {
    std::vector<Id> ids;
    for (const auto& app : apps) ids.push_back(app.externalAppIdentifier);
    return ids;
}

// The start scene's share targets, with the host reporting `installed` as the device's apps.
class ShareTargets : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        // The script reads installed and failing at each query, so a test can change them after
        // the game has started. The host is asked by package name, hence the lookup from each
        // installed identifier to its package.
        played.host.OnCall("CheckIfAppIsInstaled",
                           [this](ScriptedHost&, const HostArgs& args) -> std::optional<HostValue> {
                               const std::string& package = std::get<std::string>(args.at(0));
                               if (failing.contains(package)) throw engine::HostCallError("scripted failure");
                               return std::any_of(installed.begin(), installed.end(),
                                                  [&](Id id) { return packages.at(id) == package; });
                           });
        played.Start();
        // The controller appears some frames after the start, and Share() dereferences its
        // pointer.
        ASSERT_TRUE(played.RunUntil([] { return ShareController::shareController != nullptr; }));
    }
    ShareController& Share() { return *ShareController::shareController; }
    // Replaces the whole list, so an app left out counts as removed, and then runs the check that
    // brings the controller's records up to date.
    void Install(std::vector<Id> apps) {
        installed = std::move(apps);
        Share().CheckExternalShareApps();
    }

    // Both lists are declared before played, so they outlive the game whose host callback reads
    // them.
    std::vector<Id> installed;
    std::set<std::string> failing;
    PlayedGame played;
};

struct GroupCase {
    const char* name;
    DetectedCountry country;
    std::vector<Id> installed;
    std::vector<Id> expected;
};

class ShareListByCountry : public ShareTargets, public ::testing::WithParamInterface<GroupCase> {};

// Each group's preferred targets, in the group's order, when all three are installed.
TEST_P(ShareListByCountry, PreferredTargetsComeFirstInTheirOrder) {
    Install(GetParam().installed);
    EXPECT_EQ(Ids(Share().ReturnListOfMainOptionsForShare(GetParam().country)), GetParam().expected);
}

// In the country rows the installed apps are listed in another order than expected and include one
// extra app. The result thus shows the group's own order, and that nothing is added once three
// preferred targets are there: Russia has Facebook installed but gets VK, OK and Telegram.
INSTANTIATE_TEST_SUITE_P(
    Groups, ShareListByCountry,
    ::testing::Values(
        GroupCase{"Standard",
                  DetectedCountry::COUNTRY_CODE_NOT_FOUND,
                  {Id::TELEGRAM, Id::INSTAGRAM, Id::TWITTER, Id::FACEBOOK},
                  {Id::FACEBOOK, Id::TWITTER, Id::INSTAGRAM}},
        GroupCase{"Russia",
                  DetectedCountry::RUSSIA,
                  {Id::FACEBOOK, Id::TELEGRAM, Id::OK, Id::VK},
                  {Id::VK, Id::OK, Id::TELEGRAM}},
        GroupCase{"Japan",
                  DetectedCountry::JAPAN,
                  {Id::FACEBOOK, Id::TWITTER, Id::LINE, Id::VK},
                  {Id::LINE, Id::TWITTER, Id::FACEBOOK}},
        GroupCase{"Korea",
                  DetectedCountry::KOREA,
                  {Id::INSTAGRAM, Id::FACEBOOK, Id::KAKAO_TALK, Id::VK},
                  {Id::KAKAO_TALK, Id::FACEBOOK, Id::INSTAGRAM}},
        // A preferred target is offered without the picture test; YouTube is the one that fails it.
        GroupCase{"NothingInstalled", DetectedCountry::COUNTRY_CODE_NOT_FOUND, {}, {}},
        GroupCase{"OnlyAPictureLessAppBesidesThePreferred",
                  DetectedCountry::COUNTRY_CODE_NOT_FOUND,
                  {Id::YOU_TUBE, Id::FACEBOOK},
                  {Id::FACEBOOK}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShareTargets, FewerThanThreePreferredAreFilledWithTheOtherPictureTargetsShuffled) {
    // Twitter is the one preferred target among these six. YouTube is left out of the filling, so
    // the list has 1 + 4 = 5 entries.
    Install({Id::YOU_TUBE, Id::TELEGRAM, Id::VIBER, Id::VK, Id::LINE, Id::TWITTER});
    const std::vector<Id> rest = {Id::LINE, Id::VK, Id::VIBER, Id::TELEGRAM};  // in the table's order
    bool shuffled = false;
    // A single shuffle of four can come out in the table's order, once in 24 times if all orders
    // are equally likely. Six such results in a row have a chance of about 1 in 191 million, so
    // one differing draw is enough.
    for (int i = 0; i < 6; ++i) {
        std::vector<Id> list =
            Ids(Share().ReturnListOfMainOptionsForShare(DetectedCountry::COUNTRY_CODE_NOT_FOUND));
        ASSERT_EQ(list.size(), 5u);
        EXPECT_EQ(list.front(), Id::TWITTER);
        std::vector<Id> tail(list.begin() + 1, list.end());
        shuffled = shuffled || tail != rest;
        // Sorting goes by the identifiers' values, so rest has to be written in ascending order
        // for this comparison to hold.
        std::sort(tail.begin(), tail.end());
        EXPECT_EQ(tail, rest);  // the same targets, YouTube never among them
    }
    EXPECT_TRUE(shuffled);
}

TEST(ShareTargetsSeed, TheSameSeedGivesTheSameShuffle) {
    // Builds and plays a fresh game for each call, with the process state reset first, so that
    // nothing but the seed links two runs.
    auto listWithSeed = [](uint32_t seed) {
        engine::ProcessState::ResetAll();
        PlayedGame::Options options;
        options.harness.randomSeed = seed;
        PlayedGame played(options);
        played.host.Answer("CheckIfAppIsInstaled", true);
        played.Start();
        // EXPECT is used because ASSERT needs a function that returns void, and this one returns
        // the list.
        EXPECT_TRUE(played.RunUntil([] { return ShareController::shareController != nullptr; }));
        ShareController& share = *ShareController::shareController;
        // With a single preferred target the other eight are shuffled, which gives the comparison
        // more to detect than a short tail would.
        share.Standard_Setup = {Id::FACEBOOK};
        return Ids(share.ReturnListOfMainOptionsForShare(DetectedCountry::COUNTRY_CODE_NOT_FOUND));
    };
    const std::vector<Id> first = listWithSeed(77);
    EXPECT_EQ(first.size(), 9u);  // every target but YouTube
    EXPECT_EQ(listWithSeed(77), first);
}

TEST_F(ShareTargets, AFailingHostCallMarksOnlyThatTargetNotInstalled) {
    // Set before Install, since that call runs the check during which the host throws.
    failing = {packages.at(Id::TWITTER)};
    Install({Id::FACEBOOK, Id::TWITTER, Id::INSTAGRAM, Id::TELEGRAM});
    // The target whose query failed still has its record; it is merely marked as not installed,
    // and the targets after it are checked as usual.
    EXPECT_EQ(ShareController::externalShareAppsDictionary.size(), 10u);
    EXPECT_TRUE(ShareController::IsAppInstalled(Id::FACEBOOK));
    EXPECT_FALSE(ShareController::IsAppInstalled(Id::TWITTER));
    EXPECT_TRUE(ShareController::IsAppInstalled(Id::INSTAGRAM));
    EXPECT_TRUE(ShareController::IsAppInstalled(Id::TELEGRAM));
}

TEST_F(ShareTargets, AnIdentifierListedTwiceKeepsItsFirstRecord) {
    // The first record is Facebook's. Its copy goes to the end under another package name, so the
    // check meets the same identifier a second time.
    ShareController::externalShareApp copy = Share().externalShareApps.front();
    copy.packageName = "example.other.facebook";
    Share().externalShareApps.push_back(copy);
    Install({Id::FACEBOOK, Id::TELEGRAM});
    EXPECT_EQ(ShareController::externalShareAppsDictionary.size(), 10u);
    ASSERT_NE(ShareController::FindShareApp(Id::FACEBOOK), nullptr);
    EXPECT_EQ(ShareController::FindShareApp(Id::FACEBOOK)->packageName, "com.facebook.katana");
    EXPECT_TRUE(ShareController::IsAppInstalled(Id::TELEGRAM));  // the check went on past it
}

TEST_F(ShareTargets, ATargetWithoutARecordIsNotAvailable) {
    Share().externalShareApps.erase(Share().externalShareApps.begin() + 1);  // Twitter
    // Twitter is installed on the device and preferred in this group, yet without a record it is
    // skipped and the list closes up to Facebook and Instagram.
    Install({Id::FACEBOOK, Id::TWITTER, Id::INSTAGRAM});
    EXPECT_EQ(ShareController::FindShareApp(Id::TWITTER), nullptr);
    EXPECT_FALSE(ShareController::IsAppInstalled(Id::TWITTER));
    EXPECT_EQ(Ids(Share().ReturnListOfMainOptionsForShare(DetectedCountry::COUNTRY_CODE_NOT_FOUND)),
              (std::vector<Id>{Id::FACEBOOK, Id::INSTAGRAM}));
}

TEST_F(ShareTargets, AResumeChecksTheHostAgain) {
    Install({});
    EXPECT_FALSE(ShareController::IsAppInstalled(Id::VIBER));
    // Written directly, not through Install, so that the resume is the one thing that can start a
    // new check. The result is expected with no frame in between: the check runs inside the pause
    // call.
    installed = {Id::VIBER};
    played.game.engine().SendApplicationPause(true);
    played.game.engine().SendApplicationPause(false);
    EXPECT_TRUE(ShareController::IsAppInstalled(Id::VIBER));
}

}  // namespace
