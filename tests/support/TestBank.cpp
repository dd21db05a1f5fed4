#include "support/TestBank.h"

#include <string>

#include "foundation/CommunicationController.h"
#include "foundation/DeveloperMode.h"
#include "questions/DictinaryQuestionItem.h"
#include "questions/Language.h"
#include "questions/XmlParserController.h"
#include "quiz/Hint_Skip_AskFriendController.h"
#include "quiz/QuestionScreens.h"
#include "quiz/QuizEvents.h"
#include "shell/EscapeController.h"
#include "questions/QuestionImageState.h"
#include "quiz/QuestionsController.h"

QuestionModel& AddToBank(std::unique_ptr<QuestionModel> question, QuestionType type) {
    QuestionModel& added = *question;
    added.Question_ImageState(QuestionImageState::QuestionImageInResources);
    const std::string id = added.question_ID;
    QuestionsController::questionsDictionary[id] = DictinaryQuestionItem{std::move(question), type};
    QuestionsController::questionSchedule.push_back(id);
    QuestionsController::TotalNumOfQuestions = static_cast<int32_t>(QuestionsController::questionSchedule.size());
    return added;
}

void ResetQuizState() {
    QuestionsController::questionsDictionary.clear();
    QuestionsController::questionSchedule.clear();
    QuestionsController::TotalNumOfQuestions = 0;
    QuestionsController::currentQuestion = nullptr;
    QuestionsController::nextQuestion = nullptr;
    QuestionsController::currentQuestionIndex = 0;
    QuestionsController::NumberOfQuestionsAnsweeredCorrectlyInRow = 0;
    QuestionsController::SpecificQuestionNumbersForBonusArray.clear();
    QuestionsController::lastAchievedSpecificQuestionIndexBonus.reset();
    QuizEvents::Clear();
    QuestionScreens::cardDeck = {};
    CommunicationController::links = {};
    Hint_Skip_AskFriendController::generateAskFriendImageForShare = nullptr;
    EscapeController::lastShopEntryPoint = EscapeController::ShopEntryPoints::notInitialized;
    DeveloperMode::enabled = false;
    Language::ForgetSelectedLanguage();
    XmlParserController::InvalidateXmlNode();
}
