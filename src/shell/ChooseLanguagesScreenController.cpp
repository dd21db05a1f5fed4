/*
 * Fills the language buttons from the interface-text controller's list and passes the player's
 * choice on to Language. The work happens once, on the first showing: BuildScreen attaches the
 * closing listeners, picks the short or the full layout by the project setup, and gives each of
 * its buttons a language or hides it. After that, showing and hiding only switch the object on and
 * off. Sounds come in as callbacks, and a missing one is logged instead of called.
 */
#include "shell/ChooseLanguagesScreenController.h"

#include <spdlog/spdlog.h>

#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "questions/Language.h"
#include "questions/ProjectSetup.h"
#include "questions/XmlParserController.h"
#include "questions/languagesEnum.h"

namespace {

// Hands out a reference in both cases, to the controller's own list or to a static empty one, so
// callers can loop over it without a check.
const std::vector<LanguageLocalizedNameAndIconObject>& LanguageList() {
    static const std::vector<LanguageLocalizedNameAndIconObject> none;
    if (auto* controller = XmlParserController::xmlParserController)
        return controller->languageLocalizedLabelAndFlagMapper;
    spdlog::warn("Language chooser: no interface-text controller, so no languages");
    return none;
}

// Compares by the enum's name and gives null when the list lacks the language. The result points
// into the controller's list, so it must not be kept beyond a change to that list.
const LanguageLocalizedNameAndIconObject* EntryOf(const std::string& language) {
    for (const auto& entry : LanguageList())
        if (languagesEnumName(entry.LanguageID) == language) return &entry;
    return nullptr;
}

}  // namespace

ChooseLanguagesScreenController* ChooseLanguagesScreenController::chooseLanguagesScreenController = nullptr;

void ChooseLanguagesScreenController::Activate(bool activate) {
    // Built before the object is switched on, so a layout is already chosen when the screen
    // appears. Hiding never triggers a build.
    if (activate && !built_) BuildScreen();
    object().SetActive(activate);
}

void ChooseLanguagesScreenController::ExitClicked() {
    PlaySound(playClickSound, "click");
    Activate(false);
}

void ChooseLanguagesScreenController::BuildScreen() {
    // One build per instance: a second pass would add the closing listeners again.
    built_ = true;
    // A click on the background closes without a sound, while the close buttons go through
    // ExitClicked and play one.
    if (dimmedBackground) dimmedBackground->AddListener([this] { Activate(false); });
    for (auto* close : closeButtons) close->AddListener([this] { ExitClicked(); });
    for (auto* blocker : whiteClickBlockers) blocker->AddListener([] {});

    // Both are hidden first, so whichever layout the scene left on, only the chosen one ends up
    // showing.
    if (fullLayout) fullLayout->SetActive(false);
    if (shortLayout) shortLayout->SetActive(false);

    const auto* setup = ProjectSetup::projectSetup;
    if (!setup) spdlog::warn("Language chooser: no project setup; showing every language");
    engine::SceneObject* layout = nullptr;
    if (setup && setup->twoLanguageModel) {
        layout = shortLayout;
        // Button 0 stands for the project's default language and any later one for English.
        for (size_t i = 0; i < shortLayoutButtons.size(); ++i) {
            const std::string language(
                languagesEnumName(i == 0 ? setup->defaultLanguage : languagesEnum::ENGLISH));
            if (const auto* entry = EntryOf(language))
                SetUpButton(*shortLayoutButtons[i], *entry);
            else
                shortLayoutButtons[i]->object().SetActive(false);
        }
    } else {
        // Also taken when there is no project setup. Button i gets entry i of the list: with 10
        // buttons and 8 languages, buttons 8 and 9 are logged and hidden.
        layout = fullLayout;
        const auto& list = LanguageList();
        for (size_t i = 0; i < fullLayoutButtons.size(); ++i) {
            if (i < list.size()) {
                SetUpButton(*fullLayoutButtons[i], list[i]);
            } else {
                spdlog::warn("Language chooser: button {} has no language", i);
                fullLayoutButtons[i]->object().SetActive(false);
            }
        }
    }
    if (layout)
        layout->SetActive(true);
    else
        spdlog::error("Language chooser: the layout to show is not wired");
}

void ChooseLanguagesScreenController::SetUpButton(engine::Button& button,
                                                  const LanguageLocalizedNameAndIconObject& entry) {
    const std::string language(languagesEnumName(entry.LanguageID));
    auto& object = button.object();
    if (auto* image = object.Find("image"); image && image->GetComponent<engine::Image>())
        image->GetComponent<engine::Image>()->picture = entry.LanguageIcon;
    if (auto* label = object.Find("language_localized_name"); label && label->GetComponent<engine::Text>())
        label->GetComponent<engine::Text>()->text =
            language == "ARABIC" ? XmlParserController::FixArabic(entry.LocalizedName) : entry.LocalizedName;
    button.tag = language;

    const bool selected = language == Language::SELECTED_LANGUAGE();
    if (auto* mark = object.Find("LangActiveState")) mark->SetActive(selected);
    // Leaves the button with a single listener: the selected language only plays the locked sound,
    // another one switches. The name is captured by copy because the local string is gone when the
    // click comes.
    button.RemoveAllListeners();
    if (selected)
        button.AddListener([this] { PlaySound(playLockedButtonSound, "locked button"); });
    else
        button.AddListener([this, language] { LanguageClicked(language); });
}

void ChooseLanguagesScreenController::LanguageClicked(const std::string& language) {
    PlaySound(playClickSound, "click");
    Language::SetNewLanguage(language);
}

void ChooseLanguagesScreenController::PlaySound(const std::function<void()>& sound, const char* name) {
    if (sound)
        sound();
    else
        spdlog::warn("Language chooser: no link to the {} sound", name);
}

void ChooseLanguagesScreenController::OnDestroy() {
    // Cleared only by the registered instance, so destroying an older one does not unregister its
    // successor.
    if (chooseLanguagesScreenController == this) chooseLanguagesScreenController = nullptr;
}
