#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameOptions.h"
#include "questions/QuestionState.h"
#include "questions/SpecificQuestionIndexBonusClass.h"

class BotLog;

class QuestionModel;
namespace engine {
class Engine;
class Button;
}  // namespace engine

// A player that plays through the real screens: it presses continue on the loading screen and
// play on the main menu, answers questions by pressing their buttons and keys (right at a
// settable rate, now and then with a hint, a skip or a friend asked), continues from every fun fact
// (sharing it now and then), and stops after a number of questions, or on the diploma once the
// series is played through (after saving and sharing it). Video offers (out of lives, out of hints,
// the shop, the wheel) it takes at a settable rate, in-a-row ones at their own; out of lives without
// a video it collects the waiting bonus, or leaves the game to come back later. At the main menu it
// opens the shop and collects a waiting hourly bonus at settable rates. It logs what happened to it
// (questions, lives, hints, ads, sessions) and can keep a screenshot of every screen it meets.
class AutoPlayer {
public:
    struct Options {
        int questions = 0;
        double correctRate = 0.7;
        double timeOutRate = 0;        // share of questions left to run out of time
        double skipRate = 0.05;        // share of questions skipped
        double hintRate = 0.07;        // share of questions that get a hint first
        double streakVideoRate = 0.5;  // share of in-a-row dialogs whose video offer is taken
        double settingsRate =
            0;                   // share of main-menu visits that open the settings, and of those the credits
        double wheelRate = 0.3;  // share of visits to a waiting bonus that collect it
        double nativeAdClickRate = 0.05;  // share of shown native ads clicked instead of closed
        double askFriendRate = 0.05;      // share of questions on which a friend is asked first
        double shareFunFactRate = 0.05;   // share of fun facts shared before continuing
        double videoRate = 1;             // share of video offers taken: out of lives, shop, wheel
        double shopRate = 0;              // share of main-menu visits that open the shop
        // The chance of not coming back after a session: base, plus perEmptyEnd for every session so
        // far that ended with no lives, perAd for every ad of the session and perWrongStreak for
        // every run of three wrong answers in it.
        struct Churn {
            double base = 0;
            double perEmptyEnd = 0;
            double perAd = 0;
            double perWrongStreak = 0;
        } churn{};
        double videoCloseRate = 0;  // share of rewarded videos closed a few seconds in, unwatched
        // Think time before an answer: the question's text read at readingCharsPerSecond, then an
        // answer time drawn around answerSeconds, within the question's clock; 0: at once.
        double answerSeconds = 0;
        double readingCharsPerSecond = 15;
        // Session lengths and gaps drawn around their means with a log-normal spread (0: always the
        // mean); with dayPattern a return that falls in the night waits for the morning.
        double sessionMinutes = 0;
        double gapMinutes = 0;
        double sessionSpread = 0;
        double gapSpread = 0;
        bool dayPattern = false;
        // Out of lives with nothing taken, the player leaves (wantsToLeave) instead of ending play.
        bool leaveWhenStuck = false;
        std::filesystem::path screenshotDir{};  // empty: none
        std::filesystem::path logFile{};        // the bot's log; empty: none
        // The player's counts from before a cold start of the game; none on a first start.
        std::optional<GameOptions::BotCarry> carried{};
    };

    AutoPlayer(engine::Engine& engine, Options options);
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // The player comes to the game and leaves it; both are logged.
    void SessionStarted();
    // What the player keeps when the game starts again cold; `startedAt` is the clock at its
    // first start.
    GameOptions::BotCarry Carry(double startedAt) const;
    void SessionEnded();
    bool wantsToLeave() const { return wantsToLeave_; }
    // After a session: whether the player comes back, by the churn chance; one who does not is logged.
    bool ComesBack();
    // The length of the next session, and of the gap after it from the clock's date now.
    double SessionSeconds();
    double GapSeconds();
    // Called every frame with whether a rewarded video plays: true when the player closes it now.
    bool ClosesVideo(bool videoPlays, double frameSeconds);
    // A full-screen ad the host showed: an interstitial, or a video and whether it was watched.
    void AdSeen(bool video, const std::string& location, bool watched);
    // Logs what changed since it last looked: lives, hints, questions finished, milestones, the
    // diploma. Act looks every time; call it after anything that runs outside of Act.
    void Observe();

    // Acts on what the screen shows now; false once it has played its questions (or cannot go on).
    bool Act();
    // Seconds until the player may act again (0: it keeps screenshots, so it looks every frame).
    double SecondsToNextAct() const;
    int questionsPlayed() const { return played_; }
    // Whether play ended on the diploma, the series finished.
    bool reachedDiploma() const { return reachedDiploma_; }

    // The outcome chosen for a question, in the order played; a later choice for the same question
    // replaces the earlier one.
    struct Choice {
        const QuestionModel* question = nullptr;
        QuestionState outcome = QuestionState::QuestionUnanswered;
    };
    const std::vector<Choice>& choices() const { return choices_; }
    // The name of what the player sees on top: a dialog, a screen, the loading screen.
    std::string ScreenOnTop() const;

private:
    void KeepScreenshot(const std::string& screen);
    // Whether the screen on top has stayed the same, for the same question, long enough to act on.
    bool Settled(const std::string& screen, double now);
    // Taps the button's middle; false when it is off the screen or under something else.
    bool Press(engine::Button& button);
    bool AnswerQuestion();
    // Out of lives: a video for lives, else the waiting bonus; false when neither is offered.
    bool GetLives();
    // An in-a-row dialog: the video offer at its rate, else the bottom button.
    void TakeStreakReward();
    // The wheel of fortune: waits for its spin, collects the hearts, and leaves when it may.
    void PlayWheel();
    // The ask-a-friend dialog: shares through one of its buttons at its first look, then closes it.
    void AnswerAskFriendDialog();
    void Chose(const QuestionModel* question, QuestionState outcome);
    // The network, rating and quit dialogs: waits for the network and the pictures, allows mobile
    // data, rates, declines quitting; what Act returns, or nullopt for any other dialog.
    std::optional<bool> AnswerSystemDialog(double now);
    // One screen's part of the player's turn: what Act returns, or nullopt when the screen is
    // not shown (its offers are then rolled afresh the next time it shows).
    using Turn = std::optional<bool> (AutoPlayer::*)(double now);
    static const std::array<Turn, 14> turns_;
    // The loading screen: continue, once it offers it.
    std::optional<bool> ActOnLoading(double now);
    // A native ad over the game: closed, or now and then clicked, which closes it after a while.
    std::optional<bool> ActOnNativeAd(double now);
    // Counts the questions finished since play began; never takes the turn.
    std::optional<bool> CountPlayed(double now);
    // Any dialog: out of lives, streak rewards, ask a friend, the hint's video, the system ones.
    std::optional<bool> ActOnDialogs(double now);
    // The picture for a friend being made: waits for its dialog.
    std::optional<bool> ActOnAskFriendPicture(double now);
    std::optional<bool> ActOnResume(double now);
    std::optional<bool> ActOnWheel(double now);
    std::optional<bool> ActOnShop(double now);
    // The fun fact: shared now and then, then continue; play ends here once its questions are played.
    std::optional<bool> ActOnFunFact(double now);
    // The diploma: waits for its picture, presses save and share once each, then ends play.
    std::optional<bool> ActOnDiploma(double now);
    // The question shown: a hint, a skip, a time-out or a friend asked at their rates, then the
    // answer after thinking.
    std::optional<bool> ActOnQuestion(double now);
    std::optional<bool> ActOnCredits(double now);
    std::optional<bool> ActOnSettings(double now);
    // The main menu: now and then the settings, the shop or the wheel, else play.
    std::optional<bool> ActOnMainMenu(double now);
    // The shop: the video offer at its rate, each share offer not taken yet, then back.
    void Shop(double now);
    // What a gain of lives or hints came from, and what a loss went to, as the screens tell.
    std::string GainSource(double now) const;
    std::string LossCause() const;
    void NoteGain(const char* source, double now);
    // True at the share `rate`; a certain answer draws no random number.
    bool Roll(double rate);
    // A draw around `mean` with a log-normal spread `sigma` (the mean itself at 0).
    double AroundMean(double mean, double sigma);
    // Seconds of reading and answering the question before its answer is pressed.
    double ThinkSeconds(const QuestionModel& question);

    engine::Engine& engine_;
    Options options_;
    int played_ = 0;
    int startAnswered_ = -1;
    double nextActionAt_ = 0;
    std::string lastScreen_;
    double screenSince_ = 0;
    int screenshots_ = 0;
    bool shotTaken_ = false;
    std::string settledScreen_;
    const QuestionModel* settledQuestion_ = nullptr;
    double settledSince_ = 0;
    std::vector<Choice> choices_;
    const QuestionModel* decided_ = nullptr;  // the question whose hint, skip or give-up was rolled
    const QuestionModel* givenUp_ = nullptr;  // the question left alone: typed, or let run out
    bool settingsRolled_ = false;             // this main-menu visit's look at the settings was decided
    bool wheelRolled_ = false;                // this main-menu visit's collect of the bonus was decided
    bool creditsRolled_ = false;              // this settings visit's look at the credits was decided
    bool streakRolled_ = false;               // the shown in-a-row dialog's offer was decided
    bool nativeAdRolled_ = false;             // the shown native ad's click was decided
    bool nativeAdClicked_ = false;            // it was clicked: it closes by itself
    double outOfLivesSince_ = -1;             // when the out-of-lives dialog last offered nothing
    double streakVideoAt_ = -1;               // when its video was asked for; below 0: none
    double noNetworkSince_ = -1;              // since when the network is waited for; below 0: it is not
    double nextTryAgainAt_ = 0;
    int diplomaPresses_ = 0;  // save, then share, on the diploma
    bool reachedDiploma_ = false;
    const QuestionModel* askedFriend_ = nullptr;    // the question whose ask-a-friend was rolled
    bool askFriendShared_ = false;                  // the shown ask-a-friend dialog has shared
    const QuestionModel* funFactRolled_ = nullptr;  // the question whose fun-fact share was rolled

    std::unique_ptr<BotLog> log_;
    bool observed_ = false;
    bool startSettled_ = false;  // a screen after the loading has settled
    int lives_ = 0;
    int hints_ = 0;
    const QuestionModel* watched_ = nullptr;  // the question on screen whose outcome is awaited
    int watchedNumber_ = 0;
    std::string watchedKind_;
    std::optional<SpecificQuestionIndexBonusClass> milestone_;
    bool diplomaLogged_ = false;
    bool questionSeen_ = false;  // a question has been on screen: later gains are not initial
    std::string gainSource_;     // what last showed that pays lives or hints
    double gainSourceAt_ = -1;
    double hintPressedAt_ = -1;
    bool outOfLivesRolled_ = false;  // the shown out-of-lives dialog's video was decided
    bool outOfLivesVideo_ = false;   // and taken
    bool wantsToLeave_ = false;
    bool shopRolled_ = false;                  // this main-menu visit's look at the shop was decided
    bool shopVideoRolled_ = false;             // this shop visit's video offer was decided
    double shopVideoAt_ = -1;                  // when the shop's video was asked for
    bool wheelVideoRolled_ = false;            // this wheel visit's video spin was decided
    bool hintVideoRolled_ = false;             // the shown hint-video dialog's offer was decided
    double hintVideoAt_ = -1;                  // when its video was asked for
    const QuestionModel* thinking_ = nullptr;  // the question being thought over
    double answerAt_ = 0;                      // when its answer is pressed
    double videoPlayedFor_ = -1;               // seconds the playing video has run; below 0: none plays
    bool videoClosing_ = false;                // the playing video is closed early
    int emptyEnds_ = 0;                        // sessions ended with no lives
    int sessionAds_ = 0;                       // interstitials and videos of this session
    int wrongRun_ = 0;                         // wrong answers in a row
    int wrongStreaks_ = 0;                     // runs of three wrong answers in this session
};
