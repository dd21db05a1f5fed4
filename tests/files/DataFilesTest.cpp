/*
 * Checks file access confined to one folder: atomic writes, reads with a size limit, listing,
 * removal and path resolution. The fixture makes a data folder inside a temporary one, which
 * leaves room beside it for files that must stay out of reach. Results are also compared with the
 * disk through Read and std::filesystem, so a mistake shared by writing and reading would still
 * show.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/files/DataFiles.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class DataFilesTest : public testing::Test {
protected:
    fs::path root() const { return folder_.path() / "data"; }
    TempFolder folder_;
    // The folder has to exist before files_ is built on it, hence the comma expression; folder_
    // comes first because members are initialised in order.
    engine::DataFiles files_{(fs::create_directories(folder_.path() / "data"), folder_.path() / "data")};
};

TEST_F(DataFilesTest, AWriteReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(files_.MakeFolder("pictures"));
    // The length 16 is 5 letters, the nul and 10 more characters; without it the string would end
    // at the nul.
    const std::string bytes("first\0with a nul", 16);
    ASSERT_TRUE(files_.WriteAtomically("pictures/a.png", bytes));
    EXPECT_EQ(files_.ReadAll("pictures/a.png", 1000), bytes);
    EXPECT_EQ(files_.ReadAll((root() / "pictures/a.png").string(), 1000), bytes) << "an absolute path inside";
    ASSERT_TRUE(files_.WriteAtomically("pictures/a.png", "second"));
    EXPECT_EQ(Read(root() / "pictures/a.png"), "second");
    // An empty file reads as an empty string, distinct from no result, even under a limit of 0.
    EXPECT_TRUE(files_.WriteAtomically("pictures/empty", ""));
    EXPECT_EQ(files_.ReadAll("pictures/empty", 0), "");
    // Left to the system to write out, and as whole for every reader.
    ASSERT_TRUE(files_.WriteAtomically("pictures/unflushed", bytes, engine::DataFiles::Flush::Never));
    EXPECT_EQ(files_.ReadAll("pictures/unflushed", 1000), bytes);
    EXPECT_EQ(files_.List("pictures"), (std::vector<std::string>{"a.png", "empty", "unflushed"}));
}

TEST_F(DataFilesTest, AFailedWriteKeepsTheOldFile) {
    ASSERT_TRUE(files_.WriteAtomically("kept", "old"));
    // A folder in the way of the rename, and a folder that is not there.
    ASSERT_TRUE(files_.MakeFolder("taken/inner"));
    EXPECT_FALSE(files_.WriteAtomically("taken", "new"));
    EXPECT_TRUE(fs::is_directory(root() / "taken/inner"));
    // A write does not create missing parent folders. The listing below names files only, so the
    // folder taken is not in it.
    EXPECT_FALSE(files_.WriteAtomically("no/such/folder/file", "new"));
    EXPECT_EQ(Read(root() / "kept"), "old");
    EXPECT_EQ(files_.List("."), std::vector<std::string>{"kept"}) << "no temporary file left";
}

// A reader that needs room past the end (a JSON parser's padding) gets it without a copy; files
// longer than one read come whole.
TEST_F(DataFilesTest, AReadLeavesTheRoomAskedForPastTheEnd) {
    // The empty file must still come with a capacity of at least 64.
    for (const size_t size : {size_t{0}, size_t{10}, size_t{300000}}) {
        std::string bytes(size, 'b');
        // Marks every seventh byte, for size 10 at 0 ('a') and 7 ('h'). The pattern repeats after
        // 7 * 26 = 182 bytes, which helps to reveal pieces joined in the wrong order.
        for (size_t i = 0; i < size; i += 7) bytes[i] = static_cast<char>('a' + i % 26);
        ASSERT_TRUE(files_.WriteAtomically("file", bytes));
        const auto read = files_.ReadAll("file", size, 64);
        ASSERT_TRUE(read) << size;
        EXPECT_EQ(*read, bytes) << size;
        EXPECT_GE(read->capacity(), size + 64) << size;
        EXPECT_EQ(files_.ReadAll("file", size), bytes) << size;
    }
}

// The limit is inclusive, and a larger file gives nothing rather than its first bytes. Remove
// tells whether the name is gone, so a missing file counts as success.
TEST_F(DataFilesTest, AReadGivesNothingForAMissingAFolderOrAFileAboveTheLimit) {
    ASSERT_TRUE(files_.WriteAtomically("ten", "0123456789"));
    EXPECT_EQ(files_.ReadAll("ten", 10), "0123456789") << "exactly at the limit";
    EXPECT_EQ(files_.ReadAll("ten", 9), std::nullopt);
    EXPECT_EQ(files_.ReadAll("missing", 100), std::nullopt);
    ASSERT_TRUE(files_.MakeFolder("folder"));
    EXPECT_EQ(files_.ReadAll("folder", 100), std::nullopt);
    EXPECT_FALSE(files_.Exists("folder"));
    EXPECT_TRUE(files_.Exists("ten"));
    EXPECT_TRUE(files_.Remove("ten"));
    EXPECT_FALSE(files_.Exists("ten"));
    EXPECT_TRUE(files_.Remove("ten")) << "already gone";
    EXPECT_EQ(files_.List("no-such-folder"), std::vector<std::string>{});
}

// Relative and absolute spellings of a way out are refused alike, and FullPath answers with an
// empty string. Paths inside are resolved by their text: a/./b/../c.png becomes a/c.png although
// neither a nor b exists.
TEST_F(DataFilesTest, NoPathLeadsOutOfTheFolder) {
    std::ofstream(folder_.path() / "outside") << "outside";
    for (const std::string& path :
         std::vector<std::string>{"../outside", "a/../../outside", (folder_.path() / "outside").string(),
                                  "/etc/passwd", root().string() + "/../outside"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(files_.ReadAll(path, 100), std::nullopt);
        EXPECT_FALSE(files_.Exists(path));
        EXPECT_FALSE(files_.WriteAtomically(path, "written"));
        EXPECT_FALSE(files_.Remove(path));
        EXPECT_EQ(files_.FullPath(path), "");
    }
    EXPECT_FALSE(files_.MakeFolder("../made"));
    EXPECT_FALSE(fs::exists(folder_.path() / "made"));
    EXPECT_EQ(Read(folder_.path() / "outside"), "outside");
    EXPECT_EQ(files_.FullPath("a/./b/../c.png"), (root() / "a/c.png").string());
}

// Links lead out at three places: a top folder, a folder below a real one, and a file. The third
// name in the loop has its link in the middle, so looking at the last part of a path is not
// enough.
TEST_F(DataFilesTest, NoSymbolicLinkLeadsOutOfTheFolder) {
    const fs::path outside = folder_.path() / "outside";
    fs::create_directories(outside / "inner");
    std::ofstream(outside / "secret") << "secret";
    fs::create_directory_symlink(outside, root() / "QuestionImages");
    fs::create_directories(root() / "real");
    fs::create_directory_symlink(outside, root() / "real/linked");
    fs::create_symlink(outside / "secret", root() / "secret");
    for (const std::string folder : {"QuestionImages", "real/linked", "QuestionImages/inner"}) {
        SCOPED_TRACE(folder);
        EXPECT_FALSE(files_.MakeFolder(folder));
        EXPECT_FALSE(files_.WriteAtomically(folder + "/a.jpg", "written"));
        EXPECT_FALSE(files_.WriteAtomically(folder + "/b.jpg", "written", engine::DataFiles::Flush::Never));
        // By its text QuestionImages/../secret is plain secret, which is itself a link to the
        // outside file, so it must give nothing either.
        EXPECT_EQ(files_.ReadAll(folder + "/../secret", 100), std::nullopt);
        EXPECT_EQ(files_.ReadAll(folder + "/secret", 100), std::nullopt);
        EXPECT_FALSE(files_.Exists(folder + "/secret"));
        EXPECT_FALSE(files_.Remove(folder + "/secret"));
        EXPECT_EQ(files_.List(folder), std::vector<std::string>{});
    }
    EXPECT_EQ(files_.ReadAll("secret", 100), std::nullopt) << "a linked file is not followed";
    EXPECT_FALSE(files_.Exists("secret"));
    EXPECT_EQ(files_.List("."), std::vector<std::string>{});
    // A temporary file left as a link is replaced, not written through.
    fs::create_symlink(outside / "secret", root() / "kept.part");
    EXPECT_TRUE(files_.WriteAtomically("kept", "kept"));
    EXPECT_EQ(Read(root() / "kept"), "kept");
    EXPECT_EQ(Read(outside / "secret"), "secret");
    // Equality with the end iterator means that the folder is empty.
    EXPECT_EQ(fs::directory_iterator(outside / "inner"), fs::directory_iterator())
        << "nothing written outside";
    // A link that is removed goes itself; what it points at stays.
    EXPECT_TRUE(files_.Remove("secret"));
    EXPECT_EQ(Read(outside / "secret"), "secret");
}

}  // namespace
