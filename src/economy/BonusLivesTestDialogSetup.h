#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Text;
}

// Labels a dialog's bonus part with the texts of the bonus-lives setup the host chose.
class BonusLivesTestDialogSetup : public engine::Component {
public:
    engine::Text* reward_txt = nullptr;
    engine::Text* collect_free_lives_txt = nullptr;

    void Start() override;
};
