#pragma once

#include "platform/engine/Component.h"
#include "questions/languagesEnum.h"

// What a build of the game offers, set when the app is assembled.
class ProjectSetup : public engine::Component {
public:
    static ProjectSetup* projectSetup;

    // The build offers only its own language and English.
    bool twoLanguageModel = false;
    // The build's own language.
    languagesEnum defaultLanguage = languagesEnum::ENGLISH;

    void Awake() override { projectSetup = this; }
    void OnDestroy() override;
};
