/*
 * Takes a question from the help button to a finished picture. GenerateAskFriendImageForShare
 * checks that a question shows and no layer is up, raises the layer and starts a routine. The
 * routine stops the clock, rearranges the question, waits, renders the camera's view to a file and
 * puts the layout back. On success it shows the picture on the layer and starts the animation that
 * leads to the dialog; on failure it lowers the layer and lets the question go on.
 */
#include "social/AskFriendImageGeneratorController.h"

#include <spdlog/spdlog.h>

#include "foundation/CommunicationController.h"
#include "foundation/InterfaceText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/files/DataFiles.h"
#include "questions/DownloadImagesController.h"
#include "questions/XmlParserController.h"
#include "quiz/Hint_Skip_AskFriendController.h"
#include "quiz/QuestionScreenController.h"
#include "social/AskFriendPart.h"
#include "social/SharePicture.h"

AskFriendImageGeneratorController* AskFriendImageGeneratorController::askFriendImageGeneratorController =
    nullptr;

void AskFriendImageGeneratorController::Awake() {
    askFriendImageGeneratorController = this;
}

void AskFriendImageGeneratorController::OnDestroy() {
    if (askFriendImageGeneratorController == this) askFriendImageGeneratorController = nullptr;
}

std::string AskFriendImageGeneratorController::GenerateAskFriendTempImagePath() {
    // One fixed name, so a new picture takes the place of the last. The writer, the layer's
    // preview and the dialog all get the path from here and must keep doing so to meet at the same
    // file.
    return engine::Engine::Get().dataFiles().FullPath("ask_firend_temp_image.png");
}

std::pair<int, int> AskFriendImageGeneratorController::PictureSize(int screenWidth, int screenHeight) {
    // The whole screen, sized as every shared picture is.
    const engine::Vec2 screen{static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    const SharePicture::Size size = SharePicture::Fit(screen, screen, screenWidth, screenHeight);
    return {size.width, size.height};
}

void AskFriendImageGeneratorController::ShowNoPictureNotice() {
    if (auto* bridge = CommunicationController::communicationController)
        bridge->ToastMessage(
            XmlParserController::ReturnLocalizedText(InterfaceText::AskFriendPictureFailed, true));
}

void AskFriendImageGeneratorController::GenerateAskFriendImageForShare() {
    AskFriendPart* part = AskFriendPart::askFriendPart;
    // The layer being shown is the mark of a run in progress, so a second press is turned away
    // before it can pause or rearrange anything.
    if (part && part->shown()) {
        spdlog::info("ask a friend: a picture is already being made");
        return;
    }
    QuestionScreenController* screen = QuestionScreenController::FindActiveQuestionScreenController();
    if (!screen) {
        spdlog::warn("ask a friend: no question on screen to take a picture of");
        return;
    }
    // Raised before the routine starts, so that the layer covers the question while its parts are
    // moved.
    if (part) part->Activate(true);
    StartRoutine(TakeAskFriendPicture(screen));
}

// The steps depend on their order: the layout must be changed before the render and restored after
// it, and the clock must stand still for the whole wait.
engine::Routine AskFriendImageGeneratorController::TakeAskFriendPicture(QuestionScreenController* screen) {
    // The clock stays stopped until the dialog closes.
    screen->pauseCounting();
    SetUpForPicture(*screen, true);
    co_await engine::Wait::Seconds(secondsBeforePicture);
    const bool written = RenderAskFriendPicture();
    // Restored before the result is looked at, so that success and failure both leave the question
    // in its normal layout.
    SetUpForPicture(*screen, false);
    // Looked up after the wait and not carried over it, since the layer clears this pointer when
    // it is destroyed.
    AskFriendPart* part = AskFriendPart::askFriendPart;
    if (!written) {
        // The host is never handed an older picture, or none: the question goes on instead.
        spdlog::error("ask a friend: the picture could not be made; nothing to share");
        if (part) part->Activate(false);
        screen->startTimer(true);
        ShowNoPictureNotice();
        co_return;
    }
    if (!part) co_return;
    if (part->ImageGeneratedFromScreenShot)
        part->ImageGeneratedFromScreenShot->picture =
            DownloadImagesController::GetSpriteFromPath(GenerateAskFriendTempImagePath());
    // The dialog is not opened here: AskFriendCreateDialogAnimStateScript does that once this
    // animation has played out.
    part->StartCreateDialogAnimation();
}

// Works as a pair of calls. True hides the help bar, moves the answers to their picture position
// and shows the game label; false reverses all three, with 0 as the answers' normal position.
// Parts that are unset are passed over.
void AskFriendImageGeneratorController::SetUpForPicture(QuestionScreenController& screen,
                                                        bool forPicture) const {
    if (auto* bar = screen.object().GetComponentInChildren<Hint_Skip_AskFriendController>(true))
        bar->Activate(!forPicture);
    if (screen.RectForMovingWhileTakingAskFriendScreen)
        screen.RectForMovingWhileTakingAskFriendScreen->rect().anchoredPosition.y =
            forPicture ? answersPositionForPicture : 0;
    if (screen.GameLabelPart) screen.GameLabelPart->SetActive(forPicture);
}

bool AskFriendImageGeneratorController::RenderAskFriendPicture() {
    // Without a view there is nothing to render, and false sends the routine down its failure
    // path.
    if (!cameraView) {
        spdlog::error("ask a friend: the picture maker sees nothing");
        return false;
    }
    engine::Engine& engine = engine::Engine::Get();
    const auto [width, height] = PictureSize(engine.screenWidth(), engine.screenHeight());
    return SharePicture::Write(*cameraView, width, height, GenerateAskFriendTempImagePath(), "ask a friend");
}
