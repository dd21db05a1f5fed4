// The question-file refresh of every pass through the loader: a download and a timer race,
// and whichever ends first goes on to the main scene.
#include <spdlog/spdlog.h>

#include <optional>

#include "platform/engine/Engine.h"
#include "platform/net/WebRequests.h"
#include "questions/JsonController.h"
#include "questions/Language.h"
#include "shell/LoaderController.h"

namespace Wait = engine::Wait;

void LoaderController::LoadAppropriateLevel() {
    SetFill(0);
    requestInProgress = true;
    refresher_ = StartRoutine(jsonRefresher());
    timeChecker_ = StartRoutine(CallToJsonrequestTimeChecker());
}

engine::Routine LoaderController::jsonRefresher() {
    // Shared with the request, which may answer after this routine was stopped.
    auto answer = std::make_shared<std::optional<engine::WebResponse>>();
    engine::WebRequests::Current().Get(JsonController::ReturnLinkForJson(),
                                       [answer](const engine::WebResponse& response) { *answer = response; },
                                       {.maxBytes = JsonController::maxQuestionFileBytes});
    // The wait sees the answer through a plain pointer: this frame keeps it alive.
    const std::optional<engine::WebResponse>* received = answer.get();
    co_await Wait::Until([received] { return received->has_value(); });

    StopRoutine(timeChecker_);
    requestInProgress = false;
    SetFill(FillAmountForSimulatingProgressOfRequest);
    co_await Wait::Seconds(0.2);

    const engine::WebResponse& response = **answer;
    if (!response.networkError && response.status >= 200 && response.status < 300) {
        if (JsonController::IsQuestionFile(response.body))
            JsonController::StoreJsonInMemory(Language::SELECTED_LANGUAGE(), response.body);
        else
            spdlog::warn("the downloaded question file is not one; the cached copy stays");
    } else {
        spdlog::info("question file not refreshed (status {}, network error {})", response.status, response.networkError);
    }
    ContinueToMainScene();
}

engine::Routine LoaderController::CallToJsonrequestTimeChecker() {
    co_await Wait::Seconds(maxTimeForJsonRequest);
    StopRoutine(refresher_);
    requestInProgress = false;
    SetFill(FillAmountForSimulatingProgressOfRequest);
    co_await Wait::Seconds(0.2);
    ContinueToMainScene();
}
