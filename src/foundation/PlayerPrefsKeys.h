/*
 * Declares the store keys in one place, so that the parts that write a value and those that read
 * it use the same text. Each constant is only declared here and gets its text in the source file,
 * so a new key needs a line in both; without the definition, code that uses it fails to link.
 */
#pragma once

#include <string>

// The keys of the values shared by several parts of the game.
class PlayerPrefsKeys {
public:
    // From here to ONE_SESSION, the text of each key equals the name of its constant.
    static const std::string CURRENT_LANGUAGE_KEY;
    static const std::string HINT_NUMBER_KEY;
    static const std::string LIVES_NUMBER_KEY;
    static const std::string NUM_OF_CORRECTLY_ANSWERED_QUESTIONS;
    static const std::string NUM_OF_INCORRECTLY_ANSWERED_QUESTIONS;
    static const std::string NUM_OF_SKIPED_QUESTIONS;
    static const std::string NUM_OF_TIMED_OUT_QUESTIONS;
    static const std::string NUM_OF_ANSWERED_QUESTIONS;
    static const std::string USER_PERMISSION_3G_GRANTED;
    static const std::string SETTINGS_SOUND_ENABLED;
    static const std::string SETTINGS_NOTIF_ENABLED;
    static const std::string SETTINGS_LARGER_TEXT;
    static const std::string SETTINGS_REDUCED_MOTION;
    static const std::string SETTINGS_ANSWER_MARKS;
    static const std::string CURRENTLY_DETECTED_COUNTRY_CODE;
    static const std::string NUMBER_OF_ENTRIES_IN_APP;
    static const std::string DIPLOMA_SCREEN_ALLREADY_SHOWN;
    static const std::string NOTIF_PRE_PERMISSION_SHOWN;
    static const std::string FIRST_ENTRY_IN_APP;
    static const std::string ONE_SESSION;

    // First-start funnel steps; each key text is also the analytics event sent for the step.
    static const std::string FTU1_STEP1_LOADING_SCREEN_IMP;
    // Funnel keys hold 1 once their step is logged; OtherUtils reads a missing key as 0, meaning
    // not logged yet.
    static const std::string FTU1_STEP1_CONTINUE_BTN_IMP;
    static const std::string FTU1_STEP2_LOADING_CONTINUE_BTN_CLICK;
    static const std::string FTU1_STEP2_LOADING_BACKGROUND_CLICK;
    // A key of its own beside the two click keys above: logging one of those does not set this
    // one.
    static const std::string FTU1_STEP2_CON_OR_BG_CLICK;
    static const std::string FTU1_STEP3_INTERSTITIAL_IMP;
    static const std::string FTU1_STEP3_INTERSTITIAL_CLICK;
    static const std::string FTU1_STEP4_BONUS_BTN_CLICK;
    static const std::string FTU1_STEP4_PLAY_BTN_CLICK;
    static const std::string FTU1_STEP4_SHOP_BTN_CLICK;
};
