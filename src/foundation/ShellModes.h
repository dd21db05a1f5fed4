#pragma once

// The places the shell's coordinators switch between, named here so that the floors below the
// shell can ask for them through ShellLinks.

enum class QuestionScreenMode {
    QuestionMultipleChoiseImageMode = 0,
    QuestionMultipleChoiseTextMode = 1,
    QuestionTrueFalseMode = 2,
    QuestionTypeTextMode = 3,
    QuestionAllScreensOffMode = 4,
};

enum class DialogMode {
    NotEnoughLives = 0,
    NoInternetConnection = 1,
    Permission3G = 2,
    DownloadProgress = 3,
    RateDialog = 4,
    AskFriendDialog = 5,
    Quit = 6,
    ResetGameProgress = 7,
    NotificationPrePermission = 8,
    UserWonBonusLives = 9,
    NativeInterstitialAd = 10,
    PackagesExplanationDialog = 11,
    WatchVideoAdDialog = 12,
    AndroidHintTest3inRowDialog = 13,
    AndroidHintTest5inRowDialog = 14,
    AndroidHintTestNotEnoughLives = 15,
    StoreRecovered = 16,
};

enum class HeaderMode { QuestionHeader = 0, ShopHeader = 1, CertificateHeader = 2, NoHeader = 3 };

enum class ShopEntryPoints {
    notInitialized = 0,
    fromQuestionScreen = 1,
    fromMainScreen = 2,
    fromCertificateScreen = 3,
    fromDiplomaExplenationScreen = 4,
    fromNotEnoughCoinsDialog = 5,
};
