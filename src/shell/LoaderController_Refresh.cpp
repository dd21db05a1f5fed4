// The question-file refresh of every pass through the loader: a download and a timer race,
// and whichever ends first goes on to the main scene.
#include <spdlog/spdlog.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/net/WebRequests.h"
#include "questions/JsonController.h"
#include "questions/Language.h"
#include "shell/LoaderController.h"

namespace Wait = engine::Wait;

namespace {

// The cached file the parse will read is one that can be played.
void KeepPlayableCache() {
    JsonController::ReplaceUnplayableCache(Language::SELECTED_LANGUAGE());
}

}  // namespace

void LoaderController::LoadAppropriateLevel() {
    SetFill(0);
    requestInProgress = true;
    refresher_ = StartRoutine(jsonRefresher());
    timeChecker_ = StartRoutine(CallToJsonrequestTimeChecker());
}

engine::Routine LoaderController::jsonRefresher() {
    // Stopping this routine while it waits aborts the download, so a late answer is never used.
    const std::shared_ptr<engine::WebRequest> request = engine::WebRequests::Current().Get(
        JsonController::ReturnLinkForJson(),
        engine::WebRequestOptions{.maxBytes = JsonController::maxQuestionFileBytes});
    co_await request->Done();

    StopRoutine(timeChecker_);
    requestInProgress = false;
    SetFill(FillAmountForSimulatingProgressOfRequest);
    co_await Wait::Seconds(0.2);

    const engine::WebResponse& response = request->response();
    const bool answered = !response.networkError && response.status >= 200 && response.status < 300;
    if (answered && JsonController::IsQuestionFile(response.body)) {
        JsonController::StoreJsonInMemory(Language::SELECTED_LANGUAGE(), response.body);
    } else {
        if (answered)
            spdlog::warn("the downloaded question file cannot be played; the cached copy stays");
        else
            spdlog::info("question file not refreshed (status {}, network error {})", response.status,
                         response.networkError);
        KeepPlayableCache();
    }
    ContinueToMainScene();
}

engine::Routine LoaderController::CallToJsonrequestTimeChecker() {
    co_await Wait::Seconds(maxTimeForJsonRequest);
    StopRoutine(refresher_);
    requestInProgress = false;
    SetFill(FillAmountForSimulatingProgressOfRequest);
    co_await Wait::Seconds(0.2);
    KeepPlayableCache();
    ContinueToMainScene();
}
