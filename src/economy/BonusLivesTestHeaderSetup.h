#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Text;
}

// Labels a header's bonus part with the texts of the bonus-lives setup the host chose.
class BonusLivesTestHeaderSetup : public engine::Component {
public:
    engine::Text* free_life_lives_txt = nullptr;
    engine::Text* reward_txt = nullptr;

    void Start() override;
};
