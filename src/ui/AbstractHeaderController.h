#pragma once

#include "platform/engine/Component.h"
#include "ui/Hint_Life_Skip_Controller.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// Base of every header: a left and a right button and the lives count, which follows the
// "SetNumberOfLives" notice.
class AbstractHeaderController : public engine::Component,
                                 public Hint_Life_Skip_Controller::SetNumberOfLivesReceiver {
public:
    engine::Button* leftHeaderBtn = nullptr;
    engine::Button* rightHeaderBtn = nullptr;
    engine::Text* livesNumberTxt = nullptr;

    virtual void LeftHeaderBtnClicked() = 0;
    virtual void RightHeaderBtnClicked() = 0;
    virtual void ParrentClass_Start() = 0;
    virtual void HeaderShown() = 0;
    virtual void HeaderHidden() = 0;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Shows or hides the header's object.
    void Show(bool show);
    void SetNumberOfLives() override;
};
