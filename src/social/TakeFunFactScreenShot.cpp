/*
 * Copies the fun fact on show onto a separate card, renders that card to a PNG and passes the
 * file's path to the host bridge. Activate(true) raises the touch blocker, fills the card,
 * switches the object on and starts a routine; at the end of the frame the routine renders, shares
 * on success and calls Activate(false) itself. Sharing reads nothing but the fixed temp path, so a
 * rendering has to come before it.
 */
#include "social/TakeFunFactScreenShot.h"

#include <spdlog/spdlog.h>

#include "foundation/CommunicationController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/files/DataFiles.h"
#include "questions/Language.h"
#include "questions/QuestionsController.h"
#include "questions/XmlParserController.h"
#include "social/FunFactCardForScreenshot.h"
#include "social/FunFactScreenChildController.h"
#include "social/SharePicture.h"
#include "social/UserShareDiplomaBlocker.h"

TakeFunFactScreenShot* TakeFunFactScreenShot::takeFunFactScreenShot = nullptr;

void TakeFunFactScreenShot::Awake() {
    takeFunFactScreenShot = this;
    referenceResolution = {engine::Engine::referenceWidth, engine::Engine::referenceHeight};
}

void TakeFunFactScreenShot::OnDestroy() {
    // Clears the pointer only while it still names this instance, so a later one that has
    // registered in Awake stays reachable.
    if (takeFunFactScreenShot == this) takeFunFactScreenShot = nullptr;
}

std::string TakeFunFactScreenShot::GenerateFunFactTempImagePath() {
    return engine::Engine::Get().dataFiles().FullPath("funFact_temp_image.png");
}

void TakeFunFactScreenShot::Activate(bool activate) {
    UserShareDiplomaBlocker::Activate(activate);
    if (!activate) {
        object().SetActive(false);
        return;
    }
    // Filled before the routine starts, because the picture taken at the end of this frame shows
    // whatever the card holds by then.
    FillCard();
    object().SetActive(true);
    StartRoutine(TakeScreenShotAndShare());
}

void TakeFunFactScreenShot::FillCard() {
    auto* card = FunFactCard ? FunFactCard->GetComponent<FunFactCardForScreenshot>() : nullptr;
    if (!card) {
        spdlog::error("fun fact picture: no card to fill");
        return;
    }
    if (const auto* shown = FunFactScreenChildController::funFactScreenChildController) {
        if (card->funFactText && shown->FunFactText) card->funFactText->text = shown->FunFactText->text;
        if (card->questionImage && shown->questionImage)
            card->questionImage->picture = shown->questionImage->picture;
    }
    // The card names the correct answer even after a right one.
    if (card->correctAnswer) {
        std::string answer = QuestionsController::ReturnCurrentQuestionCorrectAnswer();
        // Only Arabic answers pass through FixArabic; in every other language the text goes onto
        // the card as it is.
        card->correctAnswer->text =
            Language::SELECTED_LANGUAGE() == "ARABIC" ? XmlParserController::FixArabic(answer) : answer;
    }
}

engine::Routine TakeFunFactScreenShot::TakeScreenShotAndShare() {
    co_await engine::Wait::EndOfFrame();
    // The host is handed only a picture that was written whole.
    if (RenderFunFactPicture())
        ShareFunFactImageWithDefaultPackage();
    else
        spdlog::error("fun fact picture not shared: it could not be made");
    // Runs after a failure too; otherwise the blocker would stay up and go on taking every touch.
    Activate(false);
}

bool TakeFunFactScreenShot::RenderFunFactPicture() {
    // Without a card the && yields false before anything is dereferenced.
    return FunFactCard && SharePicture::RenderAndWrite(*FunFactCard, referenceResolution,
                                                       GenerateFunFactTempImagePath(), "fun fact picture");
}

void TakeFunFactScreenShot::ShareFunFactImageWithDefaultPackage() {
    if (auto* bridge = CommunicationController::communicationController)
        bridge->ShareFunFactScreen(GenerateFunFactTempImagePath(), "");
    else
        spdlog::warn("fun fact picture not shared: no host bridge");
}
