// A headless run keeps the pictures it shares and saves in its data folder, never in the user's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "app_simulated/SimulatedRun.h"
#include "support/TempFolder.h"

namespace {

TEST(HeadlessPictures, SharedPicturesStayInTheDataFolderUnderNamesOfTheirOwn) {
    TempFolder home;
    const std::string userPictures = (home.path() / "Pictures").string();
    const char* oldHome = std::getenv("HOME");
    // Copied into a string, because the pointer from getenv may no longer be valid once setenv has
    // changed the variable.
    const std::string keptHome = oldHome ? oldHome : "";
    setenv("HOME", home.path().c_str(), 1);
    setenv("XDG_PICTURES_DIR", userPictures.c_str(), 1);

    SimulatedRun run;
    run.options.autoplay = 4;
    run.options.correctRate = 1;
    run.options.shareFunFactRate = 1;
    run.options.askFriendRate = 0;
    const int status = run.Run();

    // Restored before the first assertion: a failed ASSERT returns at once and would leave the
    // changed home to the tests that follow.
    setenv("HOME", keptHome.c_str(), 1);
    unsetenv("XDG_PICTURES_DIR");
    ASSERT_EQ(status, 0);
    EXPECT_FALSE(std::filesystem::exists(userPictures)) << "the user's pictures folder was written";
    std::set<std::string> names;
    // Four questions give at least three shares. Had two of them used one name, the later would
    // have replaced the earlier and fewer files would be left.
    for (const auto& entry : std::filesystem::directory_iterator(run.data() / "pictures"))
        names.insert(entry.path().filename().string());
    // Every fun fact but the last is shared before the run ends.
    EXPECT_GE(names.size(), 3u);
}

TEST(HeadlessPictures, WithoutSharePicturesASharedPictureReachesTheHostAndIsNeitherMadeNorKept) {
    SimulatedRun run;
    run.options.autoplay = 4;
    run.options.correctRate = 1;
    run.options.shareFunFactRate = 1;
    run.options.askFriendRate = 0;
    run.options.keepSharedPictures = false;
    ASSERT_EQ(run.Run(), 0);
    // Checked first, so that the absent files below cannot be explained by nothing having been
    // shared.
    EXPECT_GE(run.HostLogLinesWith("ShareFunFactScreen"), 3) << "the shares are still made";
    EXPECT_FALSE(std::filesystem::exists(run.data() / "pictures"));
    EXPECT_FALSE(std::filesystem::exists(run.data() / "funFact_temp_image.png"))
        << "a picture nobody sees was made";
}

}  // namespace
