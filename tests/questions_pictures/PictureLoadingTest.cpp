/*
 * Checks which picture a question ends up with, from raw file bytes to the choice between packed
 * and downloaded ones. The tests write generated pictures to disk or into the packed resources and
 * then ask DownloadImagesController for one. Where two sources compete their widths differ, so the
 * width of the result tells which one was used, and null tells that nothing was accepted. Image
 * state and language are set just before a lookup, because the answer depends on them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "PictureDownloadFixture.h"
#include "questions/Language.h"

namespace pictures {
namespace {

TEST_F(PictureDownloadTest, APictureFileLoadsOnlyWhenItIsAJpegOrPngWithinTheLimits) {
    const std::filesystem::path folder = game_.engine().persistentDataPath() / "files";
    struct Case {
        const char* name;
        std::string bytes;
        int width;  // 0: no picture
    };
    // The truncated case keeps 60 bytes: the 8-byte PNG signature and the 25-byte header chunk
    // survive, so the size still reads as 64 by 64 while the file is incomplete. The case above
    // the byte limit starts with a proper 4 by 4 PNG, so its length is what rules it out.
    const Case cases[] = {
        {"png", PngBytes(7, 3, 0x102030ff), 7},
        {"jpeg", JpegBytes(), engine::Picture::Decode(JpegBytes(), "jpeg")->width},
        {"text", "not a picture", 0},
        {"empty", "", 0},
        {"truncated", PngBytes(64, 64, 0x102030ff).substr(0, 60), 0},
        {"at the side limit", PngBytes(engine::Picture::maxSide, 1, 0x102030ff), engine::Picture::maxSide},
        {"above the side limit", PngBytes(engine::Picture::maxSide + 1, 1, 0x102030ff), 0},
        {"above the byte limit",
         PngBytes(4, 4, 0x102030ff) + std::string(DownloadImagesController::maxPictureBytes, '\0'), 0},
    };
    for (const Case& c : cases) {
        const std::filesystem::path path = folder / c.name;
        WriteFile(path, c.bytes);
        auto picture = DownloadImagesController::GetSpriteFromPath(path.string());
        if (c.width == 0) {
            EXPECT_EQ(picture, nullptr) << c.name;
        } else {
            ASSERT_NE(picture, nullptr) << c.name;
            EXPECT_EQ(picture->width, c.width) << c.name;
        }
    }
    EXPECT_EQ(DownloadImagesController::GetSpriteFromPath((folder / "missing.png").string()), nullptr);
    EXPECT_EQ(DownloadImagesController::GetSpriteFromPath(folder.string()), nullptr)
        << "a folder is no picture";
    // Only the data folder is read.
    const std::filesystem::path outside = game_.dataFolder() / "outside.png";
    // A picture that would load from the right folder, so a null result comes from its location.
    WriteFile(outside, PngBytes(3, 3, 0x102030ff));
    EXPECT_EQ(DownloadImagesController::GetSpriteFromPath(outside.string()), nullptr);
    // As text this path begins inside the data folder, but the first .. undoes "files" and the
    // second leaves for the parent, so comparing unresolved prefixes would let it through.
    EXPECT_EQ(DownloadImagesController::GetSpriteFromPath((folder / ".." / ".." / "outside.png").string()),
              nullptr);
}

TEST_F(PictureDownloadTest, TheShownPictureFollowsTheState) {
    const PictureQuestion question{"5", 1, server_.Url("/s512/five.png")};
    Parse({question});
    PackPicture(question.identity(), PngBytes(2, 2, 0x0000ffff));
    // PNG bytes under a .jpg name: the rows expecting width 4 need the loader to go by content.
    WriteFile(cacheFolder() / (question.identity() + ".jpg"), PngBytes(4, 4, 0x00ff00ff));
    QuestionModel& model = Question(question.identity());

    // Not downloaded, the packed picture stands in until a downloaded one has been checked, and
    // that one after.
    const std::pair<QuestionImageState, int> expected[] = {
        {QuestionImageState::QuestionImageNotDownloaded, 2},
        {QuestionImageState::QuestionImageInResources, 2},
        {QuestionImageState::QuestionImageDownloaded, 4},
        {QuestionImageState::QuestionImageNotDownloaded, 4},
    };
    // The rows run in order on one model: NotDownloaded gives 2 at first and 4 at the end,
    // although the cached file exists throughout.
    for (const auto& [state, width] : expected) {
        model.Question_ImageState(state);
        auto picture = DownloadImagesController::GetQuestionSprite(model);
        EXPECT_EQ(picture ? picture->width : 0, width) << static_cast<int>(state);
    }
    EXPECT_EQ(DownloadImagesController::GetSpriteFromResources("guessThePicture_JSON_ID_unpacked"), nullptr);
}

// A translation that asks another question ships a picture of its own for it: that one shows in
// its language, the shared one in every other.
TEST_F(PictureDownloadTest, ALanguagesOwnPackedPictureShowsOnlyInThatLanguage) {
    const PictureQuestion question{"12", 1, server_.Url("/s512/twelve.png")};
    Parse({question});
    PackPicture(question.identity(), PngBytes(2, 2, 0x0000ffff));
    PackPicture("CROATIAN/" + question.identity(), PngBytes(3, 3, 0xff0000ff));
    const std::pair<const char*, int> cases[] = {{"CROATIAN", 3}, {"SERBIAN", 2}, {"ENGLISH", 2}};
    for (const auto& [language, width] : cases) {
        // Nothing is parsed again between rows, so the lookup has to follow the language stored at
        // the time of the call.
        Language::StoreSelectedLanguage(language);
        auto picture = DownloadImagesController::GetSpriteFromResources(question.identity());
        EXPECT_EQ(picture ? picture->width : 0, width) << language;
    }
}

}  // namespace
}  // namespace pictures
