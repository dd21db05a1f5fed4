#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace engine {
class Button;
}

// The two gifts on the statistics screen's progress bar, one at each milestone, shown until the
// player has opened that many questions; a click explains the milestone bonuses.
class GiftsWrapperController : public engine::Component {
public:
    static GiftsWrapperController* giftsWrapperController;

    engine::Button* firstGift = nullptr;
    engine::Button* secondGift = nullptr;
    // The width of the progress bar the gifts stand on (the statistics screen's maxHatProgressWidth).
    float maxHatProgressWidth = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Places each gift along the bar at its milestone's share of the series.
    void PlaceGifts();
    void SetupGiftsVisibility();

private:
    void GiftClicked(int32_t index);
};
