/*
 * Tests single question models without a whole file: SetQuestionData reads one JSON object into a
 * model, while state, seen mark, time, picture state and version go through the store under the
 * question's ID plus a suffix. The ID must therefore be set, by Question_ID or SetQuestionData,
 * before a stored property is used. Setters save at once unless QuestionsController's parse flag
 * is up. The PictureState cases seed the store first and then check how packed picture, stored
 * version and file version settle together.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/store/Store.h"
#include "questions/QuestionMultipleChoiseImageModel.h"
#include "questions/QuestionMultipleChoiseTextModel.h"
#include "questions/QuestionTrueFalseModel.h"
#include "questions/QuestionTypeTextModel.h"
#include "questions/QuestionsController.h"
#include "support/GameHarness.h"

#include <simdjson.h>

namespace {

class QuestionModelTest : public ::testing::Test {
protected:
    GameHarness game{GameHarness::Options{.packedRoot = TT_TEST_FIXTURES "/questions/packed"}};
    simdjson::dom::parser parser;
    engine::Store& store() { return game.engine().store(); }

    // The element points into the fixture's one parser, and the next call makes it invalid, so
    // hand it straight to SetQuestionData. Malformed text throws from value().
    simdjson::dom::element Json(const std::string& text) { return parser.parse(text).value(); }
};

// The ID is the kind's name, "_ID_" and the key exactly as given: "17" becomes
// guessThePicture_JSON_ID_17, and the space in "x y" is kept.
TEST_F(QuestionModelTest, IdentityIsTheKindsNameAndTheKey) {
    QuestionMultipleChoiseImageModel image;
    QuestionMultipleChoiseTextModel text;
    QuestionTrueFalseModel trueFalse;
    QuestionTypeTextModel typed;
    image.Question_ID("17");
    text.Question_ID("17");
    trueFalse.Question_ID("x y");
    typed.Question_ID("305");
    EXPECT_EQ(image.question_ID, "guessThePicture_JSON_ID_17");
    EXPECT_EQ(text.question_ID, "withoutPicture_JSON_ID_17");
    EXPECT_EQ(trueFalse.question_ID, "trueFalse_JSON_ID_x y");
    EXPECT_EQ(typed.question_ID, "QA_JSON_ID_305");
    EXPECT_EQ(typed.question_Type, QuestionType::QA_JSON);
}

TEST_F(QuestionModelTest, CommonFieldsComeFromTheirMembers) {
    QuestionMultipleChoiseTextModel model;
    // The difficulty is quoted here and still reads as the number -4, and the nested unknown
    // member is passed over.
    model.SetQuestionData("3", Json(R"({"question": "Q?", "link_to_picture": "http://h/s1600/p.jpg",
        "fun_fact": "F", "difficulty": "-4", "author": "A", "author_url": "AU", "licence": "L",
        "licence_url": "LU", "verzija_slike": 1, "unknown": {"deep": [1, 2]}})"));
    EXPECT_EQ(model.question_ID, "withoutPicture_JSON_ID_3");
    EXPECT_EQ(model.question_Text, "Q?");
    EXPECT_EQ(model.question_ImageUrl, "http://h/s512/p.jpg");
    EXPECT_EQ(model.question_FunFactText, "F");
    EXPECT_EQ(model.question_difficulty, -4);
    EXPECT_EQ(model.question_Author, "A");
    EXPECT_EQ(model.question_AuthorUrl, "AU");
    EXPECT_EQ(model.question_Licence, "L");
    EXPECT_EQ(model.question_LicenceUrl, "LU");

    // A second model, so that the values checked are defaults and not leftovers of the first read.
    QuestionMultipleChoiseTextModel empty;
    empty.SetQuestionData("4", Json("{}"));
    EXPECT_EQ(empty.question_Text, "");
    EXPECT_EQ(empty.question_ImageUrl, "");
    EXPECT_EQ(empty.question_difficulty, 0);
}

TEST_F(QuestionModelTest, PictureLinkAsksForTheSmallSizeEverywhere) {
    // Only the whole segment "/s1600/" is replaced, slashes included, wherever it stands. So
    // "/s16000/" stays although it starts alike, and a link with two such segments has both
    // changed.
    const std::pair<std::string, std::string> cases[] = {
        {"http://h/pictures/p.jpg", "http://h/pictures/p.jpg"},
        {"http://h/s1600/p.jpg", "http://h/s512/p.jpg"},
        {"http://h/s1600/a/s1600/p.jpg", "http://h/s512/a/s512/p.jpg"},
        {"http://h/s16000/p.jpg", "http://h/s16000/p.jpg"},
        {"/s1600/", "/s512/"}};
    for (const auto& [link, expected] : cases) {
        QuestionTypeTextModel model;
        model.SetQuestionData("1", Json("{\"link_to_picture\": \"" + link + "\"}"));
        EXPECT_EQ(model.question_ImageUrl, expected) << link;
    }
}

TEST_F(QuestionModelTest, StoredStateReadsItsDefaultsAndIsSavedAtOnceOutsideAParse) {
    QuestionTypeTextModel model;
    model.Question_ID("305");
    EXPECT_EQ(model.Question_State(), QuestionState::QuestionUnanswered);
    EXPECT_FALSE(model.QuestionSeen());
    // This is the fallback for a time that was never stored, and it is 30000 even for the typed
    // kind, which has 45000 after a full parse.
    EXPECT_EQ(model.RemainingQuestionTime(), 30000);
    EXPECT_EQ(model.Question_ImageState(), QuestionImageState::QuestionImageNotDownloaded);
    EXPECT_EQ(model.Question_Version(), 1);

    model.Question_State(QuestionState::QuestionTimedOut);
    // QuestionTimedOut is stored as 3, and the setter has already saved it, so nothing is left
    // dirty.
    EXPECT_EQ(store().GetInt("QA_JSON_ID_305_questionState"), 3);
    EXPECT_EQ(store().DirtyCount(), 0u);

    // Written past the model on purpose: the getter sees the change, so the model holds no copy of
    // its own.
    store().SetInt("QA_JSON_ID_305_questionAllreadySeen", 7);
    EXPECT_TRUE(model.QuestionSeen()) << "any value other than 0 reads as seen";

    // Raising the flag by hand makes the setters behave as they do inside a parse. It is shared
    // state, so it must be lowered again or later writes would stay unsaved.
    QuestionsController::initalParsingOfQuestions = true;
    model.RemainingQuestionTime(1234);
    model.Question_Version(5);
    QuestionsController::initalParsingOfQuestions = false;
    // The value can be read back at once, even though it has not been saved yet.
    EXPECT_EQ(model.RemainingQuestionTime(), 1234);
    EXPECT_GT(store().DirtyCount(), 0u) << "writes during a parse wait for its one save";
}

// How the picture state settles when a question is read, by what is packed and stored.
struct PictureCase {
    // Becomes part of the test's name through the generator below, so it must be unique and hold
    // only letters, digits and underscores.
    const char* name;
    const char* key;                       // "1" has a packed picture, "2" has none
    std::optional<int32_t> storedVersion;  // none: never stored
    std::optional<QuestionImageState> storedState;
    const char* fileVersion;  // the JSON text of "verzija_slike", or nullptr when missing
    QuestionImageState expectedState;
    int32_t expectedVersion;
};

class PictureState : public QuestionModelTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PictureState, SettlesFromPackedPictureAndVersion) {
    const PictureCase& c = GetParam();
    const std::string id = std::string("guessThePicture_JSON_ID_") + c.key;
    // The store is seeded before the question is read, because settling compares the file with
    // what is stored. An empty optional leaves the key absent, which is not the same as storing 0.
    if (c.storedVersion) store().SetInt(id + "_questionVersion", *c.storedVersion);
    if (c.storedState) store().SetInt(id + "_questionImageState", static_cast<int32_t>(*c.storedState));

    QuestionMultipleChoiseImageModel model;
    model.SetQuestionData(
        c.key, Json(c.fileVersion ? std::string("{\"verzija_slike\": ") + c.fileVersion + "}" : "{}"));
    EXPECT_EQ(model.Question_ImageState(), c.expectedState);
    EXPECT_EQ(model.Question_Version(), c.expectedVersion);
    EXPECT_TRUE(store().HasKey(id + "_questionVersion")) << "the file's version is always stored";
}

using enum QuestionImageState;
// A version never stored counts as 1, so a file saying 1 changes nothing and a file saying 2 is
// newer. A newer file version resets the state to not downloaded, as with stored 0 against 1 or
// stored 1 against "3". An older one, stored 4 against 2, keeps the downloaded state but still
// lowers the stored version to 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, PictureState,
    ::testing::Values(
        PictureCase{"PackedSameVersion", "1", {}, {}, "1", QuestionImageInResources, 1},
        PictureCase{"NotPackedSameVersion", "2", {}, {}, "1", QuestionImageNotDownloaded, 1},
        PictureCase{"PackedNewerVersionFetchesAnyway", "1", {}, {}, "2", QuestionImageNotDownloaded, 2},
        PictureCase{"NewerPictureDownloadedStays", "1", 2, QuestionImageDownloaded, "2",
                    QuestionImageDownloaded, 2},
        PictureCase{"NewerPicturePendingStays", "1", 2, QuestionImageNotDownloaded, "2",
                    QuestionImageNotDownloaded, 2},
        PictureCase{"DownloadedNotPackedStays", "2", 1, QuestionImageDownloaded, "1", QuestionImageDownloaded,
                    1},
        PictureCase{"MissingVersionStoresZero", "2", {}, {}, nullptr, QuestionImageNotDownloaded, 0},
        PictureCase{"FromZeroToOneFetchesAgain", "2", 0, QuestionImageDownloaded, "1",
                    QuestionImageNotDownloaded, 1},
        PictureCase{"QuotedVersion", "2", 1, QuestionImageDownloaded, "\"3\"", QuestionImageNotDownloaded, 3},
        PictureCase{"OlderFileVersionKeepsState", "2", 4, QuestionImageDownloaded, "2",
                    QuestionImageDownloaded, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestionModelTest, NewerVersionOverAPackedPictureIsKeptUntilDownloadedThenStays) {
    // Each call reads into a new model, so whatever carries over from one read to the next went
    // through the store.
    const auto read = [this] {
        QuestionMultipleChoiseImageModel model;
        model.SetQuestionData("1", Json(R"({"verzija_slike": 2})"));
        return model.Question_ImageState();
    };
    // The first read raises the version from 1 to 2 and marks the picture as not downloaded. The
    // second finds 2 against 2 and must not fall back to the packed picture, which is there but
    // out of date.
    EXPECT_EQ(read(), QuestionImageNotDownloaded);
    EXPECT_EQ(read(), QuestionImageNotDownloaded) << "a pending download is not forgotten at the next parse";
    // Plays the part of a finished download by writing the state directly.
    store().SetInt("guessThePicture_JSON_ID_1_questionImageState",
                   static_cast<int32_t>(QuestionImageDownloaded));
    EXPECT_EQ(read(), QuestionImageDownloaded);
}

}  // namespace
