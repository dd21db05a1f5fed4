/*
 * Fills the fields that the kinds of question share from a question's JSON object, and reads and
 * writes its progress as integers in the engine's store. A store key is the identity followed by
 * an ending, so question_ID must be set before a stored value is touched; SetQuestionStandardData
 * sets it first. The getters and setters go through ReadStored, FindStored and WriteStored, which
 * let WithStoreKey build the key. The parsed texts are copied into the shared
 * QuestionsController::questionTexts, and the model holds only views of them.
 */
#include "questions/QuestionModel.h"

#include <algorithm>
#include <array>

#include "foundation/ContentAddresses.h"
#include "platform/engine/Engine.h"
#include "platform/files/PackedFiles.h"
#include "platform/store/Store.h"
#include "questions/JsonController.h"
#include "questions/JsonValueReader.h"
#include "questions/QuestionTexts.h"
#include "questions/QuestionsController.h"

namespace {

// These endings are part of the saved keys. Changing one, even its spelling, makes the values
// saved under it read as absent.
constexpr std::string_view kStateEnding = "_questionState";
constexpr std::string_view kSeenEnding = "_questionAllreadySeen";
constexpr std::string_view kRemainingTimeEnding = "_questionRemainingTime";
constexpr std::string_view kImageStateEnding = "_questionImageState";
constexpr std::string_view kVersionEnding = "_questionVersion";
constexpr std::string_view kImageRefusedEnding = "_questionImageRefused";  // the refused version

// Asks the picture server for the size the game shows instead of the full one.
std::string ResizedPictureLink(std::string link) {
    static const std::string full = "/s1600/";
    static const std::string resized = "/s" + std::to_string(QuestionModel::maxQuestionImageSize) + "/";
    // The search goes on behind the inserted text, so a replaced part is not scanned again. With a
    // size of 512, "/s1600/" becomes "/s512/"; a link without that part comes back unchanged.
    for (size_t at = link.find(full); at != std::string::npos; at = link.find(full, at + resized.size()))
        link.replace(at, full.size(), resized);
    return link;
}

}  // namespace

// Returns what `use` returns. The key lives in a local buffer or string, so `use` must neither
// keep the view nor return it. The return type is deduced, so this definition has to stand above
// the methods that call it.
template <class Use>
auto QuestionModel::WithStoreKey(std::string_view ending, Use&& use) const {
    // Most keys fit the buffer on the stack; a longer identity takes a text of its own.
    std::array<char, 160> buffer;
    const size_t bytes = question_ID.size() + ending.size();
    // No terminator is added, so a key of exactly 160 bytes still fits: with "_questionState" (14
    // bytes) that allows an identity of 146 bytes.
    if (bytes <= buffer.size()) {
        std::copy(question_ID.begin(), question_ID.end(), buffer.begin());
        std::copy(ending.begin(), ending.end(), buffer.begin() + question_ID.size());
        return use(std::string_view(buffer.data(), bytes));
    }
    std::string key;
    key.reserve(bytes);
    key.append(question_ID).append(ending);
    return use(std::string_view(key));
}

void QuestionModel::Question_ID(std::string_view key) {
    // Key "12" of a trueFalse_JSON question gives "trueFalse_JSON_ID_12", so the same key in two
    // categories does not share progress. Saved values hang on this form: a different one would no
    // longer find them.
    question_ID = QuestionsController::questionTexts.Keep({QuestionTypeName(question_Type), "_ID_", key});
}

QuestionState QuestionModel::Question_State() const {
    // The enum's number is what is saved, so renumbering QuestionState would change the meaning of
    // progress already stored.
    return static_cast<QuestionState>(
        ReadStored(kStateEnding, static_cast<int32_t>(QuestionState::QuestionUnanswered)));
}

void QuestionModel::Question_State(QuestionState state) {
    WriteStored(kStateEnding, static_cast<int32_t>(state));
}

bool QuestionModel::QuestionSeen() const {
    return ReadStored(kSeenEnding, 0) != 0;
}

void QuestionModel::QuestionSeen(bool seen) {
    WriteStored(kSeenEnding, seen ? 1 : 0);
}

int32_t QuestionModel::RemainingQuestionTime() const {
    return ReadStored(kRemainingTimeEnding, timeToAnswerQuestionDefault);
}

void QuestionModel::RemainingQuestionTime(int32_t milliseconds) {
    WriteStored(kRemainingTimeEnding, milliseconds);
}

QuestionImageState QuestionModel::Question_ImageState() const {
    return static_cast<QuestionImageState>(
        ReadStored(kImageStateEnding, static_cast<int32_t>(QuestionImageState::QuestionImageNotDownloaded)));
}

void QuestionModel::Question_ImageState(QuestionImageState state) {
    WriteStored(kImageStateEnding, static_cast<int32_t>(state));
}

void QuestionModel::Question_ImageStateUnsaved(QuestionImageState state) {
    // Goes to the store directly, because WriteStored would save after each write outside a parse.
    engine::Store& store = engine::Engine::Get().store();
    WithStoreKey(kImageStateEnding,
                 [&](std::string_view key) { store.SetInt(key, static_cast<int32_t>(state)); });
}

int32_t QuestionModel::Question_Version() const {
    return ReadStored(kVersionEnding, 1);
}

void QuestionModel::Question_Version(int32_t version) {
    WriteStored(kVersionEnding, version);
}

bool QuestionModel::QuestionImageRefused() const {
    const std::optional<int32_t> refused = FindStored(kImageRefusedEnding);
    // The mark holds a version, not a yes or no. Refused at version 2, the picture counts as
    // refused while the version is 2; once 3 is stored the mark no longer matches and need not be
    // erased. Without a mark the result is false.
    return refused && *refused == Question_Version();
}

void QuestionModel::MarkQuestionImageRefused() {
    WriteStored(kImageRefusedEnding, Question_Version());
}

void QuestionModel::SetQuestionStandardData(std::string_view questionID,
                                            const simdjson::dom::element& currentQuestion) {
    // Must come first: the store keys and the packed picture's name below are built from
    // question_ID.
    Question_ID(questionID);
    // These values index `fields`, so they must stay in the order of the tags passed to Members,
    // and the 9 there must grow with them.
    enum Field {
        kText,
        kPicture,
        kDifficulty,
        kAuthor,
        kAuthorUrl,
        kLicence,
        kLicenceUrl,
        kFunFact,
        kVersion
    };
    const auto fields = JsonValueReader::Members<9>(
        currentQuestion, {JsonController::QuestionText_TAG, JsonController::QuestionLinkToPicture_TAG,
                          JsonController::QuestionDifficulty_TAG, JsonController::QuestionAuthor_TAG,
                          JsonController::QuestionAuthorUrl_TAG, JsonController::QuestionLicence_TAG,
                          JsonController::QuestionLicenceUrl_TAG, JsonController::QuestionFunFactText_TAG,
                          JsonController::QuestionVersion_TAG});
    QuestionTexts& texts = QuestionsController::questionTexts;
    question_Text = texts.KeepText(fields[kText]);
    // The resized link is a temporary string, so it is copied into the bank before
    // question_ImageUrl views it.
    question_ImageUrl = texts.Keep(
        ResizedPictureLink(ContentAddresses::Current().Rebased(JsonValueReader::Text(fields[kPicture]))));
    question_difficulty = JsonValueReader::Integer(fields[kDifficulty]);
    question_Author = texts.KeepText(fields[kAuthor]);
    question_AuthorUrl = texts.KeepText(fields[kAuthorUrl]);
    question_Licence = texts.KeepText(fields[kLicence]);
    question_LicenceUrl = texts.KeepText(fields[kLicenceUrl]);
    question_FunFactText = texts.KeepText(fields[kFunFact]);

    const int32_t fileVersion = JsonValueReader::Integer(fields[kVersion]);
    // The packed pictures are looked up once, at a question's first parse, and the state settled
    // then is kept: so a newer picture asked for later (downloaded or still pending) wins over the
    // older packed one at every later parse, and later parses cost no file lookups.
    engine::Engine& engine = engine::Engine::Get();
    // Asks for the key itself, since Question_ImageState reads an absent key as not downloaded and
    // could not tell a first parse from a stored state.
    const bool imageStateStored =
        WithStoreKey(kImageStateEnding, [&](std::string_view key) { return engine.store().HasKey(key); });
    if (!imageStateStored) {
        // The name uses the full identity, for example "LocalQuestionImages/QA_JSON_ID_7.jpg".
        const bool packed = engine.packedFiles().Exists(
            std::string("LocalQuestionImages/").append(question_ID).append(".jpg"));
        Question_ImageState(packed ? QuestionImageState::QuestionImageInResources
                                   : QuestionImageState::QuestionImageNotDownloaded);
    }
    // Read once and written only when it differs: a parse writes only what changes.
    const std::optional<int32_t> storedVersion = FindStored(kVersionEnding);
    // An absent version counts as 1. A first parse at version 1 therefore keeps the packed
    // picture, while version 2 marks the picture as not downloaded even if one is packed. A lower
    // version in the file leaves the picture state alone.
    if (storedVersion.value_or(1) < fileVersion)
        Question_ImageState(QuestionImageState::QuestionImageNotDownloaded);
    // An absent version differs from any number, so a first parse writes it even when it is 1. It
    // is written after the picture state: where each write saves at once, a stop between the two
    // leaves the old version, and the next parse resets the state again.
    if (storedVersion != fileVersion) Question_Version(fileVersion);
}

std::optional<int32_t> QuestionModel::FindStored(std::string_view ending) const {
    const engine::Store& store = engine::Engine::Get().store();
    return WithStoreKey(ending, [&](std::string_view key) { return store.FindInt(key); });
}

int32_t QuestionModel::ReadStored(std::string_view ending, int32_t whenAbsent) const {
    const engine::Store& store = engine::Engine::Get().store();
    return WithStoreKey(ending, [&](std::string_view key) { return store.GetInt(key, whenAbsent); });
}

void QuestionModel::WriteStored(std::string_view ending, int32_t value) {
    engine::Store& store = engine::Engine::Get().store();
    WithStoreKey(ending, [&](std::string_view key) { store.SetInt(key, value); });
    // While the flag is set the value waits in the store, as a parse may write several values for
    // each question. Code that sets the flag must save the store itself afterwards.
    if (!QuestionsController::initalParsingOfQuestions) store.Save();
}
