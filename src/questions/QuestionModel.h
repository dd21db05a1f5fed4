#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "questions/QuestionImageState.h"
#include "questions/QuestionState.h"
#include "questions/QuestionType.h"

namespace simdjson::dom {
class element;
}

// One question of the quiz: what the question file says about it, and access to its progress,
// which lives in the store under keys made from its identity and is never cached here.
class QuestionModel {
public:
    static constexpr int32_t maxQuestionImageSize = 512;           // pixels requested from the picture server
    static constexpr int32_t timeToAnswerQuestionDefault = 30000;  // ms, when no time is stored

    virtual ~QuestionModel() = default;
    QuestionModel(const QuestionModel&) = delete;
    QuestionModel& operator=(const QuestionModel&) = delete;

    // The texts are views into the bank's texts (QuestionsController::questionTexts).
    const QuestionType question_Type;
    std::string_view question_ID;
    std::string_view question_Text;
    std::string_view question_ImageUrl;
    std::string_view question_FunFactText;
    std::string_view question_Author;
    std::string_view question_AuthorUrl;
    std::string_view question_Licence;
    std::string_view question_LicenceUrl;
    int32_t question_difficulty = 0;

    // Sets the identity from a key of the question file: the kind's name, "_ID_", the key.
    void Question_ID(std::string_view key);

    // The stored state. A write saves at once, except while a parse runs (it saves at its end).
    QuestionState Question_State() const;
    void Question_State(QuestionState state);
    bool QuestionSeen() const;
    void QuestionSeen(bool seen);
    int32_t RemainingQuestionTime() const;
    void RemainingQuestionTime(int32_t milliseconds);
    QuestionImageState Question_ImageState() const;
    void Question_ImageState(QuestionImageState state);
    // The same write left for the next save of the store, for a caller that saves a batch at once.
    void Question_ImageStateUnsaved(QuestionImageState state);
    int32_t Question_Version() const;
    void Question_Version(int32_t version);
    // The picture of the current version was refused for good (not a picture, a client error, a
    // bad link): the question plays without it, and a newer version is fetched again.
    bool QuestionImageRefused() const;
    void MarkQuestionImageRefused();

    // Fills the common fields from the question's object in the file and settles the picture
    // state and version.
    void SetQuestionStandardData(std::string_view questionID, const simdjson::dom::element& currentQuestion);

protected:
    explicit QuestionModel(QuestionType type) : question_Type(type) {}

private:
    // Calls `use` with the store key of this question's value under `ending`.
    template <class Use>
    auto WithStoreKey(std::string_view ending, Use&& use) const;
    int32_t ReadStored(std::string_view ending, int32_t whenAbsent) const;
    // The stored integer under `ending`; none when absent or not an integer.
    std::optional<int32_t> FindStored(std::string_view ending) const;
    void WriteStored(std::string_view ending, int32_t value);
};
