#pragma once

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/engine/Component.h"
#include "questions/LanguageLocalizedNameAndIconObject.h"
#include "questions/UITextGroupLocalization.h"

namespace engine {
class SceneObject;
}

// The interface texts of the selected language: text number i is the inner text of the i-th
// child node of the root of "Localization/Interface/<language>". Fills the label groups and
// the main menu's language button whenever it is enabled.
class XmlParserController : public engine::Component {
public:
    static XmlParserController* xmlParserController;

    // Set in the scene.
    std::vector<LanguageLocalizedNameAndIconObject> languageLocalizedLabelAndFlagMapper;
    std::vector<UITextGroupLocalization> TextListForTranslation;
    // The main menu's language button; none when the scene has no main menu.
    engine::SceneObject* LanguageBtn = nullptr;

    // Position in Language::LANGUAGE_NAMES for the developer test keys.
    int tempValueForTestingLocalisation = 0;

    // The root node of the selected language's document, loaded on first need.
    static pugi::xml_node XmlHolder();
    // Interface text number indexInXml (one of the InterfaceText names); the empty text (logged) when
    // the document has no such child.
    static std::string ReturnLocalizedText(int indexInXml, bool arabicFixAllowed);
    // The shorter wording of the same text (its "short" attribute), for a label too narrow for the
    // whole one; empty when the document has none.
    static std::string ReturnShorterText(int indexInXml);
    // Arabic text as the renderer wants it: in reading order (it orders and shapes each paragraph
    // itself), the digits of its numbers Arabic-Indic, those of Latin names and formulas kept.
    static std::string FixArabic(const std::string& textForFixingWithArabicFix);
    // Drops the loaded document so that the next request loads the then selected language.
    static void InvalidateXmlNode();

    // Refreshes the language button and every label group.
    void ChangeLanguage();
    // The selected language's entry of the mapper; the outputs keep their values when none matches.
    void setLocalizedLanguageNameAndFlag(std::string& LocalizedName,
                                         engine::PictureHandle& LanguageFlag) const;
    // The developer test keys: the next (step 1) or previous (step -1) entry of LANGUAGE_NAMES.
    void StepTestLanguage(int step);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static std::unique_ptr<pugi::xml_document> xmlHolder;
    int keyListener_ = 0;
};
