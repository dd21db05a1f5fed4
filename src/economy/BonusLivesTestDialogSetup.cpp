/*
 * Replaces two labels once at start, and only under SETUP_C; under another setup they keep the
 * text they already have.
 */
#include "economy/BonusLivesTestDialogSetup.h"

#include <spdlog/spdlog.h>

#include "foundation/CommunicationController.h"
#include "foundation/InterfaceText.h"
#include "platform/engine/Text.h"
#include "questions/XmlParserController.h"

void BonusLivesTestDialogSetup::Start() {
    using Setup = CommunicationController::A_B_TEST_SETUP_BONUS_LIVES;
    if (CommunicationController::GetCurrentBonusLivesSetup() != Setup::SETUP_C) {
        spdlog::info("bonus labels kept: only the third bonus-lives setup has texts");
        return;
    }
    // Fixed text, unlike the line below it, which is looked up among the localized texts. Either
    // label may be absent.
    if (reward_txt) reward_txt->text = "+3";
    if (collect_free_lives_txt)
        collect_free_lives_txt->text =
            XmlParserController::ReturnLocalizedText(InterfaceText::CollectFreeLives, true);
}
