#include "questions/QuestionModel.h"

#include "platform/engine/Engine.h"
#include "platform/files/PackedFiles.h"
#include "platform/store/Store.h"
#include "questions/JsonController.h"
#include "questions/JsonValueReader.h"
#include "questions/QuestionsController.h"

namespace {

constexpr std::string_view kStateEnding = "_questionState";
constexpr std::string_view kSeenEnding = "_questionAllreadySeen";
constexpr std::string_view kRemainingTimeEnding = "_questionRemainingTime";
constexpr std::string_view kImageStateEnding = "_questionImageState";
constexpr std::string_view kVersionEnding = "_questionVersion";

// Asks the picture server for the size the game shows instead of the full one.
std::string ResizedPictureLink(std::string link) {
    static const std::string full = "/s1600/";
    static const std::string resized = "/s" + std::to_string(QuestionModel::maxQuestionImageSize) + "/";
    for (size_t at = link.find(full); at != std::string::npos; at = link.find(full, at + resized.size()))
        link.replace(at, full.size(), resized);
    return link;
}

}  // namespace

void QuestionModel::Question_ID(std::string_view key) {
    question_ID.assign(QuestionTypeName(question_Type));
    question_ID.append("_ID_");
    question_ID.append(key);
}

QuestionState QuestionModel::Question_State() const {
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
    engine::Engine::Get().store().SetInt(StoreKey(kImageStateEnding), static_cast<int32_t>(state));
}

int32_t QuestionModel::Question_Version() const {
    return ReadStored(kVersionEnding, 1);
}

void QuestionModel::Question_Version(int32_t version) {
    WriteStored(kVersionEnding, version);
}

void QuestionModel::SetQuestionStandardData(std::string_view questionID,
                                            const simdjson::dom::element& currentQuestion) {
    Question_ID(questionID);
    question_Text = JsonValueReader::Text(currentQuestion, JsonController::QuestionText_TAG);
    question_ImageUrl =
        ResizedPictureLink(JsonValueReader::Text(currentQuestion, JsonController::QuestionLinkToPicture_TAG));
    question_difficulty = JsonValueReader::Integer(currentQuestion, JsonController::QuestionDifficulty_TAG);
    question_Author = JsonValueReader::Text(currentQuestion, JsonController::QuestionAuthor_TAG);
    question_AuthorUrl = JsonValueReader::Text(currentQuestion, JsonController::QuestionAuthorUrl_TAG);
    question_Licence = JsonValueReader::Text(currentQuestion, JsonController::QuestionLicence_TAG);
    question_LicenceUrl = JsonValueReader::Text(currentQuestion, JsonController::QuestionLicenceUrl_TAG);
    question_FunFactText = JsonValueReader::Text(currentQuestion, JsonController::QuestionFunFactText_TAG);

    const int32_t fileVersion =
        JsonValueReader::Integer(currentQuestion, JsonController::QuestionVersion_TAG);
    // The packed pictures are looked up once, at a question's first parse, and the state settled
    // then is kept: so a newer picture asked for later (downloaded or still pending) wins over the
    // older packed one at every later parse, and later parses cost no file lookups.
    engine::Engine& engine = engine::Engine::Get();
    if (!engine.store().HasKey(StoreKey(kImageStateEnding))) {
        const bool packed = engine.packedFiles().Exists("LocalQuestionImages/" + question_ID + ".jpg");
        Question_ImageState(packed ? QuestionImageState::QuestionImageInResources
                                   : QuestionImageState::QuestionImageNotDownloaded);
    }
    if (Question_Version() < fileVersion) Question_ImageState(QuestionImageState::QuestionImageNotDownloaded);
    Question_Version(fileVersion);
}

std::string QuestionModel::StoreKey(std::string_view ending) const {
    std::string key;
    key.reserve(question_ID.size() + ending.size());
    key.append(question_ID).append(ending);
    return key;
}

int32_t QuestionModel::ReadStored(std::string_view ending, int32_t whenAbsent) const {
    return engine::Engine::Get().store().GetInt(StoreKey(ending), whenAbsent);
}

void QuestionModel::WriteStored(std::string_view ending, int32_t value) {
    engine::Store& store = engine::Engine::Get().store();
    store.SetInt(StoreKey(ending), value);
    if (!QuestionsController::initalParsingOfQuestions) store.Save();
}
