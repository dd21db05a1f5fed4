#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine
struct LanguageLocalizedNameAndIconObject;

// The language chooser: one button per language, the selected one marked; a click on another
// language switches to it. Built the first time it is shown.
class ChooseLanguagesScreenController : public engine::Component {
public:
    static ChooseLanguagesScreenController* chooseLanguagesScreenController;

    // Wired by the scene.
    engine::Button* dimmedBackground = nullptr;
    std::vector<engine::Button*> closeButtons;        // one per layout
    std::vector<engine::Button*> whiteClickBlockers;  // one per layout
    engine::SceneObject* fullLayout = nullptr;
    std::vector<engine::Button*> fullLayoutButtons;
    engine::SceneObject* shortLayout = nullptr;  // the two-language build's
    std::vector<engine::Button*> shortLayoutButtons;

    // SoundsController.PlaySound with STANDARD_BTN_CLICK and LOCKED_BUTTON_CLICK.
    std::function<void()> playClickSound;
    std::function<void()> playLockedButtonSound;

    void Activate(bool activate);
    void ExitClicked();

    void Awake() override { chooseLanguagesScreenController = this; }
    void OnDestroy() override;

private:
    void BuildScreen();
    // Shows a button as standing for a language: its flag, its own name and its name as the tag.
    void SetUpButton(engine::Button& button, const LanguageLocalizedNameAndIconObject& entry);
    void LanguageClicked(const std::string& language);
    void PlaySound(const std::function<void()>& sound, const char* name);

    bool built_ = false;
};
