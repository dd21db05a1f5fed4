#pragma once

#include "economy/HeartEmitter.h"
#include "platform/engine/Component.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

// The reward of a spin over the wheel: the big heart with "x" and the lives won. A tap on the dim
// background sends the hearts to the main-menu header; the last one to arrive closes it.
class SpeenRewardScreenController : public engine::Component {
public:
    static SpeenRewardScreenController* speenRewardScreenController;

    engine::Text* rewardLabel = nullptr;
    engine::Button* dimBackgroundBtn = nullptr;
    engine::SceneObject* heartImage = nullptr;
    // The scene sets the template of a flying heart (SpinTheWheel) and its target.
    HeartEmitter heartEmitter;
    int numOfHearts = 0;  // hearts still to send

    void Awake() override;
    void OnDestroy() override;

    void SetupRewardScreen(int rewardHearts);
    void Activate(bool activate);
    void CloseScreen();
    // The tap on the dim background.
    void Collect();
};
