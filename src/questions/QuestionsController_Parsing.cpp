/*
 * Rebuilds the question bank from the JSON text of the selected language.
 * ParseAllQuestionsFromJson empties the old bank and its pointers, then ParseQuestionFile reads
 * the schedule and hands each category present in the file to its own reader. The four readers
 * differ just in their Category record and share AddQuestionsOfCategory, which fills
 * questionsDictionary by question ID. The schedule gives the order and the total, the dictionary
 * the models, and the two are joined by ID when a question is looked up.
 */
#include <spdlog/spdlog.h>

#include <memory>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/store/Store.h"
#include "questions/JsonController.h"
#include "questions/JsonValueReader.h"
#include "questions/Language.h"
#include "questions/QuestionMultipleChoiseImageModel.h"
#include "questions/QuestionMultipleChoiseTextModel.h"
#include "questions/QuestionTrueFalseModel.h"
#include "questions/QuestionTypeTextModel.h"
#include "questions/QuestionsController.h"

using simdjson::dom::element;

// What differs between the categories of the question file.
struct QuestionsController::Category {
    // Stored beside each model and later used to cast it back to its class, so type and read must
    // name the same kind of question.
    QuestionType type;
    int32_t timeToAnswerQuestion;
    std::unique_ptr<QuestionModel> (*read)(std::string_view key, const element& question);
};

namespace {

// Gives every model class the same function signature, so that a Category can hold its reader as a
// plain function pointer.
template <class Model>
std::unique_ptr<QuestionModel> ReadQuestion(std::string_view key, const element& question) {
    auto model = std::make_unique<Model>();
    model->SetQuestionData(key, question);
    return model;
}

}  // namespace

void QuestionsController::ParseAllQuestionsFromJson() {
    // Stays true while the models are being filled and is lowered again whether or not the file
    // could be read.
    initalParsingOfQuestions = true;
    TotalNumOfQuestions = 0;
    questionsDictionary.clear();
    questionSchedule.clear();
    questionTexts.Clear();
    // Both point at models owned by the dictionary just cleared, so they would dangle if they kept
    // their values.
    currentQuestion = nullptr;
    nextQuestion = nullptr;

    const std::string& language = Language::SELECTED_LANGUAGE();
    // Set before the statistics are refreshed, because refreshStatisticsValues reads this flag:
    // with no file the total is 0, and nothing left must not pass for a finished series.
    questionFileRead_ = ParseQuestionFile(JsonController::GetJsonFromMemory(language));
    if (questionFileRead_)
        refreshStatisticsValues();
    else
        spdlog::error("the question file of {} could not be read: no questions to play", language);

    initalParsingOfQuestions = false;
    engine::Engine::Get().store().Save();
}

bool QuestionsController::ParseQuestionFile(const std::string& jsonText) {
    // Owns the parsed document: every element handed to the readers is valid only until this
    // function returns, so nothing may keep one.
    simdjson::dom::parser parser;
    element root;
    if (const auto error = parser.parse(jsonText).get(root)) {
        spdlog::error("question file is not JSON: {}", simdjson::error_message(error));
        return false;
    }

    GetQuestionsSchedule(root, JsonController::QuestionSchedule_TAG);
    // The total is the length of the schedule, not the number of models; an ID listed twice counts
    // as two questions.
    TotalNumOfQuestions = static_cast<int32_t>(questionSchedule.size());
    questionsDictionary.reserve(questionSchedule.size());

    using Reader = void (*)(const element&);
    // Tags are held by pointer and a category missing from the file is passed over without a
    // message. Order matters when an ID occurs in two categories: the later one wins.
    static const std::pair<const std::string*, Reader> categories[] = {
        {&JsonController::MultipleChoiseImageCategory_TAG, &GetAllQuestionOfTypeMultipleChoiseImage},
        {&JsonController::MultipleChoiseTextCategory_TAG, &GetAllQuestionOfTypeMultipleChoiseText},
        {&JsonController::TypeTextCategory_TAG, &GetAllQuestionOfTypeTypeText},
        {&JsonController::TrueFalseCategory_TAG, &GetAllQuestionOfTypeTrueFalse},
    };
    for (const auto& [tag, read] : categories)
        if (const auto category = JsonValueReader::Member(root, *tag)) read(*category);
    return true;
}

void QuestionsController::GetQuestionsSchedule(const element& mainJsonObject,
                                               const std::string& questionScheduleTag) {
    // Built aside and moved in at the end, so the old schedule is replaced as a whole, even by an
    // empty one when the tag is missing.
    std::vector<std::string> schedule;
    const JsonValueReader::Value entries = JsonValueReader::Member(mainJsonObject, questionScheduleTag);
    simdjson::dom::array elements;
    // Only saves reallocations; a value that is not an array just skips the reserve.
    if (entries && entries->get_array().get(elements) == simdjson::SUCCESS) schedule.reserve(elements.size());
    JsonValueReader::ForEach(
        entries, [&schedule](const element& entry) { schedule.push_back(JsonValueReader::Text(entry)); });
    questionSchedule = std::move(schedule);
}

void QuestionsController::GetAllQuestionOfTypeMultipleChoiseImage(const element& questionCategoryObject) {
    // Filled on the first call and reused by later parses.
    static const Category category{QuestionType::guessThePicture_JSON,
                                   QuestionMultipleChoiseImageModel::timeToAnswerQuestion,
                                   &ReadQuestion<QuestionMultipleChoiseImageModel>};
    AddQuestionsOfCategory(questionCategoryObject, category);
}

void QuestionsController::GetAllQuestionOfTypeMultipleChoiseText(const element& questionCategoryObject) {
    static const Category category{QuestionType::withoutPicture_JSON,
                                   QuestionMultipleChoiseTextModel::timeToAnswerQuestion,
                                   &ReadQuestion<QuestionMultipleChoiseTextModel>};
    AddQuestionsOfCategory(questionCategoryObject, category);
}

void QuestionsController::GetAllQuestionOfTypeTypeText(const element& questionCategoryObject) {
    static const Category category{QuestionType::QA_JSON, QuestionTypeTextModel::timeToAnswerQuestion,
                                   &ReadQuestion<QuestionTypeTextModel>};
    AddQuestionsOfCategory(questionCategoryObject, category);
}

void QuestionsController::GetAllQuestionOfTypeTrueFalse(const element& questionCategoryObject) {
    static const Category category{QuestionType::trueFalse_JSON, QuestionTrueFalseModel::timeToAnswerQuestion,
                                   &ReadQuestion<QuestionTrueFalseModel>};
    AddQuestionsOfCategory(questionCategoryObject, category);
}

void QuestionsController::AddQuestionsOfCategory(const element& questionCategoryObject,
                                                 const Category& category) {
    simdjson::dom::object questions;
    // A malformed category costs only its own questions; the others are still read.
    if (questionCategoryObject.get_object().get(questions) != simdjson::SUCCESS) {
        spdlog::warn("question category of kind {} is not an object: skipped",
                     QuestionTypeName(category.type));
        return;
    }
    for (const auto [key, value] : questions) {
        std::unique_ptr<QuestionModel> question = category.read(key, value);
        // Every parse starts a question as unseen, with the full answering time of its category.
        question->QuestionSeen(false);
        question->RemainingQuestionTime(category.timeToAnswerQuestion);
        // Copied before the model is moved into the dictionary item, since the ID is read through
        // that pointer.
        std::string identity(question->question_ID);
        // A repeated ID replaces the earlier question and destroys its model, so each ID has one
        // entry.
        questionsDictionary.insert_or_assign(std::move(identity),
                                             DictinaryQuestionItem{std::move(question), category.type});
    }
}
