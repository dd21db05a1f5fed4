/*
 * Defines the text behind each shared store key. The texts are what the store knows, so changing
 * one makes values saved under the old text read as absent, while renaming only the constant
 * changes nothing for the player. The strings are built during static initialisation, so an
 * initialiser in another source file can't rely on them being ready.
 */
#include "foundation/PlayerPrefsKeys.h"

const std::string PlayerPrefsKeys::CURRENT_LANGUAGE_KEY = "CURRENT_LANGUAGE_KEY";
const std::string PlayerPrefsKeys::HINT_NUMBER_KEY = "HINT_NUMBER_KEY";
const std::string PlayerPrefsKeys::LIVES_NUMBER_KEY = "LIVES_NUMBER_KEY";
const std::string PlayerPrefsKeys::NUM_OF_CORRECTLY_ANSWERED_QUESTIONS =
    "NUM_OF_CORRECTLY_ANSWERED_QUESTIONS";
const std::string PlayerPrefsKeys::NUM_OF_INCORRECTLY_ANSWERED_QUESTIONS =
    "NUM_OF_INCORRECTLY_ANSWERED_QUESTIONS";
// The spelling is part of the stored key and has to stay as it is for saved counts to be found.
const std::string PlayerPrefsKeys::NUM_OF_SKIPED_QUESTIONS = "NUM_OF_SKIPED_QUESTIONS";
const std::string PlayerPrefsKeys::NUM_OF_TIMED_OUT_QUESTIONS = "NUM_OF_TIMED_OUT_QUESTIONS";
const std::string PlayerPrefsKeys::NUM_OF_ANSWERED_QUESTIONS = "NUM_OF_ANSWERED_QUESTIONS";
const std::string PlayerPrefsKeys::USER_PERMISSION_3G_GRANTED = "USER_PERMISSION_3G_GRANTED";
const std::string PlayerPrefsKeys::SETTINGS_SOUND_ENABLED = "SETTINGS_SOUND_ENABLED";
const std::string PlayerPrefsKeys::SETTINGS_NOTIF_ENABLED = "SETTINGS_NOTIF_ENABLED";
const std::string PlayerPrefsKeys::SETTINGS_LARGER_TEXT = "SETTINGS_LARGER_TEXT";
const std::string PlayerPrefsKeys::SETTINGS_REDUCED_MOTION = "SETTINGS_REDUCED_MOTION";
const std::string PlayerPrefsKeys::SETTINGS_ANSWER_MARKS = "SETTINGS_ANSWER_MARKS";
const std::string PlayerPrefsKeys::CURRENTLY_DETECTED_COUNTRY_CODE = "CURRENTLY_DETECTED_COUNTRY_CODE";
const std::string PlayerPrefsKeys::NUMBER_OF_ENTRIES_IN_APP = "NUMBER_OF_ENTRIES_IN_APP";
// As with SKIPED above, this spelling is what is stored.
const std::string PlayerPrefsKeys::DIPLOMA_SCREEN_ALLREADY_SHOWN = "DIPLOMA_SCREEN_ALLREADY_SHOWN";
const std::string PlayerPrefsKeys::NOTIF_PRE_PERMISSION_SHOWN = "NOTIF_PRE_PERMISSION_SHOWN";
const std::string PlayerPrefsKeys::FIRST_ENTRY_IN_APP = "FIRST_ENTRY_IN_APP";
const std::string PlayerPrefsKeys::ONE_SESSION = "ONE_SESSION";

// From here on the text differs from the constant's name, and OtherUtils::LogFunnelStep sends it
// to analytics as well, so a change affects both the store and the event name.
const std::string PlayerPrefsKeys::FTU1_STEP1_LOADING_SCREEN_IMP = "ftu1_step1_loading_scr_imp";
// The text carries no step number, unlike the constant, so it can't be derived from the name.
const std::string PlayerPrefsKeys::FTU1_STEP1_CONTINUE_BTN_IMP = "ftu1_continue_btn_imp";
const std::string PlayerPrefsKeys::FTU1_STEP2_LOADING_CONTINUE_BTN_CLICK = "ftu1_step2_continue_btn_click";
const std::string PlayerPrefsKeys::FTU1_STEP2_LOADING_BACKGROUND_CLICK = "ftu1_step2_background_click";
const std::string PlayerPrefsKeys::FTU1_STEP2_CON_OR_BG_CLICK = "ftu1_continue_or_bg_click";
// Steps 3 and 4 write "step_3" and "step_4" with an underscore, where steps 1 and 2 write "step1"
// and "step2".
const std::string PlayerPrefsKeys::FTU1_STEP3_INTERSTITIAL_IMP = "ftu1_step_3_interstitial_imp";
const std::string PlayerPrefsKeys::FTU1_STEP3_INTERSTITIAL_CLICK = "ftu1_step_3_interstitial_click";
const std::string PlayerPrefsKeys::FTU1_STEP4_BONUS_BTN_CLICK = "ftu1_step_4_bonus_btn_click";
const std::string PlayerPrefsKeys::FTU1_STEP4_PLAY_BTN_CLICK = "ftu1_step_4_play_btn_click";
const std::string PlayerPrefsKeys::FTU1_STEP4_SHOP_BTN_CLICK = "ftu1_step_4_shop_btn_click";
