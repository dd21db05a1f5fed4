#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The main menu's statistics strip: a bar of the questions done, a line of what is left to the
// diploma, and the gifts at the milestones.
class StatisticsMainScreenController : public engine::Component {
public:
    static StatisticsMainScreenController* statisticsMainScreenController;

    float maxHatProgressWidth = 767;
    // Leads to the diploma screens; unset: the strip has no such button.
    engine::Button* BottomStatisticsButton = nullptr;
    engine::Text* bottomStatisticsText = nullptr;
    engine::Image* totalProgressFill = nullptr;

    void Awake() override;
    void Start() override;
    // Each time the strip is shown.
    void OnEnable() override;
    void OnDestroy() override;

    void SetBottomText();
    void BottomStatisticsClicked();
};
