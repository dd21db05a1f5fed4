#pragma once

#include "economy/HeartEmitter.h"
#include "platform/engine/Component.h"
#include "platform/media/Picture.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The milestone notice on the question card: a gift, a big heart and its count, which flies as
// hearts into the question header's lives; the last heart to arrive closes the notice.
class BonusSpecificQuestion : public engine::Component {
public:
    engine::Text* rewardText = nullptr;
    engine::Text* owwText = nullptr;
    engine::Text* noOfLives = nullptr;
    engine::PictureHandle gift1Sprite;
    engine::PictureHandle gift2Sprite;
    engine::Image* giftImage = nullptr;
    engine::Image* heartImage = nullptr;
    // Its template builds hearts of type BonusRewards; target, parent, picture and label are
    // filled in when the notice shows.
    HeartEmitter heartEmitter;
    int numOfRewardLives = 0;

    // Fills the notice for the milestone just reached and starts paying it.
    void OnEnable() override;
    void OnDisable() override;
};
