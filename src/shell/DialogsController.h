#pragma once

#include <array>
#include <map>

#include "platform/engine/Component.h"

class AbstractDialog;
namespace engine {
class Button;
class SceneObject;
}  // namespace engine

// Shows at most one dialog at a time over a shared dimmed background.
class DialogsController : public engine::Component {
public:
    enum class DialogMode {
        NotEnoughLives = 0,
        NoInternetConnection = 1,
        Permission3G = 2,
        DownloadProgress = 3,
        RateDialog = 4,
        AskFriendDialog = 5,
        Quit = 6,
        ResetGameProgress = 7,
        NotificationPrePermission = 8,
        UserWonBonusLives = 9,
        NativeInterstitialAd = 10,
        PackagesExplanationDialog = 11,
        WatchVideoAdDialog = 12,
        AndroidHintTest3inRowDialog = 13,
        AndroidHintTest5inRowDialog = 14,
        AndroidHintTestNotEnoughLives = 15,
    };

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
    static constexpr std::array<DialogMode, 13> hideOrder{
        DialogMode::AndroidHintTestNotEnoughLives, DialogMode::NoInternetConnection, DialogMode::Permission3G,
        DialogMode::DownloadProgress,              DialogMode::RateDialog,           DialogMode::AskFriendDialog,
        DialogMode::Quit,                          DialogMode::ResetGameProgress,    DialogMode::NotificationPrePermission,
        DialogMode::PackagesExplanationDialog,     DialogMode::WatchVideoAdDialog,   DialogMode::AndroidHintTest3inRowDialog,
        DialogMode::AndroidHintTest5inRowDialog};
};
