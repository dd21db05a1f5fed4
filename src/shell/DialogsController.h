#pragma once

#include <array>
#include <map>

#include "foundation/ShellModes.h"
#include "platform/engine/Component.h"

class AbstractDialog;
namespace engine {
class Button;
class SceneObject;
}  // namespace engine

// Shows at most one dialog at a time over a shared dimmed background.
class DialogsController : public engine::Component {
public:
    using DialogMode = ::DialogMode;

    static DialogsController* dialogsController;

    // The container with the dimmed background; shown while any dialog mode is open.
    engine::SceneObject* dialogContainer = nullptr;
    // The dimmed background: a click on it does nothing.
    engine::Button* DialogBackgroundBtn = nullptr;
    // The dialog each mode opens; modes without a dialog are absent.
    std::map<DialogMode, AbstractDialog*> dialogs;

    void Awake() override;
    void OnDestroy() override;

    void ActivateDialog(DialogMode dialogMode);
    void DeactivateAllDialogs();
    bool containerShown() const;
    bool IsShown(DialogMode dialogMode) const;

    // The order in which DeactivateAllDialogs hides the dialogs.
    static constexpr std::array<DialogMode, 14> hideOrder{DialogMode::AndroidHintTestNotEnoughLives,
                                                          DialogMode::NoInternetConnection,
                                                          DialogMode::Permission3G,
                                                          DialogMode::DownloadProgress,
                                                          DialogMode::RateDialog,
                                                          DialogMode::AskFriendDialog,
                                                          DialogMode::Quit,
                                                          DialogMode::ResetGameProgress,
                                                          DialogMode::NotificationPrePermission,
                                                          DialogMode::PackagesExplanationDialog,
                                                          DialogMode::WatchVideoAdDialog,
                                                          DialogMode::AndroidHintTest3inRowDialog,
                                                          DialogMode::AndroidHintTest5inRowDialog,
                                                          DialogMode::StoreRecovered};
};
