#pragma once

#include "platform/engine/Component.h"
#include "ui/Hint_Life_Skip_Controller.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

// The bar of help buttons under a question: hint, skip and ask a friend.
class Hint_Skip_AskFriendController : public engine::Component,
                                      public Hint_Life_Skip_Controller::HintNumChangedReceiver {
public:
    // The most recently enabled bar.
    static Hint_Skip_AskFriendController* hint_Skip_AskFrinedController;

    engine::Button* hintBtn = nullptr;
    // Laid over the hint button when no hint can be had.
    engine::Button* hintDisabled = nullptr;
    engine::Image* hintBckgImage = nullptr;
    engine::Text* numOfLeftHints = nullptr;
    // Shown instead of the count when the next hint comes from a video.
    engine::SceneObject* hintIcon = nullptr;
    engine::Button* skipBtn = nullptr;
    engine::Button* askFriendBtn = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Activate(bool activate);
    void HintNumChanged() override;
    void HintBtnClicked();
    static void ApplyHint();
    void SkipBtnClicked();
    void AskFriendBtnClicked();
    void SetHintBtnState();

private:
    void disableHintBtn();
};
