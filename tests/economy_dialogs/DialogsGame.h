#pragma once

#include <optional>
#include <string>

#include "platform/engine/ProcessState.h"
#include "shell/DialogsController.h"
#include "support/PlayedGame.h"

// The real game at its main menu, with a host that answers video checks as the test says and
// records the videos asked for; the test sends how each video ends.
class DialogsGame {
public:
    explicit DialogsGame(PlayedGame::Options options = {}) : played(std::move(options)) {
        engine::ProcessState::ResetAll();
        played.host.OnCall("CheckVideoAds", [this](ScriptedHost& h, const engine::HostArgs&) {
            h.Send("VideoAdsChecked", videoReady ? "true" : "false");
            return std::optional<engine::HostValue>{};
        });
        played.Start();
        played.ReachMainMenu();
        played.host.ClearCalls();
    }

    void Open(DialogMode mode) {
        DialogsController::dialogsController->ActivateDialog(mode);
        played.game.Advance(0.6);
    }
    bool IsShown(DialogMode mode) const { return DialogsController::dialogsController->IsShown(mode); }
    bool AnyDialogShown() const { return DialogsController::dialogsController->containerShown(); }
    // The first argument of every call of a host method, in order.
    std::vector<std::string> FirstArgs(const std::string& method) const {
        std::vector<std::string> texts;
        for (const auto& call : played.host.CallsTo(method))
            texts.push_back(std::get<std::string>(call.args.at(0)));
        return texts;
    }
    void VideoEnds(bool watched) {
        played.host.Send("VideoAdFinished", watched ? "true" : "false");
        played.game.Frame();
    }

    PlayedGame played;
    bool videoReady = true;
};
