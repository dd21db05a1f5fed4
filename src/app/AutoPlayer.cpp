#include "app/AutoPlayer.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "ads/NativeInterstitialAdController.h"
#include "ads/VideoAdDialog.h"
#include "app/BotLog.h"
#include "economy/AndroidHintTestDialog3InRow.h"
#include "economy/AndroidHintTestDialog5InRow.h"
#include "economy/AndroidHintTestNotEnoughLivesDialog.h"
#include "economy/ChurnRewardAppNotif.h"
#include "economy/SWheelButtonsWrapController.h"
#include "economy/ShopScreenController.h"
#include "economy/SpeenRewardScreenController.h"
#include "economy/WheelOfFortuneScreenController.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Screenshot.h"
#include "platform/store/Store.h"
#include "questions/QuestionModel.h"
#include "questions/QuestionsController.h"
#include "quiz/Hint_Skip_AskFriendController.h"
#include "quiz/QuestionScreenController.h"
#include "quiz/QuestionScreens.h"
#include "quiz/QuestionTypeTextController.h"
#include "quiz/ResumeQuestionScreenController.h"
#include "shell/DialogsController.h"
#include "shell/DownloadProgressDialog.h"
#include "shell/LoaderController.h"
#include "shell/MainMenueHeaderController.h"
#include "shell/MainMenueScreenController.h"
#include "shell/NoInternetDialog.h"
#include "shell/NotificationPrePermissionDialog.h"
#include "shell/Permission3GDialog.h"
#include "shell/QuitDialog.h"
#include "shell/RateDialog.h"
#include "shell/SettingsScreenController.h"
#include "shell/StatisticsMainScreenController.h"
#include "shell/StoreRecoveredDialog.h"
#include "social/AskFriendDialog.h"
#include "social/AskFriendPart.h"
#include "social/AskFriendShareBtnController.h"
#include "social/CertificateScreenController.h"
#include "social/CreditsScreenController.h"
#include "social/FunFactScreenChildController.h"
#include "social/FunFactScreenController.h"
#include "social/TakeDiplomaScreenShoot.h"
#include "ui/AbstractDialog.h"
#include "ui/Hint_Life_Skip_Controller.h"
#include "ui/ScreenPanel.h"

namespace {

constexpr double secondsBetweenActions = 0.5;  // lets every animation play, as a player waits
constexpr double secondsBeforeScreenshot = 0.8;
constexpr double secondsToSettle = 0.6;  // a screen slides in and its card lands before it is played
constexpr double secondsForVideo = 15;   // a rewarded video the host plays ends within this
constexpr double secondsToWaitForLives =
    8;  // an out-of-lives dialog offering nothing for this long ends play
constexpr double secondsToWaitForNetwork = 120;  // waiting for the network this long ends play
constexpr double secondsBetweenTriesAgain = 10;  // the no-internet dialog's try again, while it waits
constexpr double secondsBeforeClosingVideo = 3;  // a video closed early is closed this far in
constexpr double longestThinkSeconds = 25;       // an answer comes within the question's 30 s clock
constexpr int nightFromHour = 23;                // with the day's pattern nobody comes back until morning
constexpr int nightToHour = 7;
// Lives and hints that come this long after what pays them (hearts fly first) are still its.
constexpr double secondsOfGainSource = 15;

bool Shows(const engine::Component* c) {
    return c && c->object().activeInHierarchy();
}

bool Usable(const engine::Button* button) {
    return button && button->interactable() && Shows(button);
}

// The in-a-row dialog on top, if one is.
AndroidHintTestInRowDialog* ShownStreakDialog() {
    for (AndroidHintTestInRowDialog* dialog :
         {static_cast<AndroidHintTestInRowDialog*>(AndroidHintTestDialog3InRow::androidHintTestDialog3InRow),
          static_cast<AndroidHintTestInRowDialog*>(AndroidHintTestDialog5InRow::androidHintTestDialog5InRow)})
        if (dialog && dialog->shown()) return dialog;
    return nullptr;
}

int Finished(const engine::Store& store) {
    using K = PlayerPrefsKeys;
    return store.GetInt(K::NUM_OF_CORRECTLY_ANSWERED_QUESTIONS) +
           store.GetInt(K::NUM_OF_INCORRECTLY_ANSWERED_QUESTIONS) + store.GetInt(K::NUM_OF_SKIPED_QUESTIONS) +
           store.GetInt(K::NUM_OF_TIMED_OUT_QUESTIONS);
}

void CollectAnswerButtons(engine::SceneObject& object, std::vector<engine::Button*>& right,
                          std::vector<engine::Button*>& wrong) {
    std::vector<engine::Button*> buttons;
    object.GetComponentsInChildren(buttons);
    for (engine::Button* button : buttons) {
        if (!Usable(button)) continue;
        if (button->tag == "True") right.push_back(button);
        if (button->tag == "False") wrong.push_back(button);
    }
}

// The screen that shows a kind of question, in the order of QuestionScreens::screens.
QuestionScreenController* ScreenOfKind(QuestionType type) {
    auto* screens = QuestionScreens::questionScreens;
    if (!screens) return nullptr;
    switch (type) {
        case QuestionType::guessThePicture_JSON:
            return screens->screens[0];
        case QuestionType::withoutPicture_JSON:
            return screens->screens[1];
        case QuestionType::trueFalse_JSON:
            return screens->screens[2];
        case QuestionType::QA_JSON:
            return screens->screens[3];
    }
    return nullptr;
}

}  // namespace

AutoPlayer::AutoPlayer(engine::Engine& engine, Options options)
    : engine_(engine),
      options_(std::move(options)),
      log_(std::make_unique<BotLog>(options_.logFile, engine.clock(),
                                    options_.carried ? options_.carried->sessions : 0)) {
    if (!options_.screenshotDir.empty()) std::filesystem::create_directories(options_.screenshotDir);
    if (options_.carried) {
        startAnswered_ = options_.carried->finishedAtFirstStart;
        emptyEnds_ = options_.carried->emptyEnds;
    }
}

GameOptions::BotCarry AutoPlayer::Carry(double startedAt) const {
    return {.finishedAtFirstStart = startAnswered_ >= 0 ? startAnswered_ : Finished(engine_.store()),
            .sessions = log_->session(),
            .emptyEnds = emptyEnds_,
            .startedAt = startedAt,
            .coldStarts = options_.carried ? options_.carried->coldStarts + 1 : 1};
}

AutoPlayer::~AutoPlayer() = default;

void AutoPlayer::SessionStarted() {
    log_->SessionStart();
    // The first session of a game started again cold says so.
    if (options_.carried && log_->session() == options_.carried->sessions + 1) log_->ColdStart();
    // What waited in the last session is looked at afresh.
    wantsToLeave_ = false;
    sessionAds_ = 0;
    wrongRun_ = 0;
    wrongStreaks_ = 0;
    outOfLivesSince_ = -1;
    outOfLivesRolled_ = false;
    Observe();
}

void AutoPlayer::SessionEnded() {
    Observe();
    log_->SessionEnd();
    if (observed_ && lives_ == 0) ++emptyEnds_;
}

bool AutoPlayer::ComesBack() {
    const Options::Churn& c = options_.churn;
    const double chance = std::clamp(
        c.base + c.perEmptyEnd * emptyEnds_ + c.perAd * sessionAds_ + c.perWrongStreak * wrongStreaks_, 0.0,
        1.0);
    if (!Roll(chance)) return true;
    log_->Churned(chance);
    return false;
}

void AutoPlayer::AdSeen(bool video, const std::string& location, bool watched) {
    ++sessionAds_;
    std::string placement = location;
    for (char& c : placement) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!video) {
        log_->Interstitial(placement);
        return;
    }
    log_->Video(placement, watched);
    if (watched) NoteGain("video", engine_.time().time());
}

double AutoPlayer::SessionSeconds() {
    return AroundMean(options_.sessionMinutes, options_.sessionSpread) * 60;
}

double AutoPlayer::GapSeconds() {
    double gap = AroundMean(options_.gapMinutes, options_.gapSpread) * 60;
    if (!options_.dayPattern) return gap;
    const double back = engine_.clock().SecondsSinceEpoch() + gap;
    const double hour = std::fmod(back, 86400) / 3600;
    if (hour >= nightFromHour || hour < nightToHour) {
        // Back in the morning, within two hours of the night's end.
        const double toMorning = std::fmod(nightToHour - hour + 24, 24) * 3600;
        gap += toMorning + engine_.random().Value() * 7200;
    }
    return gap;
}

bool AutoPlayer::ClosesVideo(bool videoPlays, double frameSeconds) {
    if (!videoPlays) {
        videoPlayedFor_ = -1;
        return false;
    }
    if (videoPlayedFor_ < 0) {
        videoPlayedFor_ = 0;
        videoClosing_ = Roll(options_.videoCloseRate);
    }
    videoPlayedFor_ += frameSeconds;
    return videoClosing_ && videoPlayedFor_ >= secondsBeforeClosingVideo;
}

double AutoPlayer::SecondsToNextAct() const {
    if (!options_.screenshotDir.empty()) return 0;
    const double now = engine_.time().time();
    double next = std::max(nextActionAt_, settledSince_ + secondsToSettle);
    if (videoPlayedFor_ >= 0 && videoClosing_)
        next = std::min(next, now + secondsBeforeClosingVideo - videoPlayedFor_);
    return std::max(0.0, next - now);
}

double AutoPlayer::AroundMean(double mean, double sigma) {
    if (sigma <= 0) return mean;
    // Box-Muller; the log-normal's mean stays `mean`.
    const double u = std::max(1e-9, static_cast<double>(engine_.random().Value()));
    const double v = engine_.random().Value();
    const double z = std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi * v);
    return mean * std::exp(sigma * z - sigma * sigma / 2);
}

double AutoPlayer::ThinkSeconds(const QuestionModel& question) {
    if (options_.answerSeconds <= 0) return 0;
    // Characters, not bytes, are read.
    const auto characters =
        std::count_if(question.question_Text.begin(), question.question_Text.end(),
                      [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    const double reading =
        options_.readingCharsPerSecond > 0 ? characters / options_.readingCharsPerSecond : 0;
    const double answering =
        -options_.answerSeconds * std::log(std::max(1e-9, 1.0 - engine_.random().Value()));
    return std::min(longestThinkSeconds, reading + answering);
}

bool AutoPlayer::Roll(double rate) {
    if (rate <= 0) return false;
    if (rate >= 1) return true;
    return engine_.random().Value() < rate;
}

void AutoPlayer::NoteGain(const char* source, double now) {
    // What a watched video pays is the video's, though the dialog that offered it still shows.
    if (gainSource_ == "video" && std::string_view(source) != "video" &&
        now - gainSourceAt_ <= secondsOfGainSource)
        return;
    gainSource_ = source;
    gainSourceAt_ = now;
}

std::string AutoPlayer::GainSource(double now) const {
    if (gainSourceAt_ >= 0 && now - gainSourceAt_ <= secondsOfGainSource) return gainSource_;
    return questionSeen_ ? "other" : "initial";
}

std::string AutoPlayer::LossCause() const {
    const QuestionModel* question = watched_ ? watched_ : QuestionsController::currentQuestion;
    QuestionState state = question ? question->Question_State() : QuestionState::QuestionUnanswered;
    // A wrong pick costs a life while the question stays open.
    if (state == QuestionState::QuestionUnanswered && question && !choices_.empty() &&
        choices_.back().question == question)
        state = choices_.back().outcome;
    switch (state) {
        case QuestionState::QuestionAnswerdIncorectly:
            return "wrong";
        case QuestionState::QuestionTimedOut:
            return "timeout";
        case QuestionState::QuestionSkiped:
            return "skip";
        default:
            return "other";
    }
}

void AutoPlayer::Observe() {
    const double now = engine_.time().time();
    // What pays lives or hints, as it shows; the latest one seen is what a gain came from.
    if (auto* churn = ChurnRewardAppNotif::churnRewardAppNotif; churn && churn->IsInvoking("PayOneLife"))
        NoteGain("churn", now);
    if (QuestionsController::lastAchievedSpecificQuestionIndexBonus != milestone_) {
        milestone_ = QuestionsController::lastAchievedSpecificQuestionIndexBonus;
        if (milestone_) {
            log_->Milestone(milestone_->questionIndex);
            NoteGain("milestone", now);
        }
    }
    if (ShownStreakDialog()) NoteGain("streak", now);
    if (auto* wheel = WheelOfFortuneScreenController::wheelOfFortuneScreenController;
        (wheel && wheel->shown()) || Shows(SpeenRewardScreenController::speenRewardScreenController))
        NoteGain("wheel", now);
    if (auto* shop = ShopScreenController::shopScreenController; shop && shop->shown()) NoteGain("shop", now);

    // A question's outcome, once it is known.
    if (watched_ && watched_->Question_State() != QuestionState::QuestionUnanswered) {
        static constexpr const char* outcomes[] = {"", "right", "wrong", "skipped", "timeout"};
        const QuestionState state = watched_->Question_State();
        const char* outcome = state == QuestionState::QuestionAnswerd             ? outcomes[1]
                              : state == QuestionState::QuestionAnswerdIncorectly ? outcomes[2]
                              : state == QuestionState::QuestionSkiped            ? outcomes[3]
                                                                                  : outcomes[4];
        log_->Question(watchedNumber_, watchedKind_, outcome);
        wrongRun_ = state == QuestionState::QuestionAnswerdIncorectly ? wrongRun_ + 1 : 0;
        if (wrongRun_ == 3) ++wrongStreaks_;
    }
    // The counts the player starts with are the ones of the first settled screen after the loading:
    // the host's starting values land as it ends.
    if (!observed_ && !startSettled_) return;
    const int lives = Hint_Life_Skip_Controller::ReturnNumberOfLives();
    const int hints = Hint_Life_Skip_Controller::ReturnNumberOfHints();
    if (!observed_ || lives != lives_) {
        const int delta = lives - (observed_ ? lives_ : 0);
        if (delta != 0)
            log_->Lives(delta, lives, !observed_ ? "initial" : delta > 0 ? GainSource(now) : LossCause());
        if (delta < 0 && lives == 0) log_->LivesEmpty();
    }
    if (!observed_ || hints != hints_) {
        const int delta = hints - (observed_ ? hints_ : 0);
        const bool hinted = hintPressedAt_ >= 0 && now - hintPressedAt_ <= secondsOfGainSource;
        if (delta != 0)
            log_->Hints(delta, hints,
                        !observed_  ? "initial"
                        : delta > 0 ? GainSource(now)
                        : hinted    ? "hint"
                                    : "other");
    }
    observed_ = true;
    lives_ = lives;
    hints_ = hints;
    if (watched_ && watched_->Question_State() != QuestionState::QuestionUnanswered) watched_ = nullptr;

    const QuestionModel* question = QuestionsController::currentQuestion;
    auto* screens = QuestionScreens::questionScreens;
    if (question && question != watched_ && question->Question_State() == QuestionState::QuestionUnanswered &&
        screens && screens->ShownScreen() &&
        screens->ShownScreen() == ScreenOfKind(question->question_Type)) {
        watched_ = question;
        watchedNumber_ = QuestionsController::currentQuestionIndex + 1;
        watchedKind_ = screens->ShownScreen()->object().name();
        questionSeen_ = true;
    }
    if (!diplomaLogged_ && Shows(CertificateScreenController::certificateScreenController)) {
        diplomaLogged_ = true;
        log_->Diploma();
    }
}

std::string AutoPlayer::ScreenOnTop() const {
    if (LoaderController::LoadingScreenShown()) return "loading";
    if (Shows(NativeInterstitialAdController::nativeInterstitialAdController)) return "native-ad";
    if (auto* dialogs = DialogsController::dialogsController; dialogs && dialogs->containerShown()) {
        for (const auto& [mode, dialog] : dialogs->dialogs)
            if (dialog && dialog->shown()) return dialog->object().name();
        return "dialog-layer";
    }
    if (Shows(AskFriendPart::askFriendPart)) return "ask-friend";
    if (Shows(WheelOfFortuneScreenController::wheelOfFortuneScreenController)) return "wheel";
    if (Shows(FunFactScreenController::funFactScreenController)) return "fun-fact";
    if (Shows(CertificateScreenController::certificateScreenController)) return "certificate";
    if (auto* screens = QuestionScreens::questionScreens; screens && screens->ShownScreen())
        return screens->ShownScreen()->object().name();
    if (auto* menu = MainMenueScreenController::mainMenueScreenController; menu && menu->shown())
        return "main-menu";
    return "other";
}

void AutoPlayer::KeepScreenshot(const std::string& screen) {
    char name[64];
    std::snprintf(name, sizeof name, "%02d-%s.png", ++screenshots_, screen.c_str());
    engine::Screenshot::SaveScreen(engine_, (options_.screenshotDir / name).string());
}

bool AutoPlayer::Press(engine::Button& button) {
    engine::Rect r = button.object().WorldRect();
    engine::Vec2 middle{r.x + r.width / 2, r.y + r.height / 2};
    engine::Graphic* hit = engine_.input().HitTest(middle);
    bool reached = false;
    for (const engine::SceneObject* o = hit ? &hit->object() : nullptr; o && !reached; o = o->parent())
        reached = o == &button.object();
    if (!reached) return false;
    engine_.input().Tap(middle);
    return true;
}

bool AutoPlayer::Settled(const std::string& screen, double now) {
    const QuestionModel* question = QuestionsController::currentQuestion;
    if (screen != settledScreen_ || question != settledQuestion_) {
        settledScreen_ = screen;
        settledQuestion_ = question;
        settledSince_ = now;
    }
    return now - settledSince_ >= secondsToSettle;
}

std::optional<bool> AutoPlayer::ActOnDiploma(double) {
    if (!Shows(CertificateScreenController::certificateScreenController)) return std::nullopt;
    // The series is played through: once the diploma's picture is made, save it and share it, then stop.
    auto* shot = TakeDiplomaScreenShoot::takeDiplomaScreenShoot;
    if (shot && shot->object().activeSelf()) return true;
    auto* certificate = CertificateScreenController::certificateScreenController;
    engine::Button* next = diplomaPresses_ == 0   ? certificate->shareDiploma_SaveBtn
                           : diplomaPresses_ == 1 ? certificate->shareDiploma_DefaultBtn
                                                  : nullptr;
    if (next) {
        ++diplomaPresses_;
        if (Usable(next)) Press(*next);
        return true;
    }
    reachedDiploma_ = true;
    spdlog::info("the series is finished after {} questions: the diploma is shown", played_);
    return false;
}

void AutoPlayer::Chose(const QuestionModel* question, QuestionState outcome) {
    if (!choices_.empty() && choices_.back().question == question)
        choices_.back().outcome = outcome;
    else
        choices_.push_back({question, outcome});
}

bool AutoPlayer::AnswerQuestion() {
    auto* screens = QuestionScreens::questionScreens;
    QuestionScreenController* screen = screens ? screens->ShownScreen() : nullptr;
    if (!screen) return false;
    engine::Random& random = engine_.random();
    bool right = random.Value() < options_.correctRate;
    if (screen == QuestionTypeTextController::questionTypeTextController) {
        // A player who does not know the word lets the time run out.
        if (!right) {
            givenUp_ = QuestionsController::currentQuestion;
            Chose(givenUp_, QuestionState::QuestionTimedOut);
            return true;
        }
        for (char c : QuestionsController::ReturnCurrentQuestionCorrectAnswer())
            if (c != ' ' && c != '\'') engine_.input().Key(std::string(1, c));
        givenUp_ = QuestionsController::currentQuestion;  // typed once; the screen takes it from here
        Chose(givenUp_, QuestionState::QuestionAnswerd);
        return true;
    }
    std::vector<engine::Button*> rightButtons, wrongButtons;
    CollectAnswerButtons(screen->object(), rightButtons, wrongButtons);
    const bool pickRight = right || wrongButtons.empty();
    auto& pick = pickRight ? rightButtons : wrongButtons;
    if (pick.empty()) return false;
    if (!Press(*pick[static_cast<size_t>(random.Range(0, static_cast<int>(pick.size())))])) return false;
    Chose(QuestionsController::currentQuestion,
          pickRight ? QuestionState::QuestionAnswerd : QuestionState::QuestionAnswerdIncorectly);
    return true;
}

bool AutoPlayer::GetLives() {
    auto* dialog = AndroidHintTestNotEnoughLivesDialog::androidHintTestNotEnoughLivesDialog;
    if (!dialog) return false;
    if (Usable(dialog->WatchVideoBtn) && !outOfLivesRolled_) {
        outOfLivesRolled_ = true;
        outOfLivesVideo_ = Roll(options_.videoRate);
    }
    if (outOfLivesVideo_ && Usable(dialog->WatchVideoBtn)) return Press(*dialog->WatchVideoBtn);
    if (Usable(dialog->collectBonusBtn) && Press(*dialog->collectBonusBtn)) {
        NoteGain("bonus", engine_.time().time());
        return true;
    }
    return false;
}

void AutoPlayer::Shop(double now) {
    auto* shop = ShopScreenController::shopScreenController;
    using Type = ShopScreenController::OfferType;
    if (shopVideoAt_ >= 0 && now - shopVideoAt_ < secondsForVideo) return;  // the video plays
    for (const ShopScreenController::OfferClass& offer : shop->ShopOffers) {
        if (!Usable(offer.OfferButton)) continue;
        if (offer.offerType == Type::watch_video) {
            if (shopVideoRolled_) continue;
            shopVideoRolled_ = true;
            if (!Roll(options_.videoRate) || !Press(*offer.OfferButton)) continue;
            shopVideoAt_ = now;
        } else {
            // The shares and the invitation pay at once; pages to visit or follow open a browser.
            const bool pays =
                offer.offerType == Type::InviteFriendsOnGoogle || offer.offerType == Type::ShareOnFacebook ||
                offer.offerType == Type::ShareOnTwitter || offer.offerType == Type::DefaultShare;
            if (!pays || offer.IsOfferFulfilled() || !Press(*offer.OfferButton)) continue;
        }
        log_->ShopOffer(ShopScreenController::OfferTypeName(offer.offerType));
        return;
    }
    engine_.input().BackKey();
}

void AutoPlayer::TakeStreakReward() {
    AndroidHintTestInRowDialog* dialog = ShownStreakDialog();
    if (!dialog) return;
    const double now = engine_.time().time();
    if (!streakRolled_) {
        streakRolled_ = true;
        streakVideoAt_ = -1;
        if (Usable(dialog->WatchVideoAd) && engine_.random().Value() < options_.streakVideoRate &&
            Press(*dialog->WatchVideoAd)) {
            streakVideoAt_ = now;
            return;
        }
    }
    // A watched video starts the reward by itself; one not watched leaves the bottom button.
    if (streakVideoAt_ >= 0 && now - streakVideoAt_ < secondsForVideo) return;
    if (Usable(dialog->ContinueBtn)) Press(*dialog->ContinueBtn);
}

void AutoPlayer::AnswerAskFriendDialog() {
    AskFriendDialog* dialog = AskFriendDialog::askFriendDialog;
    if (!askFriendShared_) {
        askFriendShared_ = true;
        std::vector<engine::Button*> targets;
        for (AskFriendShareBtnController* option :
             {dialog->shareOption1Btn, dialog->shareOption2Btn, dialog->shareOption3Btn})
            if (option && Usable(option->button)) targets.push_back(option->button);
        if (Usable(dialog->defaultShareOptionBtn)) targets.push_back(dialog->defaultShareOptionBtn);
        if (!targets.empty() &&
            Press(*targets[static_cast<size_t>(engine_.random().Range(0, static_cast<int>(targets.size())))]))
            return;
    }
    if (Usable(dialog->closeAskFriendPartBtn)) Press(*dialog->closeAskFriendPartBtn);
}

void AutoPlayer::PlayWheel() {
    auto* wheel = WheelOfFortuneScreenController::wheelOfFortuneScreenController;
    if (auto* reward = SpeenRewardScreenController::speenRewardScreenController;
        Shows(reward) && Usable(reward->dimBackgroundBtn)) {
        Press(*reward->dimBackgroundBtn);
        return;
    }
    if (wheel->spinning()) return;  // the wheel turns or its hearts fly
    if (auto* bar = SWheelButtonsWrapController::sWheelButtonsWrapController;
        bar && Usable(bar->FreeSpinWatchVideoBtn) && !wheelVideoRolled_) {
        wheelVideoRolled_ = true;
        if (Roll(options_.videoRate) && Press(*bar->FreeSpinWatchVideoBtn)) return;
    }
    // The hour may have come round while the wheel stood: its bar then offers the spin.
    if (auto* bar = SWheelButtonsWrapController::sWheelButtonsWrapController;
        bar && Usable(bar->CollectFreeLivesBtn) && Press(*bar->CollectFreeLivesBtn))
        return;
    if (played_ < options_.questions && Usable(wheel->PlayQuizBtn) && Press(*wheel->PlayQuizBtn)) return;
    if (Usable(wheel->CloseXBtn)) Press(*wheel->CloseXBtn);
}

std::optional<bool> AutoPlayer::AnswerSystemDialog(double now) {
    // Without a network the dialog leads on by itself once it comes back: the player waits,
    // pressing try again now and then, through the turns of the download dialog.
    if (auto* noInternet = NoInternetDialog::noInternetDialog; Shows(noInternet)) {
        if (noNetworkSince_ < 0) noNetworkSince_ = now;
        if (now - noNetworkSince_ >= secondsToWaitForNetwork) {
            spdlog::info("no network after {} questions; a question's picture cannot be had", played_);
            return false;
        }
        if (now >= nextTryAgainAt_ && Usable(noInternet->TryAgainBtn) && Press(*noInternet->TryAgainBtn))
            nextTryAgainAt_ = now + secondsBetweenTriesAgain;
        return true;
    }
    if (Shows(DownloadProgressDialog::downloadProgressDialog)) {
        if (noNetworkSince_ < 0) noNetworkSince_ = now;
        return true;
    }
    if (auto* mobileData = Permission3GDialog::permission3GDialog;
        Shows(mobileData) && Usable(mobileData->Allow3g)) {
        Press(*mobileData->Allow3g);
        return true;
    }
    if (auto* rate = RateDialog::rateDialog; Shows(rate) && Usable(rate->RateBtn)) {
        Press(*rate->RateBtn);
        return true;
    }
    if (auto* recovered = StoreRecoveredDialog::storeRecoveredDialog;
        Shows(recovered) && Usable(recovered->OKBtn)) {
        Press(*recovered->OKBtn);
        return true;
    }
    if (auto* quit = QuitDialog::quitDialog; Shows(quit) && Usable(quit->NoBtn)) {
        Press(*quit->NoBtn);
        return true;
    }
    return std::nullopt;
}

// The player's turn, screen by screen in the order they stand over one another: the first that
// takes it ends the turn with whether play goes on.
const std::array<AutoPlayer::Turn, 14> AutoPlayer::turns_ = {
    &AutoPlayer::ActOnLoading,
    &AutoPlayer::ActOnNativeAd,
    &AutoPlayer::CountPlayed,
    &AutoPlayer::ActOnDialogs,
    &AutoPlayer::ActOnAskFriendPicture,
    &AutoPlayer::ActOnResume,
    &AutoPlayer::ActOnWheel,
    &AutoPlayer::ActOnShop,
    &AutoPlayer::ActOnFunFact,
    &AutoPlayer::ActOnDiploma,
    &AutoPlayer::ActOnQuestion,
    &AutoPlayer::ActOnCredits,
    &AutoPlayer::ActOnSettings,
    &AutoPlayer::ActOnMainMenu,
};

bool AutoPlayer::Act() {
    const double now = engine_.time().time();
    Observe();
    // A wait for the network lasts while its dialogs take turns, and ends with them.
    if (!Shows(NoInternetDialog::noInternetDialog) && !Shows(DownloadProgressDialog::downloadProgressDialog))
        noNetworkSince_ = -1;
    if (!options_.screenshotDir.empty()) {
        std::string screen = ScreenOnTop();
        if (screen != lastScreen_) {
            lastScreen_ = screen;
            screenSince_ = now;
            shotTaken_ = false;
        } else if (!shotTaken_ && now - screenSince_ >= secondsBeforeScreenshot) {
            KeepScreenshot(screen);
            shotTaken_ = true;
        }
        if (!shotTaken_) return true;  // each screen is kept as the player meets it, before acting
    }
    if (!Settled(ScreenOnTop(), now)) return true;
    if (!LoaderController::LoadingScreenShown()) startSettled_ = true;
    if (now < nextActionAt_) return true;
    nextActionAt_ = now + secondsBetweenActions;

    for (Turn turn : turns_)
        if (std::optional<bool> goOn = (this->*turn)(now)) return *goOn;
    return true;
}

std::optional<bool> AutoPlayer::ActOnLoading(double) {
    auto* loader = LoaderController::loaderController;
    if (LoaderController::LoadingScreenShown()) {
        if (loader && Usable(loader->continueBtn)) Press(*loader->continueBtn);
        return true;
    }
    return std::nullopt;
}

std::optional<bool> AutoPlayer::ActOnNativeAd(double now) {
    // A native ad over the game: closed, or now and then clicked, which closes it after a while.
    if (auto* ad = NativeInterstitialAdController::nativeInterstitialAdController; Shows(ad)) {
        if (!nativeAdRolled_) {
            nativeAdRolled_ = true;
            nativeAdClicked_ = false;
            if (ad->nativeAdCallToActionBtn && engine_.random().Value() < options_.nativeAdClickRate) {
                engine::Rect r = ad->nativeAdCallToActionBtn->WorldRect();
                engine_.input().Tap({r.x + r.width / 2, r.y + r.height / 2});
                nativeAdClicked_ = true;
                return true;
            }
        }
        if (!nativeAdClicked_ && Usable(ad->xCloseButton)) Press(*ad->xCloseButton);
        return true;
    }
    nativeAdRolled_ = false;
    return std::nullopt;
}

std::optional<bool> AutoPlayer::CountPlayed(double) {
    engine::Store& store = engine_.store();
    if (startAnswered_ < 0) startAnswered_ = Finished(store);
    played_ = Finished(store) - startAnswered_;
    return std::nullopt;
}

std::optional<bool> AutoPlayer::ActOnDialogs(double now) {
    if (!ShownStreakDialog()) streakRolled_ = false;
    if (auto* dialogs = DialogsController::dialogsController; dialogs && dialogs->containerShown()) {
        if (dialogs->IsShown(DialogsController::DialogMode::AndroidHintTestNotEnoughLives)) {
            // The dialog offers its video once the host has answered a check, and stays up while a
            // video plays: the player waits a little before giving up.
            if (GetLives()) {
                outOfLivesSince_ = -1;
                return true;
            }
            if (outOfLivesSince_ < 0) outOfLivesSince_ = now;
            if (now - outOfLivesSince_ < secondsToWaitForLives) return true;
            if (options_.leaveWhenStuck) {
                // Comes back later, when the hour's bonus or a gift may have come.
                wantsToLeave_ = true;
                return true;
            }
            spdlog::info("out of lives after {} questions, with no video or bonus to go on", played_);
            return false;
        }
        outOfLivesSince_ = -1;
        outOfLivesRolled_ = false;
        if (auto* hintVideo = VideoAdDialog::videoAdDialog; !hintVideo || !hintVideo->shown()) {
            hintVideoRolled_ = false;
            hintVideoAt_ = -1;
        }
        // An in-a-row dialog pays its reward and closes itself; any other dialog the player leaves
        // with the back key.
        if (ShownStreakDialog()) {
            TakeStreakReward();
            return true;
        }
        if (auto* askFriend = AskFriendDialog::askFriendDialog; askFriend && askFriend->shown()) {
            AnswerAskFriendDialog();
            return true;
        }
        // Out of hints, the hint offers a video: watched at its rate, else the dialog is closed.
        if (auto* hintVideo = VideoAdDialog::videoAdDialog; hintVideo && hintVideo->shown()) {
            if (hintVideoAt_ >= 0 && now - hintVideoAt_ < secondsForVideo) return true;
            if (!hintVideoRolled_) {
                hintVideoRolled_ = true;
                if (Usable(hintVideo->WatchVideoAd) && Roll(options_.videoRate) &&
                    Press(*hintVideo->WatchVideoAd)) {
                    hintVideoAt_ = now;
                    return true;
                }
            }
            if (Usable(hintVideo->CloseVideoAdDialog))
                Press(*hintVideo->CloseVideoAdDialog);
            else
                engine_.input().BackKey();
            return true;
        }
        if (auto* notifs = NotificationPrePermissionDialog::notificationPrePermissionDialog;
            notifs && notifs->shown() && Usable(notifs->OKBtn)) {
            Press(*notifs->OKBtn);
            return true;
        }
        if (std::optional<bool> goOn = AnswerSystemDialog(now)) return *goOn;
        engine_.input().BackKey();
        return true;
    }
    return std::nullopt;
}

std::optional<bool> AutoPlayer::ActOnAskFriendPicture(double) {
    // While the picture for a friend is made, the player waits for the dialog.
    if (Shows(AskFriendPart::askFriendPart)) return true;
    return std::nullopt;
}

std::optional<bool> AutoPlayer::ActOnResume(double) {
    // A question shown again (after the out-of-lives dialog, or a return to the game) waits behind
    // the resume screen, which stands over the wheel too.
    if (auto* resume = ResumeQuestionScreenController::resumeQuestionScreenController;
        Shows(resume) && Usable(resume->ResumeButton)) {
        Press(*resume->ResumeButton);
        return true;
    }
    return std::nullopt;
}

std::optional<bool> AutoPlayer::ActOnWheel(double) {
    if (Shows(WheelOfFortuneScreenController::wheelOfFortuneScreenController)) {
        PlayWheel();
        return true;
    }
    wheelVideoRolled_ = false;
    return std::nullopt;
}

std::optional<bool> AutoPlayer::ActOnShop(double now) {
    if (auto* shop = ShopScreenController::shopScreenController; shop && shop->shown()) {
        Shop(now);
        return true;
    }
    return std::nullopt;
}

std::optional<bool> AutoPlayer::ActOnFunFact(double) {
    shopVideoRolled_ = false;
    shopVideoAt_ = -1;
    if (auto* child = FunFactScreenChildController::funFactScreenChildController;
        Shows(FunFactScreenController::funFactScreenController) && child && Usable(child->ContinueButton)) {
        if (played_ >= options_.questions) return false;
        if (funFactRolled_ != QuestionsController::currentQuestion) {
            funFactRolled_ = QuestionsController::currentQuestion;
            if (options_.shareFunFactRate > 0 && engine_.random().Value() < options_.shareFunFactRate &&
                Usable(child->ShareButton) && Press(*child->ShareButton))
                return true;
        }
        Press(*child->ContinueButton);
        return true;
    }
    return std::nullopt;
}

std::optional<bool> AutoPlayer::ActOnQuestion(double now) {
    const QuestionModel* question = QuestionsController::currentQuestion;
    auto* screens = QuestionScreens::questionScreens;
    if (question && question->Question_State() == QuestionState::QuestionUnanswered && question != givenUp_ &&
        screens && screens->ShownScreen() &&
        screens->ShownScreen() == ScreenOfKind(question->question_Type)) {
        if (question != decided_) {
            // Once per question: a hint first, a skip, or a question left to run out, as a player in doubt
            // would.
            decided_ = question;
            const double roll = engine_.random().Value();
            auto* help = Hint_Skip_AskFriendController::hint_Skip_AskFrinedController;
            if (roll < options_.timeOutRate) {
                givenUp_ = question;
                Chose(question, QuestionState::QuestionTimedOut);
                return true;
            }
            if (help && roll < options_.timeOutRate + options_.skipRate && Usable(help->skipBtn) &&
                Press(*help->skipBtn)) {
                Chose(question, QuestionState::QuestionSkiped);
                return true;
            }
            if (help && roll < options_.timeOutRate + options_.skipRate + options_.hintRate &&
                Usable(help->hintBtn)) {
                if (Press(*help->hintBtn)) hintPressedAt_ = now;
                return true;
            }
        }
        if (question != askedFriend_) {
            // Once per question, apart from the roll above: a friend asked before answering.
            askedFriend_ = question;
            askFriendShared_ = false;
            auto* help = Hint_Skip_AskFriendController::hint_Skip_AskFrinedController;
            if (options_.askFriendRate > 0 && engine_.random().Value() < options_.askFriendRate && help &&
                Usable(help->askFriendBtn) && Press(*help->askFriendBtn))
                return true;
        }
        if (question != thinking_) {
            thinking_ = question;
            answerAt_ = now + ThinkSeconds(*question);
        }
        if (now < answerAt_) return true;
        AnswerQuestion();
        return true;
    }
    return std::nullopt;
}

std::optional<bool> AutoPlayer::ActOnCredits(double now) {
    // The credits and the settings are left with the back key; the credits are looked at now and then.
    if (CreditsScreenController::creditsScreenOpend) {
        engine_.input().BackKey();
        return true;
    }
    return std::nullopt;
}

std::optional<bool> AutoPlayer::ActOnSettings(double) {
    if (auto* settings = SettingsScreenController::settingsScreenController;
        settings && settings->object().activeInHierarchy()) {
        if (!creditsRolled_ && options_.settingsRate > 0 &&
            engine_.random().Value() < options_.settingsRate && settings->CreditsBtn &&
            Press(*settings->CreditsBtn)) {
            creditsRolled_ = true;
            return true;
        }
        engine_.input().BackKey();
        return true;
    }
    return std::nullopt;
}

std::optional<bool> AutoPlayer::ActOnMainMenu(double) {
    if (auto* menu = MainMenueScreenController::mainMenueScreenController; menu && menu->shown()) {
        if (played_ >= options_.questions) return !shotTaken_ && !options_.screenshotDir.empty();
        if (!settingsRolled_) {
            settingsRolled_ = true;
            creditsRolled_ = false;
            auto* header = MainMenueHeaderController::mainMenueHeaderController;
            if (options_.settingsRate > 0 && engine_.random().Value() < options_.settingsRate && header &&
                header->leftHeaderBtn && Press(*header->leftHeaderBtn))
                return true;
        }
        if (!shopRolled_) {
            shopRolled_ = true;
            if (options_.shopRate > 0 && engine_.random().Value() < options_.shopRate &&
                Usable(menu->ShopBtn) && Press(*menu->ShopBtn))
                return true;
        }
        if (!wheelRolled_) {
            wheelRolled_ = true;
            auto* header = MainMenueHeaderController::mainMenueHeaderController;
            if (header && Usable(header->collectBonusBtn) && engine_.random().Value() < options_.wheelRate &&
                Press(*header->collectBonusBtn))
                return true;
        }
        // A finished series plays no more: its diploma is behind the statistics strip.
        if (auto* statistics = StatisticsMainScreenController::statisticsMainScreenController;
            QuestionsController::currentDiplomaState == QuestionsController::DiplomaState::Achieved &&
            statistics && Usable(statistics->BottomStatisticsButton)) {
            Press(*statistics->BottomStatisticsButton);
            return true;
        }
        if (Usable(menu->PlayBtn) && Press(*menu->PlayBtn))
            settingsRolled_ = wheelRolled_ = shopRolled_ = false;
    }
    return std::nullopt;
}
