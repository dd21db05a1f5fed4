/*
 * Keeps one parsed document of interface texts in the static xmlHolder and writes its texts into
 * the scene's labels. XmlHolder loads the document on the first request and falls back to English;
 * the lookups then find a text by counting child nodes of the root, and ChangeLanguage copies the
 * results, with their short wordings, into the label groups. Because the document is cached,
 * whoever switches the language must call InvalidateXmlNode before ChangeLanguage, as
 * StepTestLanguage does, or the old texts are shown again.
 */
#include "questions/XmlParserController.h"

#include <spdlog/spdlog.h>

#include <utility>

#include "foundation/DeveloperMode.h"
#include "platform/engine/ArabicIndicDigits.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/files/PackedFiles.h"
#include "platform/media/Picture.h"
#include "platform/media/PictureLoader.h"
#include "questions/Language.h"
#include "questions/LanguageUpperCase.h"
#include "questions/languagesEnum.h"

namespace {

const std::string kInterfaceFolder = "Localization/Interface/";
const std::string kLogoFolder = "ui/logos/";

// The text of every descendant in document order. Walks by parent links, not by recursion, so that
// a deeply nested document cannot exhaust the stack.
void AppendText(const pugi::xml_node& node, std::string& out) {
    // For <t>a<b>c</b>d</t> this appends "acd". Comments and childless elements add nothing and
    // fall through to the step to the next node.
    pugi::xml_node child = node.first_child();
    while (child) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            out += child.value();
        } else if (child.type() == pugi::node_element && child.first_child()) {
            child = child.first_child();
            continue;
        }
        // the next node after this one's subtree, climbing back towards `node`
        while (child != node && !child.next_sibling()) child = child.parent();
        // Back at `node` the whole subtree is done; going on would read its siblings, which are
        // other texts.
        if (child == node) break;
        child = child.next_sibling();
    }
}

// All the text content of a node, markup removed; a comment or text node gives its own value.
std::string InnerText(const pugi::xml_node& node) {
    const auto type = node.type();
    // These nodes have no children, so AppendText would give nothing for them.
    if (type == pugi::node_pcdata || type == pugi::node_cdata || type == pugi::node_comment)
        return node.value();
    std::string text;
    AppendText(node, text);
    return text;
}

// Parses one language's document into `document`; false (logged) when it is missing or broken.
bool Load(pugi::xml_document& document, const std::string& language) {
    const auto text = engine::Engine::Get().packedFiles().LoadTextResource(kInterfaceFolder + language);
    if (!text) return false;
    // parse_comments keeps comments as nodes, so a comment between two texts takes a number of its
    // own; without the flag every later text would move down by one. Whitespace between elements
    // makes no node and isn't counted.
    const auto result =
        document.load_buffer(text->data(), text->size(), pugi::parse_default | pugi::parse_comments);
    if (!result) {
        spdlog::error("Interface texts for {}: {} at offset {}", language, result.description(),
                      result.offset);
        // A failed parse can leave part of the tree behind; clearing it keeps half a document from
        // being served.
        document.reset();
        return false;
    }
    // XmlHolder takes the first node as the root. A comment ahead of the real root would be that
    // node, and having no children it would yield no texts.
    if (document.first_child().type() != pugi::node_element)
        spdlog::warn("Interface texts for {}: the first node is not the root element", language);
    return true;
}

// The selected language's logo, or the English one (logged) when the language has none.
engine::PictureHandle LogoPicture() {
    const engine::PackedFiles& packedFiles = engine::Engine::Get().packedFiles();
    // For the selected language FRENCH the path is "ui/logos/FRENCH.png".
    std::string path = kLogoFolder + Language::SELECTED_LANGUAGE() + ".png";
    if (!packedFiles.Exists(path)) {
        spdlog::warn("No logo for {}; using the English one", Language::SELECTED_LANGUAGE());
        path = kLogoFolder + std::string(languagesEnumName(languagesEnum::ENGLISH)) + ".png";
    }
    return engine::PictureLoader::Load(packedFiles, path);
}

bool IsArabic() {
    return Language::SELECTED_LANGUAGE() == "ARABIC";
}

}  // namespace

XmlParserController* XmlParserController::xmlParserController = nullptr;
std::unique_ptr<pugi::xml_document> XmlParserController::xmlHolder;

namespace {
// The variable exists for its initialiser, which hands InvalidateXmlNode to ProcessState during
// static initialisation.
const bool resetRegistered = engine::ProcessState::AddReset(&XmlParserController::InvalidateXmlNode);
}

pugi::xml_node XmlParserController::XmlHolder() {
    if (xmlHolder) return xmlHolder->first_child();

    // Set before loading, so when both languages fail an empty document stays here: callers get a
    // null node, and no new load is tried until InvalidateXmlNode.
    xmlHolder = std::make_unique<pugi::xml_document>();
    const std::string english(languagesEnumName(languagesEnum::ENGLISH));
    const std::string& selected = Language::SELECTED_LANGUAGE();
    if (!Load(*xmlHolder, selected)) {
        if (selected != english) spdlog::warn("No interface texts for {}; using {}", selected, english);
        // When English itself was selected it has just failed and isn't tried a second time.
        if (selected == english || !Load(*xmlHolder, english))
            spdlog::error("The English interface texts are missing or broken");
    }
    return xmlHolder->first_child();
}

std::string XmlParserController::ReturnLocalizedText(int indexInXml, bool arabicFixAllowed) {
    const bool isArabic = IsArabic();
    pugi::xml_node child;
    // Numbers start at 0: indexInXml 2 takes two steps and ends on the third child. A negative
    // number or one past the end leaves `child` null.
    if (indexInXml >= 0) {
        child = XmlHolder().first_child();
        for (int i = 0; child && i < indexInXml; ++i) child = child.next_sibling();
    }
    if (!child) {
        spdlog::warn("Interface texts for {}: no text number {}", Language::SELECTED_LANGUAGE(), indexInXml);
        return {};
    }
    std::string text = InnerText(child);
    if (isArabic && arabicFixAllowed) text = FixArabic(text);
    return text;
}

std::string XmlParserController::ReturnShorterText(int indexInXml) {
    pugi::xml_node child;
    if (indexInXml >= 0) {
        child = XmlHolder().first_child();
        for (int i = 0; child && i < indexInXml; ++i) child = child.next_sibling();
    }
    // On a null node or a missing attribute pugixml gives an empty string, so a bad number ends
    // here without a log line.
    std::string text = child.attribute("short").value();
    if (IsArabic()) text = FixArabic(text);
    return text;
}

std::string XmlParserController::FixArabic(const std::string& textForFixingWithArabicFix) {
    return engine::ArabicIndicDigits::In(textForFixingWithArabicFix);
}

void XmlParserController::InvalidateXmlNode() {
    // An xml_node is only a handle into the document, so nodes obtained earlier from XmlHolder
    // must not be used after this.
    xmlHolder.reset();
}

void XmlParserController::ChangeLanguage() {
    if (LanguageBtn) {
        // These defaults stand when no mapper entry matches: the label reads "English" and the
        // flag picture stays as it is.
        std::string name = "English";
        engine::PictureHandle flag;
        setLocalizedLanguageNameAndFlag(name, flag);
        if (auto* label = LanguageBtn->Find("button_name_label");
            label && label->GetComponent<engine::Text>())
            label->GetComponent<engine::Text>()->text =
                Language::SELECTED_LANGUAGE() == "ARABIC" ? FixArabic(name) : name;
        else
            spdlog::warn("{}: no text \"button_name_label\"", LanguageBtn->Path());
        if (flag) {
            if (auto* image = LanguageBtn->Find("flag"); image && image->GetComponent<engine::Image>())
                image->GetComponent<engine::Image>()->picture = flag;
            else
                spdlog::warn("{}: no image \"flag\"", LanguageBtn->Path());
        }
    }
    // One picture is loaded for all the logos, and none when there are no logos to fill.
    if (!logos.empty()) {
        const engine::PictureHandle logo = LogoPicture();
        for (engine::Image* image : logos) image->picture = logo;
    }
    const bool isArabic = IsArabic();
    for (const auto& group : TextListForTranslation)
        for (const auto& element : group.UITextArrayArray)
            if (element.UIText) {
                std::string text = ReturnLocalizedText(element.indexInXML, isArabic);
                std::string shorter = ReturnShorterText(element.indexInXML);
                if (element.upperCase) {
                    text = LanguageUpperCase::ToUpper(text, Language::SELECTED_LANGUAGE());
                    shorter = LanguageUpperCase::ToUpper(shorter, Language::SELECTED_LANGUAGE());
                }
                element.UIText->text = std::move(text);
                // Assigned even when empty, so that the short wording of the previous language
                // doesn't stay on the label.
                element.UIText->shorterText = std::move(shorter);
            }
}

void XmlParserController::setLocalizedLanguageNameAndFlag(std::string& LocalizedName,
                                                          engine::PictureHandle& LanguageFlag) const {
    // The loop goes on after a match, so of two entries for the same language the last one wins.
    for (const auto& entry : languageLocalizedLabelAndFlagMapper) {
        if (languagesEnumName(entry.LanguageID) != Language::SELECTED_LANGUAGE()) continue;
        LocalizedName = entry.LocalizedName;
        LanguageFlag = entry.LanguageIcon;
    }
}

void XmlParserController::StepTestLanguage(int step) {
    const int count = static_cast<int>(Language::LANGUAGE_NAMES.size());
    InvalidateXmlNode();
    // Adding count before the second remainder keeps the position from going negative: with 17
    // names, step -1 from 0 gives (-1 + 17) % 17 = 16.
    tempValueForTestingLocalisation = ((tempValueForTestingLocalisation + step) % count + count) % count;
    Language::StoreSelectedLanguage(
        Language::LANGUAGE_NAMES[static_cast<size_t>(tempValueForTestingLocalisation)]);
    ChangeLanguage();
}

void XmlParserController::Awake() {
    xmlParserController = this;
}

void XmlParserController::OnEnable() {
    // A zero keyListener_ means that none is registered, so enabling twice adds no second
    // listener.
    if (DeveloperMode::enabled && keyListener_ == 0) {
        keyListener_ = engine::Engine::Get().input().AddKeyListener([this](const std::string& key) {
            if (key == "Z" || key == "z")
                StepTestLanguage(1);
            else if (key == "X" || key == "x")
                StepTestLanguage(-1);
            else
                return false;
            return true;
        });
    }
    ChangeLanguage();
}

void XmlParserController::OnDisable() {
    // The listener captures `this`, so it has to be removed while the component still exists.
    if (keyListener_ == 0) return;
    engine::Engine::Get().input().RemoveKeyListener(keyListener_);
    keyListener_ = 0;
}

void XmlParserController::OnDestroy() {
    // Another instance may have taken the pointer in its own Awake; it is cleared only if it is
    // still this one.
    if (xmlParserController == this) xmlParserController = nullptr;
}
