/*
 * Replaces two header labels once at start with localized texts, and only under SETUP_C; under
 * another setup they keep the text they already have.
 */
#include "economy/BonusLivesTestHeaderSetup.h"

#include <spdlog/spdlog.h>

#include "foundation/CommunicationController.h"
#include "foundation/InterfaceText.h"
#include "platform/engine/Text.h"
#include "questions/XmlParserController.h"

void BonusLivesTestHeaderSetup::Start() {
    using Setup = CommunicationController::A_B_TEST_SETUP_BONUS_LIVES;
    if (CommunicationController::GetCurrentBonusLivesSetup() != Setup::SETUP_C) {
        spdlog::info("bonus labels kept: only the third bonus-lives setup has texts");
        return;
    }
    // Each label is checked on its own, so a header with just one of them still gets its text.
    if (free_life_lives_txt)
        free_life_lives_txt->text = XmlParserController::ReturnLocalizedText(InterfaceText::FreeLifeIn, true);
    if (reward_txt)
        reward_txt->text = XmlParserController::ReturnLocalizedText(InterfaceText::FreeLives, true);
}
