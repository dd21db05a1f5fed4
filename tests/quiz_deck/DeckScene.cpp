/*
 * Builds a small playable scene around the card deck and gives tests the steps of a player: start,
 * answer, wait out the feedback, continue from the fun fact. Questions go into the bank first,
 * then Build loads the scene, and only after that do the steps and lookups work. The steps press
 * real buttons by their path in the scene and advance game time, so renamed objects or longer
 * animations have to be followed here. The lookups read the deck afresh on each call, because
 * cards change places.
 */
#include "quiz_deck/DeckScene.h"

#include <cstdlib>

#include "foundation/CommunicationController.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/Image.h"
#include "platform/store/Store.h"
#include "questions/Language.h"
#include "questions/QuestionMultipleChoiseImageModel.h"
#include "questions/QuestionMultipleChoiseTextModel.h"
#include "questions/QuestionsController.h"
#include "questions/XmlParserController.h"
#include "quiz/QuestionInputDataCard.h"
#include "quiz/QuestionInputDataController.h"
#include "quiz/QuestionScreenController.h"
#include "quiz/QuestionScreens.h"
#include "quiz/QuestionsHeaderController.h"
#include "scenes/CardDeck.h"
#include "scenes/FunFactScreen.h"
#include "scenes/GameAssembly.h"
#include "scenes/InterfaceLabels.h"
#include "scenes/QuestionArea.h"
#include "scenes/SceneKit.h"
#include "scenes/Theme.h"
#include "shell/DialogsController.h"
#include "shell/EscapeController.h"
#include "shell/HeaderController.h"
#include "shell/ScreenController.h"
#include "social/FunFactScreenController.h"
#include "support/TestBank.h"
#include "ui/SoundsController.h"

namespace quiz_deck {

namespace {

// Makes a question of either model with the same four answers. Answer finds the right one by its
// label "Right", so that text must stay the same in both places.
template <class Model>
std::unique_ptr<Model> MultipleChoise(const std::string& id, const std::string& text) {
    auto question = std::make_unique<Model>();
    question->Question_ID(id);
    question->question_Text = QuestionsController::questionTexts.Keep(text);
    question->answers = {{"Right", true}, {"Wrong", false}, {"Also wrong", false}, {"Not this", false}};
    question->RemainingQuestionTime(Model::timeToAnswerQuestion);
    return question;
}

}  // namespace

DeckScene::DeckScene() {
    // Names a driver that does not exist, so that SDL opens no sound device during tests. It has
    // to be set before the audio service is created, and the 1 overrides a value already in the
    // environment.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    audio = std::make_unique<engine::AudioService>();
}

DeckScene::~DeckScene() {
    // The quiz keeps its state in statics that outlive the scene; without the reset one test would
    // start with the questions and counts of another.
    ResetQuizState();
}

QuestionModel& DeckScene::Add(std::unique_ptr<QuestionModel> question, QuestionType type) {
    return AddToBank(std::move(question), type);
}

QuestionModel& DeckScene::AddTextQuestion(const std::string& id, const std::string& text) {
    return Add(MultipleChoise<QuestionMultipleChoiseTextModel>(id, text), QuestionType::withoutPicture_JSON);
}

QuestionModel& DeckScene::AddImageQuestion(const std::string& id, const std::string& text) {
    return Add(MultipleChoise<QuestionMultipleChoiseImageModel>(id, text),
               QuestionType::guessThePicture_JSON);
}

void DeckScene::Build() {
    Language::StoreSelectedLanguage("ENGLISH");
    XmlParserController::InvalidateXmlNode();
    // Lives are stored before the scene is loaded, so its components find five from their start.
    game.engine().store().SetInt(PlayerPrefsKeys::LIVES_NUMBER_KEY, 5);
    game.engine().store().Save();

    // This only registers the builder; it runs inside LoadScene below, while the fixture it
    // captures is still alive.
    game.engine().scenes().SetBuildScene(0, "Main", [this](engine::SceneObject& root) {
        root.rect() = engine::RectTransform::Fill();
        auto& sounds = root.AddChild("Sounds").AddComponent<SoundsController>();
        // Gives each id from 0 up to CARD_THROW its own clip. A sound added to the enum after
        // CARD_THROW would have none here.
        for (int id = 0; id <= static_cast<int>(SOUND_IDS::CARD_THROW); ++id)
            sounds.GameSounds.push_back({audio->CreateSource("sounds/clip" + std::to_string(id) + ".ogg", {}),
                                         static_cast<SOUND_IDS>(id), false, false});

        engine::SceneObject& canvas = SceneKit::Child(root, "Canvas", engine::RectTransform::Fill());
        canvas.AddComponent<engine::Canvas>();
        SceneKit::Picture(canvas, "Background", engine::RectTransform::Fill(), "ui/background.png")
            .preserveAspect = false;
        engine::SceneObject& shell = root.AddChild("Shell");
        shell.AddComponent<ScreenController>();
        shell.AddComponent<EscapeController>();
        auto& dialogs = shell.AddComponent<DialogsController>();
        dialogs.dialogContainer = &SceneKit::Child(canvas, "Dialogs", engine::RectTransform::Fill());
        dialogs.dialogContainer->SetActive(false);

        InterfaceLabels labels;
        BuildQuestionScreens(canvas);
        BuildCardDeck(canvas);
        BuildFunFactScreen(canvas, labels);
        auto& headers = SceneKit::Child(canvas, "Headers", engine::RectTransform::Fill())
                            .AddComponent<HeaderController>();
        QuestionsHeaderController& questionsHeader = BuildQuestionsHeader(headers.object());
        headers.questionsHeader = &questionsHeader;
        BuildUserInputBlocker(canvas);
        BuildResumeQuestionScreen(canvas);

        // Comes last, when the screens, dialogs and headers have all been built.
        LinkGame();
    });
    game.engine().scenes().LoadScene(0);
    game.Frame();
}

void DeckScene::StartQuestion() {
    QuestionsController::StartNewQuestion(false);
    game.Frame();
    // Answer builds its paths from this name, so StartQuestion must come first. Only this method
    // sets it; a question brought on by the deck's own change of cards leaves it as it was.
    shownScreen_ = QuestionsController::currentQuestionType == QuestionType::guessThePicture_JSON
                       ? "QuestionMultipleChoiseImage"
                       : "QuestionMultipleChoiseText";
}

void DeckScene::Answer(bool correctly) {
    // Game time, not real time: without it the click would go to an input that is still moving in.
    Advance(1);  // the input has risen
    const std::string input = "Canvas/QuestionScreens/" + shownScreen_ + "/Input/";
    if (!correctly) {
        game.Click(input + "HelpBar/SkipBtn");
        game.Frame();
        return;
    }
    // The slots are searched by label, so the test does not depend on the order in which the
    // answers are laid out.
    for (int i = 1; i <= 4; ++i) {
        const std::string slot = input + "Answers/Answer" + std::to_string(i);
        if (TextOf(slot + "/Label") == "Right") {
            game.Click(slot);
            game.Frame();
            return;
        }
    }
    // Marks the test as failed but lets it run on, so later failures may only follow from this
    // one.
    ADD_FAILURE() << "no answer to pick on " << shownScreen_;
}

void DeckScene::FinishFeedback() {
    // Covers the whole feedback and also the 0.3 s for which it stays on the card after the fun
    // fact has opened.
    Advance(2);
}

void DeckScene::ContinueFromFunFact() {
    Advance(1);  // the fun fact has flown in
    // The fun fact has one layout for each kind of question, so the type must still be that of the
    // question just answered.
    const char* child = QuestionsController::currentQuestionType == QuestionType::guessThePicture_JSON
                            ? "from_question_with_image"
                            : "from_question_no_image";
    game.Click(std::string("Canvas/FunFact/") + child + "/funFactParrent/ContinueBtn");
    Advance(0.5);  // the fun fact leaves
}

QuestionInputDataController& DeckScene::deck() const {
    // There is no check for null: the pointer is set only once the scene has its deck, so call
    // Build first.
    return *QuestionInputDataController::questionInputDataController;
}

QuestionInputDataCard& DeckScene::CardAt(int place) const {
    // at() throws for a place outside the deck instead of reading past its end.
    return *deck().QuestionCards.at(place).dataController;
}

std::string DeckScene::ShownFacePath(int place) const {
    const QuestionInputDataCard& card = CardAt(place);
    // activeSelf looks at the face alone, so the path is also right for a card that is itself
    // hidden. For the front card with a text question it gives "Canvas/CardDeck/Card2/NoImage".
    const bool pictured = card.object().Find("WithImage")->activeSelf();
    return "Canvas/CardDeck/" + card.object().name() + (pictured ? "/WithImage" : "/NoImage");
}

bool DeckScene::FunFactShown() const {
    auto* funFact = FunFactScreenController::funFactScreenController;
    // The controller may not exist yet, which counts as not shown. Otherwise both its own flag and
    // the object in the scene must agree.
    return funFact && funFact->shown() && Shown("Canvas/FunFact");
}

bool DeckScene::FeedbackShownOnFront() const {
    // Place 2 is the front of the three places.
    return Shown(ShownFacePath(2) + "/Feedback");
}

}  // namespace quiz_deck
