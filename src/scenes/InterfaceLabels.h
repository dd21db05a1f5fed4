#pragma once

#include <vector>

#include "questions/UITextGroupLocalization.h"

namespace engine {
class Text;
}

// Collects the fixed labels of a scene with the interface text each shows; the interface-text
// controller fills them whenever the language is applied.
class InterfaceLabels {
public:
    // Interface texts the scenes show, by their place in the documents.
    enum Index : int {
        quizName = 0,
        continueLabel = 1,
        play = 2,
        noConnection = 3,
        shop = 19,
        share = 25,
        moreGames = 23,
        credits = 26,
        resetQuestion = 37,
        yes = 38,
        no = 39,
        ok = 40,
        exitLabel = 43,
        funFact = 61,
        correctAnswerCaption = 62,
        nextQuestion = 63,
        chooseLanguage = 66,
        quitQuestion = 67,
        noLivesTitle = 68,
        noLivesVideoOffer = 69,
        watchVideo = 70,
        backToMenu = 71,
        wheelTitle = 72,
        rateText = 78,
        noWifiTitle = 79,
        noWifiText = 80,
        wifiSettings = 81,
        rateButton = 82,
        allowMobileData = 83,
        tryAgain = 84,
        downloadingPictures = 85,
        diplomaExplanation = 90,
        askFriendText = 91,
        freeOffers = 95,
        threeInARow = 99,
        fiveInARow = 100,
        amazing = 104,
        wow = 105,
        giftWaiting = 107,
    };

    void Add(engine::Text& label, int index) { group_.UITextArrayArray.push_back({index, &label}); }
    UITextGroupLocalization Take() { return std::move(group_); }

private:
    UITextGroupLocalization group_;
};
