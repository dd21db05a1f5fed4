#pragma once

#include "app/AutoPlayer.h"

// The bot's options for play that meets every outcome of an answer and what each costs: right and
// wrong picks, time-outs, skips and hints, with nothing else between the questions.
inline AutoPlayer::Options EveryOutcomeBot(int questions) {
    return {.questions = questions,
            .correctRate = 0.75,
            .timeOutRate = 0.05,
            .skipRate = 0.05,
            .hintRate = 0.2,
            .streakVideoRate = 0,
            .settingsRate = 0,
            .wheelRate = 0,
            .askFriendRate = 0,
            .shareFunFactRate = 0};
}
