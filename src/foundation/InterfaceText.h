/*
 * Gives a compile-time name to each interface text number that the code uses, then gathers the
 * same names in the array All. The compiler checks no number against the interface documents: a
 * wrong one still builds and simply selects another text, so a number here and its place in the
 * documents must change together. The size of All is deduced from its list, which is kept by hand,
 * so a constant missing from it still compiles but goes unseen by anything that walks All. A
 * position in All is not a text number: All[4] is PicturesStillToDownload, whose number is 5.
 */
#pragma once

#include <array>

// The interface texts the game shows, by their number in the interface documents
// (assets/Localization/Interface/TEXT_INDEX.md says where each one shows).
namespace InterfaceText {

inline constexpr int QuizName = 0;
inline constexpr int Continue = 1;
inline constexpr int Play = 2;
inline constexpr int NoConnection = 3;
// No name stands for 4. Gaps like this one must stay, because closing it by renumbering would move
// the names that follow onto other texts.
inline constexpr int PicturesStillToDownload = 5;
inline constexpr int StatusBeginner = 6;
inline constexpr int StatusExplorer = 7;
inline constexpr int StatusGenius = 8;
inline constexpr int TitleCorrect = 9;
inline constexpr int TitleWrong = 10;
inline constexpr int TitleSkipped = 11;
inline constexpr int TitleTimedOut = 12;
inline constexpr int BravoCorrectAnswer = 13;
inline constexpr int AnswerTrue = 14;
inline constexpr int AnswerFalse = 15;
inline constexpr int DiplomaEarned = 16;
inline constexpr int QuestionsLeftToDiploma = 17;
// A different entry from CreditsQuestionNumber (27), so the two are not interchangeable even
// though their names are alike.
inline constexpr int QuestionNumber = 18;
inline constexpr int Shop = 19;
// The numbers 20 to 22 have no name here, and neither has 24 after this one.
inline constexpr int MoreGames = 23;
inline constexpr int Share = 25;
inline constexpr int Credits = 26;
inline constexpr int CreditsQuestionNumber = 27;
// Jumps from 27 to 37; the numbers between have no name here.
inline constexpr int ResetProgressQuestion = 37;
inline constexpr int Yes = 38;
inline constexpr int No = 39;
inline constexpr int Ok = 40;
inline constexpr int Exit = 43;
// A separate entry from QuizName (0), so a change to one text leaves the other as it was.
inline constexpr int DiplomaAppName = 44;
inline constexpr int Hint = 53;
inline constexpr int Skip = 54;
inline constexpr int AskAFriend = 55;
inline constexpr int FunFact = 61;
inline constexpr int CorrectAnswerIs = 62;
inline constexpr int NextQuestion = 63;
inline constexpr int GamePaused = 64;
inline constexpr int TapToContinue = 65;
inline constexpr int ChooseLanguage = 66;
inline constexpr int QuitQuestion = 67;
inline constexpr int NoLivesLeft = 68;
inline constexpr int NoLivesVideoOffer = 69;
inline constexpr int WatchVideo = 70;
inline constexpr int BackToMenu = 71;
inline constexpr int FreeSpin = 72;
// Follows 72 directly in this list, though 73 to 75 lie between them without a name.
inline constexpr int YouWon = 76;
inline constexpr int AnswerTeaser = 77;
// The matching RateButton is 82, not 79: the three Wi-Fi texts lie between, so one number of a
// group can't be had by adding one to another.
inline constexpr int RateText = 78;
inline constexpr int NoWifiTitle = 79;
inline constexpr int NoWifiText = 80;
inline constexpr int WifiSettings = 81;
inline constexpr int RateButton = 82;
inline constexpr int AllowMobileData = 83;
inline constexpr int TryAgain = 84;
inline constexpr int DownloadingPictures = 85;
inline constexpr int DiplomaShareTitle = 87;
inline constexpr int SaveToGallery = 88;
inline constexpr int DiplomaExplanation = 90;
inline constexpr int AskAFriendText = 91;
inline constexpr int InviteFriends = 92;
inline constexpr int FollowUs = 93;
inline constexpr int ShareText = 94;
inline constexpr int FreeOffers = 95;
inline constexpr int VideosAndFreeOffers = 96;
inline constexpr int ShareWithFriends = 98;
inline constexpr int ThreeInARow = 99;
inline constexpr int FiveInARow = 100;
inline constexpr int LikeOurPage = 101;
inline constexpr int FreeLifeIn = 102;
inline constexpr int CollectFreeLives = 103;
inline constexpr int Amazing = 104;
inline constexpr int Wow = 105;
inline constexpr int CloseAd = 106;
inline constexpr int GiftOfLivesWaiting = 107;
inline constexpr int MilestoneTitle = 108;
inline constexpr int BonusLifeReady = 109;
inline constexpr int BonusLifeWaiting = 110;
inline constexpr int HourlyBonusReady = 111;
// Follows 111; 112 to 114 have no name, nor have 116 to 118 before NoThanks.
inline constexpr int FreeLives = 115;
inline constexpr int NoThanks = 119;
inline constexpr int LargerText = 120;
inline constexpr int ReducedMotion = 121;
inline constexpr int AnswerMarks = 122;
// Stands before 123 in this list. The written value alone decides which text is meant, so the
// order of the lines has no effect.
inline constexpr int AskFriendPictureFailed = 124;
inline constexpr int DiplomaPictureFailed = 123;
inline constexpr int ProgressNotSaved = 125;
inline constexpr int ProgressSavedAgain = 126;
// The title that goes with this text is 129, with UpdateApp at 128 between the two.
inline constexpr int NewVersionText = 127;
inline constexpr int UpdateApp = 128;
inline constexpr int NewVersionTitle = 129;
// The highest number named so far. A new text needs its entry in the documents, a constant here
// and a line in All.
inline constexpr int StoreRecovered = 130;

// Every name above, so that a test can find each one in every document.
inline constexpr std::array All{
    QuizName,
    Continue,
    Play,
    NoConnection,
    PicturesStillToDownload,
    StatusBeginner,
    StatusExplorer,
    StatusGenius,
    TitleCorrect,
    TitleWrong,
    TitleSkipped,
    TitleTimedOut,
    BravoCorrectAnswer,
    AnswerTrue,
    AnswerFalse,
    DiplomaEarned,
    QuestionsLeftToDiploma,
    QuestionNumber,
    Shop,
    MoreGames,
    Share,
    Credits,
    CreditsQuestionNumber,
    ResetProgressQuestion,
    Yes,
    No,
    Ok,
    Exit,
    DiplomaAppName,
    Hint,
    Skip,
    AskAFriend,
    FunFact,
    CorrectAnswerIs,
    NextQuestion,
    GamePaused,
    TapToContinue,
    ChooseLanguage,
    QuitQuestion,
    NoLivesLeft,
    NoLivesVideoOffer,
    WatchVideo,
    BackToMenu,
    FreeSpin,
    YouWon,
    AnswerTeaser,
    RateText,
    NoWifiTitle,
    NoWifiText,
    WifiSettings,
    RateButton,
    AllowMobileData,
    TryAgain,
    DownloadingPictures,
    DiplomaShareTitle,
    SaveToGallery,
    DiplomaExplanation,
    AskAFriendText,
    InviteFriends,
    FollowUs,
    ShareText,
    FreeOffers,
    VideosAndFreeOffers,
    ShareWithFriends,
    ThreeInARow,
    FiveInARow,
    LikeOurPage,
    FreeLifeIn,
    CollectFreeLives,
    Amazing,
    Wow,
    CloseAd,
    GiftOfLivesWaiting,
    MilestoneTitle,
    BonusLifeReady,
    BonusLifeWaiting,
    HourlyBonusReady,
    FreeLives,
    NoThanks,
    LargerText,
    ReducedMotion,
    AnswerMarks,
    DiplomaPictureFailed,
    AskFriendPictureFailed,
    ProgressNotSaved,
    ProgressSavedAgain,
    NewVersionText,
    UpdateApp,
    NewVersionTitle,
    StoreRecovered,
};

}  // namespace InterfaceText
