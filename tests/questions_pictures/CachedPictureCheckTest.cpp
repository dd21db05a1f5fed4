/*
 * Damages or replaces the one cached picture file, then asks the downloader for the picture and
 * looks at what it returns and what it leaves in the store. The fixture serves a real JPEG and
 * parses one question, so a test can fetch it, tamper with the file and fetch it again. Asking for
 * the picture is itself the check: a refused file gives a null handle and sets the question back
 * to not downloaded, which puts it on the download list again. The second test skips the download
 * and sets file, saved check and state by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "PictureDownloadFixture.h"
#include "platform/files/FileCheck.h"
#include "platform/store/Store.h"

namespace pictures {
namespace {

using State = QuestionImageState;

// Downloaded pictures reach the cache without a flush to the disk; their size and CRC-32, saved
// with their state, tell whether the file is still what was downloaded when it is shown.
class CachedPictureCheck : public PictureDownloadTest {
protected:
    CachedPictureCheck() {
        server_.Route("/s512/picture.jpg", Answer(jpeg_));
        Parse({question_});
    }

    std::filesystem::path CachedFile() const { return cacheFolder() / (question_.identity() + ".jpg"); }
    std::string CheckKey() const {
        return DownloadImagesController::ReturnImageCheckKey(question_.identity());
    }
    engine::PictureHandle Shown() {
        return DownloadImagesController::GetQuestionSprite(Question(question_.identity()));
    }
    // Whether the picture is the downloaded JPEG, pixel for pixel.
    bool Whole(const engine::PictureHandle& picture) const {
        // A null handle counts as not whole, so the result for a refused picture can be passed in
        // as it is.
        return picture && picture->width == decoded_->width && picture->height == decoded_->height &&
               picture->rgba == decoded_->rgba;
    }
    // The JPEG with one byte of its picture data changed: still whole by its header and markers.
    std::string JpegWithAByteChanged() const {
        std::string bytes = jpeg_;
        // Starts in the middle and steps past bytes that belong to a marker or would make one:
        // 0xff, the byte after an 0xff, and 0xfe, which the flip below would turn into 0xff. The
        // length stays the same, so only the CRC-32 can tell the change.
        size_t at = bytes.size() / 2;
        while (bytes[at] == '\xff' || bytes[at - 1] == '\xff' || bytes[at] == '\xfe') ++at;
        bytes[at] = static_cast<char>(bytes[at] ^ 0x01);
        return bytes;
    }

    // The order counts: members are initialized as declared, and decoded_ is made from jpeg_. The
    // base class has already built the server when question_ asks it for an address.
    const std::string jpeg_ = JpegBytes();
    const engine::PictureHandle decoded_ = engine::Picture::Decode(jpeg_, "shipped JPEG");
    const PictureQuestion question_{"1", 1, server_.Url("/s512/picture.jpg")};
};

TEST_F(CachedPictureCheck, APictureDamagedBehindTheGamesBackIsFetchedAgainAndShownWhole) {
    ASSERT_NE(decoded_, nullptr);
    std::string zeroedPage = jpeg_;
    // Zeroes 4096 bytes around the middle and keeps the length, so the size still matches. The
    // JPEG must have at least 4096 bytes, or the start position would wrap below zero.
    zeroedPage.replace(jpeg_.size() / 2 - 2048, 4096, 4096, '\0');
    struct Case {
        const char* name;
        std::optional<std::string> bytes;  // nothing: the file removed
    };
    const Case cases[] = {
        {"cut short", jpeg_.substr(0, jpeg_.size() / 2)},
        {"emptied", std::string()},
        {"a byte of its picture data changed", JpegWithAByteChanged()},
        {"a page of zeros, as a power cut can leave", zeroedPage},
        {"replaced by another picture", PngBytes(6, 4, 0x336699ff)},
        {"removed", std::nullopt},
    };
    ASSERT_TRUE(engine::Picture::Acceptable(JpegWithAByteChanged(), "changed"))
        << "the header and markers alone would let it through";

    DownloadAll();
    ASSERT_EQ(State(question_.identity()), State::QuestionImageDownloaded);
    EXPECT_EQ(game_.engine().store().GetString(CheckKey()), engine::FileCheck::Of(jpeg_).ToText());
    ASSERT_TRUE(Whole(Shown()));
    // Counts the first download above. Each case damages the file once and costs one more request,
    // so the server has seen seven when the six cases are through.
    int fetched = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bytes)
            WriteFile(CachedFile(), *c.bytes);
        else
            std::filesystem::remove(CachedFile());

        // This one call finds the damage, resets the state and saves it. The three checks after it
        // look at its side effects, so it has to come first.
        EXPECT_EQ(Shown(), nullptr);
        EXPECT_EQ(State(question_.identity()), State::QuestionImageNotDownloaded);
        EXPECT_EQ(game_.engine().store().DirtyCount(), 0u) << "the mended state was not saved";
        EXPECT_EQ(DownloadImagesController::GetListOfQuestionsForDownloadingimages(),
                  std::vector<std::string>{question_.identity()});

        // The same downloader fetches the picture again without a restart, and the good file it
        // writes is the starting point of the next case.
        DownloadAll();
        EXPECT_EQ(server_.Hits("/s512/picture.jpg"), ++fetched);
        EXPECT_TRUE(Whole(Shown()));
        EXPECT_TRUE(Whole(Shown())) << "and again, by its check";
    }
}

TEST_F(CachedPictureCheck, APictureOfAnOlderCacheIsCheckedWholeOnceAndByItsCheckFromThen) {
    const std::string otherCheck = engine::FileCheck::Of(PngBytes(6, 4, 0x336699ff)).ToText();
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<std::string> check;  // nothing: kept by an older game, without one
        bool shown;
    };
    const Case cases[] = {
        {"older cache, whole", jpeg_, std::nullopt, true},
        {"older cache, cut short", jpeg_.substr(0, jpeg_.size() / 2), std::nullopt, false},
        {"older cache, not a picture", "<html>not a picture</html>", std::nullopt, false},
        {"older cache, decodes to nothing", PngWithBrokenBody(16, 16), std::nullopt, false},
        {"its check", jpeg_, engine::FileCheck::Of(jpeg_).ToText(), true},
        {"the check of other bytes", jpeg_, otherCheck, false},
        {"a check that cannot be read", jpeg_, "damaged", false},
    };
    engine::Store& store = game_.engine().store();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(CachedFile(), c.bytes);
        if (c.check)
            store.SetString(CheckKey(), *c.check);
        else
            store.DeleteKey(CheckKey());
        // Set by hand because a refused case before this one has left the question not downloaded.
        // File and check are in place by now, so the showing below sees all three together.
        Question(question_.identity()).Question_ImageState(State::QuestionImageDownloaded);

        const engine::PictureHandle shown = Shown();
        EXPECT_EQ(Whole(shown), c.shown);
        if (!c.shown) {
            EXPECT_EQ(shown, nullptr);
        }
        EXPECT_EQ(State(question_.identity()),
                  c.shown ? State::QuestionImageDownloaded : State::QuestionImageNotDownloaded);
        // A shown picture leaves its check in the store, also in the first case, which began
        // without one.
        EXPECT_EQ(store.GetString(CheckKey()), c.shown ? engine::FileCheck::Of(jpeg_).ToText() : "");
    }

    // Once it holds the check of an older cache's picture, a change the decoder lets by is found.
    WriteFile(CachedFile(), jpeg_);
    store.DeleteKey(CheckKey());
    Question(question_.identity()).Question_ImageState(State::QuestionImageDownloaded);
    // This showing decodes the picture and stores its check. Without that, the changed JPEG below
    // would have nothing to be compared with.
    ASSERT_TRUE(Whole(Shown()));
    WriteFile(CachedFile(), JpegWithAByteChanged());
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(State(question_.identity()), State::QuestionImageNotDownloaded);
}

}  // namespace
}  // namespace pictures
