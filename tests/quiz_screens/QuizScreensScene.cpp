/*
 * Builds a small playable scene around the question screens and gives tests ways to act on it and
 * read it back. Questions go into the bank first, then Build registers and loads the scene, and
 * starting a question puts the current one on screen. Clicks then run through the game's
 * controllers, while a recording deck notes the game's state at each feedback call. Lives and
 * hints are set through the store, and sounds are read from the clips reported as playing.
 */
#include "quiz_screens/QuizScreensScene.h"

#include <cstdlib>

#include "foundation/CommunicationController.h"
#include "foundation/DeveloperMode.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Button.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/media/AudioSource.h"
#include "platform/store/Store.h"
#include "questions/Language.h"
#include "questions/QuestionMultipleChoiseImageModel.h"
#include "questions/QuestionMultipleChoiseTextModel.h"
#include "questions/QuestionTrueFalseModel.h"
#include "questions/QuestionTypeTextModel.h"
#include "questions/QuestionsController.h"
#include "questions/XmlParserController.h"
#include "quiz/Hint_Skip_AskFriendController.h"
#include "quiz/QuestionScreenController.h"
#include "quiz/QuestionsHeaderController.h"
#include "quiz/UserInputBlockerController.h"
#include "quiz_screens/RecordingDeck.h"
#include "scenes/GameAssembly.h"
#include "scenes/GameSounds.h"
#include "scenes/QuestionArea.h"
#include "scenes/SceneKit.h"
#include "scenes/Theme.h"
#include "shell/DialogsController.h"
#include "shell/EscapeController.h"
#include "shell/HeaderController.h"
#include "shell/ScreenController.h"
#include "support/TestBank.h"
#include "ui/Hint_Life_Skip_Controller.h"
#include "ui/SoundsController.h"

namespace quiz_screens {

namespace {

// The table is indexed by the enum's value, so its order has to follow SOUND_IDS; a new id needs
// its name at the same position.
const char* SoundName(SOUND_IDS id) {
    static const char* names[] = {"STANDARD_BTN_CLICK",
                                  "LOCKED_BUTTON_CLICK",
                                  "LIFE_GAIN",
                                  "TIMER",
                                  "HELP_CLICKED",
                                  "QUESTION_ANSWERD_CORRECTLY",
                                  "QUESTION_ANSWERD_INCORRECTLY",
                                  "LIFE_LOST",
                                  "DIALOG_OPENING",
                                  "QA_CHAR_TYPE",
                                  "QA_WRONG_ANSWER",
                                  "HINT_GAIN",
                                  "CERTIFICATE_AWARDED",
                                  "BACKGROUND_LOOP",
                                  "CARD_THROW"};
    return names[static_cast<int>(id)];
}

// LIFE_LOST gives "sounds/LIFE_LOST.ogg". LastEffect cuts the name out by the lengths of this
// prefix and ending, so a change here has to be made there too.
std::string ClipOf(SOUND_IDS id) {
    return std::string("sounds/") + SoundName(id) + ".ogg";
}

}  // namespace

QuizScreensScene::QuizScreensScene() {
    // No sound device: every sound goes on until it is stopped or cut by the next effect.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Created only after the variable is set, since SDL looks the driver name up when it starts
    // its audio.
    audio = std::make_unique<engine::AudioService>();
}

QuizScreensScene::~QuizScreensScene() {
    // Runs while game and audio still exist, as members are destroyed after this body.
    ResetQuizState();
}

QuestionModel& QuizScreensScene::Add(std::unique_ptr<QuestionModel> question, QuestionType type) {
    return AddToBank(std::move(question), type);
}

// Serves both multiple-choice models, which share these member names. Texts go through
// questionTexts and the model gets what Keep returns; the question starts with the full time of
// its own type.
template <class Model>
std::unique_ptr<Model> MultipleChoise(const std::string& key,
                                      const std::vector<std::pair<std::string, bool>>& answers) {
    auto question = std::make_unique<Model>();
    question->Question_ID(key);
    question->question_Text = QuestionsController::questionTexts.Keep({"Question ", key});
    for (const auto& [text, correct] : answers)
        question->answers.push_back({QuestionsController::questionTexts.Keep(text), correct});
    question->RemainingQuestionTime(Model::timeToAnswerQuestion);
    return question;
}

QuestionModel& QuizScreensScene::AddImageQuestion(const std::string& key,
                                                  const std::vector<std::pair<std::string, bool>>& answers) {
    // Model class and question type have to match: the image model goes with guessThePicture_JSON,
    // the text model below with withoutPicture_JSON.
    return Add(MultipleChoise<QuestionMultipleChoiseImageModel>(key, answers),
               QuestionType::guessThePicture_JSON);
}

QuestionModel& QuizScreensScene::AddTextQuestion(const std::string& key,
                                                 const std::vector<std::pair<std::string, bool>>& answers) {
    return Add(MultipleChoise<QuestionMultipleChoiseTextModel>(key, answers),
               QuestionType::withoutPicture_JSON);
}

QuestionModel& QuizScreensScene::AddTrueFalseQuestion(const std::string& key, bool answer) {
    auto question = std::make_unique<QuestionTrueFalseModel>();
    question->Question_ID(key);
    question->answer = answer;
    question->RemainingQuestionTime(QuestionTrueFalseModel::timeToAnswerQuestion);
    return Add(std::move(question), QuestionType::trueFalse_JSON);
}

QuestionModel& QuizScreensScene::AddTypeTextQuestion(const std::string& key, const std::string& answer) {
    auto question = std::make_unique<QuestionTypeTextModel>();
    question->Question_ID(key);
    question->answer = QuestionsController::questionTexts.Keep(answer);
    question->RemainingQuestionTime(QuestionTypeTextModel::timeToAnswerQuestion);
    return Add(std::move(question), QuestionType::QA_JSON);
}

// Settings are stored before the scene is loaded, so they are in place when the controllers are
// created. The scene's objects, and `deck` with them, can be used once this returns.
void QuizScreensScene::Build(Options options) {
    DeveloperMode::enabled = options.developerMode;
    Language::StoreSelectedLanguage(options.language);
    XmlParserController::InvalidateXmlNode();

    game.engine().scenes().SetBuildScene(0, "Main", [this](engine::SceneObject& root) {
        root.rect() = engine::RectTransform::Fill();
        FillGameSounds(root.AddChild("Sounds").AddComponent<SoundsController>());

        engine::SceneObject& canvas = SceneKit::Child(root, "Canvas", engine::RectTransform::Fill());
        canvas.AddComponent<engine::Canvas>();
        SceneKit::Picture(canvas, "Background", engine::RectTransform::Fill(), "ui/background.png")
            .preserveAspect = false;

        engine::SceneObject& shell = root.AddChild("Shell");
        shell.AddComponent<ScreenController>();
        shell.AddComponent<EscapeController>();
        auto& headers = SceneKit::Child(canvas, "Headers", engine::RectTransform::Fill())
                            .AddComponent<HeaderController>();
        BuildQuestionScreens(canvas);
        QuestionsHeaderController& questionsHeader = BuildQuestionsHeader(headers.object());
        headers.questionsHeader = &questionsHeader;
        BuildUserInputBlocker(canvas);
        BuildResumeQuestionScreen(canvas);

        engine::SceneObject& container = SceneKit::Child(canvas, "Dialogs", engine::RectTransform::Fill());
        // The controller sits on the shell rather than on the container, so it stays on an active
        // object while the container is switched off.
        auto& dialogsController = shell.AddComponent<DialogsController>();
        dialogsController.dialogContainer = &container;
        dialogsController.DialogBackgroundBtn = &SceneKit::Blocker(container, "Background", Theme::dimmer);
        // Only these two dialogs exist in the test scene; a test that expects another mode needs
        // it added here. Each object's name carries the mode's number.
        for (auto mode : {DialogsController::DialogMode::AndroidHintTestNotEnoughLives,
                          DialogsController::DialogMode::WatchVideoAdDialog}) {
            engine::SceneObject& object = SceneKit::Child(
                container, "Dialog" + std::to_string(static_cast<int>(mode)), engine::RectTransform::Fill());
            dialogsController.dialogs[mode] = &object.AddComponent<TestDialog>();
            object.SetActive(false);
        }
        container.SetActive(false);

        LinkGame();
        // Assigned after LinkGame so that this answer is the one that stands. It reads videoReady
        // at each call, so a test can change the flag after Build.
        CommunicationController::links.areVideoAdsReady = [this] { return videoReady; };
        deck = &shell.AddComponent<RecordingDeck>();
        // Takes the values at the moment of the call, because lives, counter and blocker can
        // change afterwards. The initialiser follows the field order of FeedbackCall, and without
        // a current question the state is noted as unanswered.
        deck->onFeedback = [this](bool activate) {
            const QuestionModel* question = QuestionsController::currentQuestion;
            feedback.push_back({activate,
                                question ? question->Question_State() : QuestionState::QuestionUnanswered,
                                Hint_Life_Skip_Controller::ReturnNumberOfLives(),
                                StoredCounter(PlayerPrefsKeys::NUM_OF_CORRECTLY_ANSWERED_QUESTIONS),
                                UserInputBlockerController::userInputBlockerController->shown()});
        };
    });
    game.engine().scenes().LoadScene(0);
    game.Frame();
}

void QuizScreensScene::BeginQuestion() {
    QuestionsController::StartNewQuestion(false);
    game.Frame();
}

void QuizScreensScene::StartQuestion() {
    BeginQuestion();
    // Taps reach only what is on screen: the answer input has to rise into its place first.
    const QuestionScreenController* screen = QuestionScreenController::FindActiveQuestionScreenController();
    const engine::SceneObject* input = screen ? screen->questionScreenAnimWrapper : nullptr;
    // Steps until the input is at exactly 0, for 120 frames at most, so a stuck animation fails
    // the check below instead of looping forever. Without an active screen or a wrapper there is
    // nothing to wait for and the check passes.
    for (int frame = 0; input && input->rect().anchoredPosition.y != 0 && frame < 120; ++frame) game.Frame();
    ASSERT_TRUE(!input || input->rect().anchoredPosition.y == 0) << "the answer input did not arrive";
}

// The part brings its own leading slash; left empty, the path is that of the screen itself.
std::string QuizScreensScene::ScreenPath(const std::string& screen, const std::string& part) {
    return "Canvas/QuestionScreens/" + screen + part;
}

// Reads the labels as they are now, so a slot found earlier may be out of date once the answers
// are dealt again. The first match wins.
std::string QuizScreensScene::AnswerSlotShowing(const std::string& screen,
                                                const std::string& answerText) const {
    for (int i = 1; i <= 4; ++i) {
        const std::string slot = "Answer" + std::to_string(i);
        if (TextOf(ScreenPath(screen, "/Input/Answers/" + slot + "/Label")) == answerText) return slot;
    }
    return {};
}

int QuizScreensScene::Lives() const {
    return Hint_Life_Skip_Controller::ReturnNumberOfLives();
}

void QuizScreensScene::SetLives(int lives) {
    game.engine().store().SetInt(PlayerPrefsKeys::LIVES_NUMBER_KEY, lives);
    game.engine().store().Save();
}

void QuizScreensScene::SetHints(int hints) {
    game.engine().store().SetInt(PlayerPrefsKeys::HINT_NUMBER_KEY, hints);
    game.engine().store().Save();
}

int QuizScreensScene::StoredCounter(const std::string& key) {
    return game.engine().store().GetInt(key, 0);
}

bool QuizScreensScene::SoundPlaying(SOUND_IDS id) const {
    for (const std::string& clip : audio->PlayingClips())
        if (clip == ClipOf(id)) return true;
    return false;
}

std::string QuizScreensScene::LastEffect() const {
    // The clock and the background loop can play alongside an effect, so they are passed over. The
    // cut drops the 7 characters of "sounds/" and the 4 of ".ogg": "sounds/LIFE_LOST.ogg" has 20,
    // and 20 - 11 = 9 remain, "LIFE_LOST".
    for (const std::string& clip : audio->PlayingClips())
        if (clip != ClipOf(SOUND_IDS::TIMER) && clip != ClipOf(SOUND_IDS::BACKGROUND_LOOP))
            return clip.substr(7, clip.size() - 11);
    return {};
}

QuestionsHeaderController& QuizScreensScene::header() const {
    return *QuestionsHeaderController::questionsHeaderController;
}

// False when no controller exists. The mode comes as an int, so the scene's header can do without
// the DialogsController declaration.
bool QuizScreensScene::DialogShown(int dialogMode) const {
    return DialogsController::dialogsController &&
           DialogsController::dialogsController->IsShown(
               static_cast<DialogsController::DialogMode>(dialogMode));
}

}  // namespace quiz_screens
