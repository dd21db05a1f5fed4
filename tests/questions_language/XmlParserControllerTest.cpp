/*
 * Tests how interface texts are read from a per-language XML document by node index, and how they
 * reach the labels of a scene. XmlTexts writes three small documents into a temporary packed root
 * and reads them through the static calls of XmlParserController, with Language deciding which one
 * is loaded. XmlController adds a scene whose controller fills its labels once its object is
 * activated, so Build must come before Enable. The loaded document is process-wide: after a first
 * read, StoreSelectedLanguage alone changes nothing until InvalidateXmlNode is called, while
 * SetNewLanguage makes the next read load afresh.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/media/Picture.h"
#include "platform/store/Store.h"
#include "questions/Language.h"
#include "questions/XmlParserController.h"
#include "questions_language/LanguageTestSupport.h"

namespace {

// Documents of our own: comments, nested markup, text straight under the root, entities.
const char* kEnglish =
    "<resources>"
    "<string>Zero</string>"
    "<!-- one -->"
    "<string>Two <b>bold</b> and <i>it<u>al</u>ic</i></string>"
    "loose text"
    "<string><![CDATA[<raw> & cdata]]></string>"
    "<string>Tom &amp; Jerry &lt;3</string>"
    "<string/>"
    "<string>\n   spaced   \n</string>"
    "</resources>";
// Only indices 0 and 1 exist here, fewer than in English, so a higher index tells whether a read
// stays within the French document.
const char* kFrench = "<r><s>Zéro</s><s>Un</s></r>";
// The first text mixes letters with Western digits, which the Arabic fix changes; the second
// carries vowel marks, which it must leave alone.
const char* kArabic = "<r><s>السؤال 12</s><s>مَرْحَبًا</s></r>";

class XmlTexts : public LanguageStateTest {
protected:
    // The documents are written after the game has been built on the folder, which works because a
    // document is read when a text is asked for. A test may therefore overwrite a file in its
    // body, as long as it does so before the first read or invalidates afterwards.
    XmlTexts() {
        WritePacked(packed.path(), "Localization/Interface/ENGLISH.xml", kEnglish);
        WritePacked(packed.path(), "Localization/Interface/FRENCH.xml", kFrench);
        WritePacked(packed.path(), "Localization/Interface/ARABIC.xml", kArabic);
    }
    // Must stay declared before the game: members are built in order, and the game's options take
    // this folder's path. Destruction runs the other way, so the folder outlives the game.
    TempFolder packed;
    GameHarness game{GameHarness::Options{.packedRoot = packed.path().string()}};
};

TEST_F(XmlTexts, ChildNodesCountInDocumentOrderCommentsIncluded) {
    struct Case {
        int index;
        std::string text;
    };
    // Every child of the root takes an index, not just elements: the comment is 1 and the loose
    // text is 3. Element 2 joins the text of its nested markup, so "it", "al" and "ic" read as
    // "italic". The empty element still holds place 6, and the white space of 7 is kept untrimmed.
    const std::vector<Case> cases{
        {0, "Zero"},
        {1, " one "},
        {2, "Two bold and italic"},
        {3, "loose text"},
        {4, "<raw> & cdata"},
        {5, "Tom & Jerry <3"},
        {6, ""},
        {7, "\n   spaced   \n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XmlParserController::ReturnLocalizedText(c.index, true), c.text) << c.index;
}

TEST_F(XmlTexts, IndicesOutsideTheDocumentReadAsEmpty) {
    // The English document has eight nodes, 0 to 7, so 8 is the first index past the end; -1
    // covers the other side.
    for (int index : {8, 9, 119, 100000, -1})
        EXPECT_EQ(XmlParserController::ReturnLocalizedText(index, true), "") << index;
    EXPECT_EQ(XmlParserController::ReturnLocalizedText(0, true), "Zero")
        << "a miss does not spoil the document";
}

TEST_F(XmlTexts, TheSelectedLanguagesDocumentIsRead) {
    Language::StoreSelectedLanguage("FRENCH");
    EXPECT_EQ(XmlParserController::ReturnLocalizedText(0, true), "Zéro");
    // English has "Two bold and italic" at index 2, so an empty result shows that a text absent
    // from the French document is not borrowed from the English one. The fallback works on whole
    // documents.
    EXPECT_EQ(XmlParserController::ReturnLocalizedText(2, true), "");
}

TEST_F(XmlTexts, ALanguageWithoutADocumentFallsBackToEnglish) {
    for (const std::string language : {"POLISH", "KLINGON", ""}) {
        SCOPED_TRACE(language);
        // Without this the second and third rounds would read the English document left loaded by
        // the first, and pass without trying their own language.
        XmlParserController::InvalidateXmlNode();
        Language::StoreSelectedLanguage(language);
        EXPECT_EQ(XmlParserController::ReturnLocalizedText(0, true), "Zero");
        // Only the English document reaches index 5, so this tells its texts from those of the
        // other two.
        EXPECT_EQ(XmlParserController::ReturnLocalizedText(5, true), "Tom & Jerry <3");
    }
}

TEST_F(XmlTexts, ArabicIsFixedOnlyWhenAllowed) {
    Language::StoreSelectedLanguage("ARABIC");
    // With the flag false the text comes back as written. With true the digits 12 become
    // Arabic-Indic ones in the same order, and the letters stay the same code points.
    EXPECT_EQ(XmlParserController::ReturnLocalizedText(0, false), "السؤال 12");
    EXPECT_EQ(XmlParserController::ReturnLocalizedText(0, true), "السؤال ١٢");
    EXPECT_EQ(XmlParserController::ReturnLocalizedText(1, true), "مَرْحَبًا")
        << "marks are the shaper's to place";
}

// A text may carry a shorter wording of itself for narrow labels; the group labels take both.
TEST_F(XmlTexts, AShorterWordingIsReadFromItsAttribute) {
    // Replaces the documents of the constructor before anything has been read, so the first
    // request already sees the new ones.
    WritePacked(packed.path(), "Localization/Interface/FRENCH.xml",
                "<r><s short=\"APPEL À UN AMI\">DEMANDER À UN AMI</s><s>JOUER</s></r>");
    WritePacked(packed.path(), "Localization/Interface/ARABIC.xml",
                "<r><s short=\"كل 2\">كل السؤال 12</s></r>");
    Language::StoreSelectedLanguage("FRENCH");
    EXPECT_EQ(XmlParserController::ReturnLocalizedText(0, true), "DEMANDER À UN AMI");
    EXPECT_EQ(XmlParserController::ReturnShorterText(0), "APPEL À UN AMI");
    EXPECT_EQ(XmlParserController::ReturnShorterText(1), "") << "none written";
    EXPECT_EQ(XmlParserController::ReturnShorterText(7), "") << "beyond the document";
    // The French document is loaded by now, and storing another language does not drop it.
    XmlParserController::InvalidateXmlNode();
    Language::StoreSelectedLanguage("ARABIC");
    EXPECT_EQ(XmlParserController::ReturnShorterText(0), "كل ٢") << "fixed as its text is";
}

// The flag is true and the text is Arabic, yet its digits stay 12: the selected language decides
// about the fix, not the letters found in the text.
TEST_F(XmlTexts, OtherLanguagesAreNeverShaped) {
    WritePacked(packed.path(), "Localization/Interface/FRENCH.xml", "<r><s>عربي 12</s></r>");
    Language::StoreSelectedLanguage("FRENCH");
    EXPECT_EQ(XmlParserController::ReturnLocalizedText(0, true), "عربي 12");
}

TEST_F(XmlTexts, TheDocumentStaysLoadedUntilInvalidated) {
    EXPECT_EQ(XmlParserController::ReturnLocalizedText(0, true), "Zero");
    Language::StoreSelectedLanguage("FRENCH");
    EXPECT_EQ(XmlParserController::ReturnLocalizedText(0, true), "Zero")
        << "the old document until invalidated";
    XmlParserController::InvalidateXmlNode();
    EXPECT_EQ(XmlParserController::ReturnLocalizedText(0, true), "Zéro");
}

// Unlike the test above, no InvalidateXmlNode is needed, as SetNewLanguage sees to the reload.
// Index 1 would read " one " if the English document were still in place.
TEST_F(XmlTexts, ALanguageChangeMakesTheNextRequestLoadTheNewDocument) {
    EXPECT_EQ(XmlParserController::ReturnLocalizedText(0, true), "Zero");
    Language::SetNewLanguage("FRENCH");
    EXPECT_EQ(XmlParserController::ReturnLocalizedText(1, true), "Un");
}

TEST_F(XmlTexts, ABrokenDocumentFallsBackToEnglish) {
    // The second element and the root are never closed. The whole document is refused, so even
    // index 0, which stands complete before the break, comes from English; index 1 gives the
    // English comment rather than "Un".
    WritePacked(packed.path(), "Localization/Interface/FRENCH.xml", "<r><s>Un</s><s>sans fin");
    Language::StoreSelectedLanguage("FRENCH");
    EXPECT_EQ(XmlParserController::ReturnLocalizedText(0, true), "Zero");
    EXPECT_EQ(XmlParserController::ReturnLocalizedText(1, true), " one ");
}

TEST_F(XmlTexts, WithoutAnyDocumentEveryTextIsEmpty) {
    // Takes the English document away too, so the fallback has nothing to load. Both a translated
    // language and English itself must then give empty texts rather than fail.
    std::filesystem::remove_all(packed.path() / "Localization");
    Language::StoreSelectedLanguage("FRENCH");
    EXPECT_EQ(XmlParserController::ReturnLocalizedText(0, true), "");
    Language::StoreSelectedLanguage("ENGLISH");
    EXPECT_EQ(XmlParserController::ReturnLocalizedText(0, true), "");
}

// A main scene with the interface-text controller, a language button and two label groups.
class XmlController : public XmlTexts {
protected:
    // Registers the scene and loads it at once, so the pointers below are set when this returns.
    // They point into the scene, which owns the objects. The controller is still inactive then,
    // leaving a test free to change it before Enable.
    void Build(const std::vector<LanguageLocalizedNameAndIconObject>& mapper,
               bool withLanguageButton = true) {
        // The mapper and the button choice are captured by value so that the registered builder
        // does not refer to Build's arguments; the members are reached through the fixture.
        game.engine().scenes().SetBuildScene(
            2, "Main", [&, mapper, withLanguageButton](engine::SceneObject& root) {
                auto& button = root.AddChild("LanguageBtn");
                label = &button.AddChild("button_name_label").AddComponent<engine::Text>();
                flag = &button.AddChild("flag").AddComponent<engine::Image>();
                flag->picture = originalFlag;
                first = &root.AddChild("First").AddComponent<engine::Text>();
                second = &root.AddChild("Second").AddComponent<engine::Text>();
                auto& controllerObject = root.AddChild("XmlParser");
                // Switched off before the component is added, so that enabling cannot run while
                // the mapper, the button and the groups are still unset. Enable later triggers it
                // with everything in place.
                controllerObject.SetActive(false);
                controller = &controllerObject.AddComponent<XmlParserController>();
                controller->languageLocalizedLabelAndFlagMapper = mapper;
                controller->LanguageBtn = withLanguageButton ? &button : nullptr;
                // The null label at index 1 makes every Enable pass over an entry without a label,
                // and the second group must still be filled after it.
                controller->TextListForTranslation = {
                    UITextGroupLocalization{{{0, first}, {1, nullptr}}},
                    UITextGroupLocalization{{{5, second}}},
                };
            });
        game.engine().scenes().LoadScene(2);
    }
    void Enable() { controller->object().SetActive(true); }
    // The key takes effect within the frame run here, so callers can check its result straight
    // away.
    void PressKey(const std::string& key) {
        game.engine().input().Key(key);
        game.Frame();
    }

    engine::PictureHandle originalFlag = std::make_shared<engine::Picture>();
    engine::PictureHandle frenchFlag = std::make_shared<engine::Picture>();
    engine::PictureHandle otherFrenchFlag = std::make_shared<engine::Picture>();
    engine::Text* label = nullptr;
    engine::Image* flag = nullptr;
    engine::Text* first = nullptr;
    engine::Text* second = nullptr;
    XmlParserController* controller = nullptr;
};

// The controller's object is never activated here, so publishing must not depend on Enable.
TEST_F(XmlController, PublishesItselfWhenItsSceneIsBuilt) {
    Build({});
    EXPECT_EQ(XmlParserController::xmlParserController, controller);
}

TEST_F(XmlController, EnablingFillsTheLabelGroupsAndTheLanguageButton) {
    Language::StoreSelectedLanguage("FRENCH");
    Build({{languagesEnum::ENGLISH, "English", nullptr}, {languagesEnum::FRENCH, "Français", frenchFlag}});
    Enable();
    EXPECT_EQ(first->text, "Zéro");
    EXPECT_EQ(second->text, "") << "index 5 is beyond the French document";
    EXPECT_EQ(label->text, "Français");
    EXPECT_EQ(flag->picture, frenchFlag);
}

// French is selected but only German has an entry. The name falls back to "English" rather than to
// the selected language, and the picture is not touched.
TEST_F(XmlController, WithoutAnEntryTheButtonReadsEnglishAndKeepsItsFlag) {
    Language::StoreSelectedLanguage("FRENCH");
    Build({{languagesEnum::GERMAN, "Deutsch", frenchFlag}});
    Enable();
    EXPECT_EQ(label->text, "English");
    EXPECT_EQ(flag->picture, originalFlag);
}

TEST_F(XmlController, TheLastMatchingEntryWinsAndAnEmptyFlagKeepsThePicture) {
    Language::StoreSelectedLanguage("FRENCH");
    Build({{languagesEnum::FRENCH, "Français", frenchFlag}, {languagesEnum::FRENCH, "French", nullptr}});
    std::string name = "before";
    // Starts with a picture of its own to show that the call overwrites it with the null of the
    // last entry, instead of leaving the caller's value or the flag of the first match.
    engine::PictureHandle picture = otherFrenchFlag;
    controller->setLocalizedLanguageNameAndFlag(name, picture);
    EXPECT_EQ(name, "French");
    EXPECT_EQ(picture, nullptr);

    Enable();
    EXPECT_EQ(label->text, "French");
    // The null picture is not passed on to the image, which would lose its flag; it keeps the one
    // set in Build.
    EXPECT_EQ(flag->picture, originalFlag);
}

TEST_F(XmlController, ArabicLabelsAreFixed) {
    Language::StoreSelectedLanguage("ARABIC");
    Build({});
    Enable();
    EXPECT_EQ(first->text, "السؤال ١٢");
}

TEST_F(XmlController, WithoutAMainMenuOnlyTheGroupsAreFilled) {
    // The entry matches the selected language, so a changed label or flag could only come from the
    // button being filled although LanguageBtn is null.
    Build({{languagesEnum::ENGLISH, "English!", frenchFlag}}, false);
    Enable();
    EXPECT_EQ(first->text, "Zero");
    EXPECT_EQ(label->text, "");
    EXPECT_EQ(flag->picture, originalFlag);
}

TEST_F(XmlController, TestKeysDoNothingOutsideDeveloperMode) {
    Build({});
    Enable();
    PressKey("Z");
    PressKey("X");
    EXPECT_EQ(Language::SELECTED_LANGUAGE(), "ENGLISH");
    // Nothing may be written to the store either, as a stored language would outlast the key
    // press.
    EXPECT_FALSE(game.engine().store().HasKey(PlayerPrefsKeys::CURRENT_LANGUAGE_KEY));
    EXPECT_EQ(controller->tempValueForTestingLocalisation, 0);
}

TEST_F(XmlController, TestKeysStepThroughTheLanguageNamesWrappingBothWays) {
    DeveloperMode::enabled = true;
    Build({});
    Enable();
    struct Step {
        std::string key;
        int position;
        std::string language;
    };
    // Z steps forward and X back through thirteen names, 0 to 12. From 0, X wraps to 12, and from
    // 12, Z wraps to 0. The last step shows that a lower-case z counts as well. Each step starts
    // from the position the previous one left, so the order matters.
    const std::vector<Step> steps{
        {"Z", 1, "FRENCH"},    {"X", 0, "ENGLISH"}, {"X", 12, "JAPANESE"}, {"X", 11, "KOREAN"},
        {"Z", 12, "JAPANESE"}, {"Z", 0, "ENGLISH"}, {"z", 1, "FRENCH"},
    };
    for (const auto& step : steps) {
        PressKey(step.key);
        EXPECT_EQ(controller->tempValueForTestingLocalisation, step.position) << step.key;
        EXPECT_EQ(Language::SELECTED_LANGUAGE(), step.language);
        EXPECT_EQ(game.engine().store().GetString(PlayerPrefsKeys::CURRENT_LANGUAGE_KEY), step.language);
        // No unsaved change is left after a step: the new language is written out at once, not at
        // some later save.
        EXPECT_EQ(game.engine().store().DirtyCount(), 0u);
    }
    // The last step ended on French, so the label filled in English by Enable must have been
    // filled again by the key.
    EXPECT_EQ(first->text, "Zéro") << "the labels follow at once";
}

TEST_F(XmlController, OtherKeysPassThroughInDeveloperMode) {
    DeveloperMode::enabled = true;
    Build({});
    Enable();
    int heard = 0;
    // The comma expression counts the key and then returns false. A count of 1 shows that the
    // controller let the key through.
    game.engine().input().AddKeyListener([&](const std::string&) { return ++heard, false; });
    PressKey("A");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(Language::SELECTED_LANGUAGE(), "ENGLISH");
}

// Enabled first and then switched off, so this covers a controller that has already been
// listening, not one that never started.
TEST_F(XmlController, ADisabledControllerIgnoresTheTestKeys) {
    DeveloperMode::enabled = true;
    Build({});
    Enable();
    controller->object().SetActive(false);
    PressKey("Z");
    EXPECT_EQ(Language::SELECTED_LANGUAGE(), "ENGLISH");
}

}  // namespace
