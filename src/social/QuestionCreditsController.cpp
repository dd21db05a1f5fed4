/*
 * Fills one credits row for a question or a piece of music. Both setup methods bring their data
 * into the same five strings and pass them to Fill, which writes the labels and rebinds the two
 * link buttons. A click goes through OpenLink, which checks the address before the device opens
 * it.
 */
#include "social/QuestionCreditsController.h"

#include <spdlog/spdlog.h>

#include "foundation/InterfaceText.h"
#include "platform/engine/Button.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Text.h"
#include "questions/Language.h"
#include "questions/QuestionModel.h"
#include "questions/XmlParserController.h"
#include "ui/SoundsController.h"

namespace {
bool IsWebAddress(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}
}  // namespace

void QuestionCreditsController::OpenLink(const std::string& url) {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    if (!IsWebAddress(url)) {
        spdlog::warn("credits: not opening an address that is not http or https: \"{}\"", url);
        return;
    }
    engine::Engine::Get().device().OpenURL(url);
}

void QuestionCreditsController::SetupQuestionCredits(int questionNum, const QuestionModel& question) {
    const std::string number = Language::QuestionNumReplacer(
        XmlParserController::ReturnLocalizedText(InterfaceText::CreditsQuestionNumber, false), questionNum);
    // The licence is put in brackets here, so "CC0" shows as "(CC0)"; music credits pass theirs on
    // unchanged.
    Fill(number, std::string(question.question_Author), std::string(question.question_AuthorUrl),
         std::string("(").append(question.question_Licence).append(")"),
         std::string(question.question_LicenceUrl));
}

void QuestionCreditsController::SetupMusicCredits(const std::string& soundName, const std::string& authorName,
                                                  const std::string& authorLink,
                                                  const std::string& licenceName,
                                                  const std::string& licenceLink) {
    Fill(soundName + ":", authorName, authorLink, licenceName, licenceLink);
}

void QuestionCreditsController::Fill(const std::string& number, const std::string& author,
                                     const std::string& authorLink, const std::string& licence,
                                     const std::string& licenceLink) {
    if (questionNumLabel) questionNumLabel->text = number;
    if (questionAuthorLabel) questionAuthorLabel->text = author;
    if (questionLicenceLabel) questionLicenceLabel->text = licence;
    // A name without an address is shown, not offered as a link.
    if (authorBtn) {
        // A row can be set up again; without this, the earlier listener would stay and open the
        // previous address too.
        authorBtn->RemoveAllListeners();
        // Captured by copy, because the reference may be to a temporary of SetupQuestionCredits
        // that is gone long before the click.
        authorBtn->AddListener([authorLink] { OpenLink(authorLink); });
        authorBtn->SetInteractable(!authorLink.empty());
    }
    if (licenceBtn) {
        licenceBtn->RemoveAllListeners();
        licenceBtn->AddListener([licenceLink] { OpenLink(licenceLink); });
        // Only emptiness is tested here. An address of another scheme leaves the button enabled
        // and is refused in OpenLink.
        licenceBtn->SetInteractable(!licenceLink.empty());
    }
}
