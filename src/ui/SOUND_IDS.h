/*
 * Numbers the sounds that callers ask SoundsController to play. The values are written out, so
 * reordering the lines or inserting one leaves the other numbers unchanged.
 */
#pragma once

#include <cstdint>

// The game's sounds; each has one entry in SoundsController.GameSounds.
enum class SOUND_IDS : int32_t {
    STANDARD_BTN_CLICK = 0,
    LOCKED_BUTTON_CLICK = 1,
    LIFE_GAIN = 2,
    TIMER = 3,
    HELP_CLICKED = 4,
    QUESTION_ANSWERD_CORRECTLY = 5,
    QUESTION_ANSWERD_INCORRECTLY = 6,
    LIFE_LOST = 7,
    DIALOG_OPENING = 8,
    QA_CHAR_TYPE = 9,
    QA_WRONG_ANSWER = 10,
    HINT_GAIN = 11,
    CERTIFICATE_AWARDED = 12,
    BACKGROUND_LOOP = 13,
    CARD_THROW = 14,
};
