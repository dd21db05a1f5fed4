/*
 * Gathers the preference key texts into two lists and checks them by two rules. The texts must
 * differ across both lists, and the funnel texts must also look like event names. The lists are
 * written by hand, so a key added to PlayerPrefsKeys is checked only once it is entered here.
 */
#include "foundation/PlayerPrefsKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <vector>

namespace {

using K = PlayerPrefsKeys;

// Built on call: the key texts are initialised in another file.
std::vector<std::string> FunnelKeys() {
    return {
        K::FTU1_STEP1_LOADING_SCREEN_IMP,
        K::FTU1_STEP1_CONTINUE_BTN_IMP,
        K::FTU1_STEP2_LOADING_CONTINUE_BTN_CLICK,
        K::FTU1_STEP2_LOADING_BACKGROUND_CLICK,
        K::FTU1_STEP2_CON_OR_BG_CLICK,
        K::FTU1_STEP3_INTERSTITIAL_IMP,
        K::FTU1_STEP3_INTERSTITIAL_CLICK,
        K::FTU1_STEP4_BONUS_BTN_CLICK,
        K::FTU1_STEP4_PLAY_BTN_CLICK,
        K::FTU1_STEP4_SHOP_BTN_CLICK,
    };
}

std::vector<std::string> ValueKeys() {
    return {
        K::CURRENT_LANGUAGE_KEY,
        K::HINT_NUMBER_KEY,
        K::LIVES_NUMBER_KEY,
        K::NUM_OF_CORRECTLY_ANSWERED_QUESTIONS,
        K::NUM_OF_INCORRECTLY_ANSWERED_QUESTIONS,
        K::NUM_OF_SKIPED_QUESTIONS,
        K::NUM_OF_TIMED_OUT_QUESTIONS,
        K::NUM_OF_ANSWERED_QUESTIONS,
        K::USER_PERMISSION_3G_GRANTED,
        K::SETTINGS_SOUND_ENABLED,
        K::SETTINGS_NOTIF_ENABLED,
        K::SETTINGS_LARGER_TEXT,
        K::SETTINGS_REDUCED_MOTION,
        K::SETTINGS_ANSWER_MARKS,
        K::CURRENTLY_DETECTED_COUNTRY_CODE,
        K::NUMBER_OF_ENTRIES_IN_APP,
        K::DIPLOMA_SCREEN_ALLREADY_SHOWN,
        K::NOTIF_PRE_PERMISSION_SHOWN,
        K::FIRST_ENTRY_IN_APP,
        K::ONE_SESSION,
    };
}

// Two fields sharing a text would make two values overwrite each other.
TEST(PlayerPrefsKeysTest, EveryKeyTextIsDistinct) {
    std::set<std::string> seen;
    // One set is filled from both lists, so a value key that equals a funnel key is caught too.
    for (const auto& keys : {ValueKeys(), FunnelKeys()}) {
        for (const std::string& key : keys) {
            EXPECT_FALSE(key.empty());
            // insert() gives false in second when the text is already there, which marks the later
            // of the two fields.
            EXPECT_TRUE(seen.insert(key).second) << "shared by two fields: " << key;
        }
    }
}

// Funnel key texts double as analytics event names, which are lower case.
TEST(PlayerPrefsKeysTest, FunnelKeysAreLowerCaseEventNames) {
    for (const std::string& key : FunnelKeys()) {
        // The unsigned char parameter matters: isupper() is undefined for negative values, which a
        // plain char can hold.
        EXPECT_TRUE(std::none_of(key.begin(), key.end(), [](unsigned char c) { return std::isupper(c); }))
            << key;
        // rfind() from position 0 can match only at the very start, so this is a prefix test.
        EXPECT_EQ(key.rfind("ftu1_", 0), 0u) << key;
    }
}

}  // namespace
