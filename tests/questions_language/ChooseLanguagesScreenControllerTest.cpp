/*
 * Drives the language selection screen through a small scene assembled in code. A test picks a
 * language where it matters, calls Build, activates the screen, and then reads the buttons back or
 * clicks them. Build fills the screen's public fields by hand and points its sound hooks and the
 * scene link at the fixture, so clicks end up in sounds and reloads, which the tests compare.
 * Build has to run before screen is touched, because the pointer stays null until the scene's
 * builder has run. Button indices follow the order of the language list that Build installs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/PlayerPrefsKeys.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/media/Picture.h"
#include "platform/store/Store.h"
#include "questions/ProjectSetup.h"
#include "questions/XmlParserController.h"
#include "questions_language/LanguageTestSupport.h"
#include "shell/ChooseLanguagesScreenController.h"

namespace {

// A minimal main scene: the interface-text controller with its language list, the project setup
// and the language screen with a full layout of five buttons and a short one of three.
class LanguageScreen : public LanguageStateTest {
protected:
    // The defaults describe the ordinary build, so Build({}) gives the full layout; tests of the
    // two-language build name the fields they change.
    struct Setup {
        bool twoLanguageModel = false;
        languagesEnum defaultLanguage = languagesEnum::ENGLISH;
    };

    void Build(Setup setup) {
        // This call registers the builder, which LoadScene below sets going under the same index.
        // The lambda takes setup by copy, so it does not depend on the parameter's lifetime, and
        // it uses the fixture through this.
        game.engine().scenes().SetBuildScene(2, "Main", [this, setup](engine::SceneObject& root) {
            auto& project = root.AddChild("ProjectSetup").AddComponent<ProjectSetup>();
            project.twoLanguageModel = setup.twoLanguageModel;
            project.defaultLanguage = setup.defaultLanguage;
            // Four languages against five full-layout buttons leave the last button without one.
            // POLISH is absent on purpose of the test that asks for a language outside this list.
            root.AddChild("XmlParser")
                .AddComponent<XmlParserController>()
                .languageLocalizedLabelAndFlagMapper = {
                {languagesEnum::ENGLISH, "English", flags[0]},
                {languagesEnum::FRENCH, "Français", flags[1]},
                {languagesEnum::ARABIC, "العربية", flags[2]},
                {languagesEnum::JAPANESE, "日本語", flags[3]},
            };

            auto& screenObject = root.AddChild("ChooseLanguages");
            // The object is switched off before the component is added and its fields are filled,
            // so the screen starts hidden and Activate(true) is what brings it up.
            screenObject.SetActive(false);
            screen = &screenObject.AddComponent<ChooseLanguagesScreenController>();
            screen->dimmedBackground = &screenObject.AddChild("Dim").AddComponent<engine::Button>();
            screen->fullLayout = &screenObject.AddChild("Full");
            screen->shortLayout = &screenObject.AddChild("Short");
            // Both vectors end up with the full layout's entry at index 0 and the short layout's
            // at index 1.
            for (auto* layout : {screen->fullLayout, screen->shortLayout}) {
                screen->closeButtons.push_back(&layout->AddChild("Close").AddComponent<engine::Button>());
                screen->whiteClickBlockers.push_back(
                    &layout->AddChild("White").AddComponent<engine::Button>());
            }
            // The child names matter: NameOf, FlagOf and Marked find the parts of a button by
            // these same strings.
            auto addButtons = [](engine::SceneObject& layout, int count,
                                 std::vector<engine::Button*>& buttons) {
                for (int i = 0; i < count; ++i) {
                    auto& button = layout.AddChild("Lang" + std::to_string(i));
                    button.AddChild("image").AddComponent<engine::Image>();
                    button.AddChild("language_localized_name").AddComponent<engine::Text>();
                    button.AddChild("LangActiveState");
                    buttons.push_back(&button.AddComponent<engine::Button>());
                }
            };
            addButtons(*screen->fullLayout, 5, screen->fullLayoutButtons);
            addButtons(*screen->shortLayout, 3, screen->shortLayoutButtons);
            // The hooks record a word in place of playing a sound, which lets a test check both
            // which sound was asked for and how often.
            screen->playClickSound = [this] { sounds.push_back("click"); };
            screen->playLockedButtonSound = [this] { sounds.push_back("locked"); };
        });
        // The builder has run by the time this returns; the tests use screen directly after Build.
        game.engine().scenes().LoadScene(2);
        // A language switch asks for a scene through this link. Counting the request instead of
        // loading keeps the built scene, and with it the screen pointer, in place after the click.
        ShellLinks::links.activateScene = [this](const std::string&) { ++reloads; };
    }

    // Needs a button made by addButtons, since the child and its Text are dereferenced straight
    // away. The same holds for FlagOf and Marked with their own children.
    static std::string NameOf(engine::Button& button) {
        return button.object().Find("language_localized_name")->GetComponent<engine::Text>()->text;
    }
    static engine::PictureHandle FlagOf(engine::Button& button) {
        return button.object().Find("image")->GetComponent<engine::Image>()->picture;
    }
    static bool Marked(engine::Button& button) {
        // Reads the marker's own flag, so the result does not depend on whether the button or its
        // layout is visible.
        return button.object().Find("LangActiveState")->activeSelf();
    }
    // Takes the parents into account: a button that is active itself still counts as not shown
    // while its layout or the screen is off.
    static bool Shown(engine::Button& button) { return button.object().activeInHierarchy(); }

    GameHarness game;
    // Four separate picture objects, in the order of the language list. Their handles differ
    // although the pictures have the same content, so comparing handles tells which language a
    // button's flag came from.
    std::vector<engine::PictureHandle> flags{
        std::make_shared<engine::Picture>(), std::make_shared<engine::Picture>(),
        std::make_shared<engine::Picture>(), std::make_shared<engine::Picture>()};
    // Points into the loaded scene, which owns the component; Build sets it.
    ChooseLanguagesScreenController* screen = nullptr;
    std::vector<std::string> sounds;
    int reloads = 0;
};

TEST_F(LanguageScreen, FullLayoutShowsOneButtonPerListedLanguage) {
    // FRENCH is the second entry of the list, so the mark is expected on button 1 and on no other.
    Language::StoreSelectedLanguage("FRENCH");
    Build({});
    screen->Activate(true);
    EXPECT_TRUE(screen->object().activeSelf());
    EXPECT_TRUE(screen->fullLayout->activeSelf());
    EXPECT_FALSE(screen->shortLayout->activeSelf());

    struct Expected {
        std::string tag;
        std::string name;
        bool marked;
    };
    const std::vector<Expected> expected{
        {"ENGLISH", "English", false},
        {"FRENCH", "Français", true},
        {"ARABIC", "العربية", false},
        {"JAPANESE", "日本語", false},
    };
    // Button i must show list entry i, so tag, name and flag are all checked against the same
    // index.
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        auto& button = *screen->fullLayoutButtons[i];
        EXPECT_TRUE(Shown(button));
        EXPECT_EQ(button.tag, expected[i].tag);
        EXPECT_EQ(NameOf(button), expected[i].name);
        EXPECT_EQ(FlagOf(button), flags[i]);
        EXPECT_EQ(Marked(button), expected[i].marked);
    }
    EXPECT_FALSE(Shown(*screen->fullLayoutButtons[4])) << "a button with no language is hidden";
}

TEST_F(LanguageScreen, TwoLanguageBuildShowsItsOwnLanguageAndEnglish) {
    // No language is stored here, so the selection falls back to ENGLISH. That is why the JAPANESE
    // button is unmarked and the English ones carry the mark.
    Build({.twoLanguageModel = true, .defaultLanguage = languagesEnum::JAPANESE});
    screen->Activate(true);
    EXPECT_TRUE(screen->shortLayout->activeSelf());
    EXPECT_FALSE(screen->fullLayout->activeSelf());
    auto& buttons = screen->shortLayoutButtons;
    EXPECT_EQ(buttons[0]->tag, "JAPANESE");
    EXPECT_EQ(NameOf(*buttons[0]), "日本語");
    EXPECT_FALSE(Marked(*buttons[0]));
    // The short layout has three buttons: index 0 holds the build's own language, while 1 and 2
    // both offer English.
    for (size_t i = 1; i < buttons.size(); ++i) {
        EXPECT_TRUE(Shown(*buttons[i]));
        EXPECT_EQ(buttons[i]->tag, "ENGLISH");
        EXPECT_EQ(FlagOf(*buttons[i]), flags[0]);
        EXPECT_TRUE(Marked(*buttons[i]));
    }
}

TEST_F(LanguageScreen, TwoLanguageBuildHidesALanguageMissingFromTheList) {
    Build({.twoLanguageModel = true, .defaultLanguage = languagesEnum::POLISH});
    screen->Activate(true);
    auto& buttons = screen->shortLayoutButtons;
    // The missing language hides its own button and nothing moves up: English stays at index 1.
    EXPECT_FALSE(Shown(*buttons[0]));
    EXPECT_TRUE(Shown(*buttons[1]));
    EXPECT_EQ(buttons[1]->tag, "ENGLISH");
}

TEST_F(LanguageScreen, ClickingTheSelectedLanguageOnlyPlaysTheLockedSound) {
    Language::SetInitialLanguage("FRENCH");
    Build({});
    screen->Activate(true);
    // Button 1 is FRENCH, the language already selected.
    screen->fullLayoutButtons[1]->Click();
    // The whole list is compared, so an additional "click" next to "locked" would fail too.
    EXPECT_EQ(sounds, (std::vector<std::string>{"locked"}));
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(Language::SELECTED_LANGUAGE(), "FRENCH");
    EXPECT_TRUE(screen->object().activeSelf());
}

TEST_F(LanguageScreen, ClickingAnotherLanguageSwitchesAndReloads) {
    Language::SetInitialLanguage("FRENCH");
    Build({});
    screen->Activate(true);
    // Button 3 is JAPANESE, which differs from the selected FRENCH.
    screen->fullLayoutButtons[3]->Click();
    EXPECT_EQ(sounds, (std::vector<std::string>{"click"}));
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(Language::SELECTED_LANGUAGE(), "JAPANESE");
    // The line above reads the selection through Language; this one checks that the choice also
    // reached the store.
    EXPECT_EQ(game.engine().store().GetString(PlayerPrefsKeys::CURRENT_LANGUAGE_KEY), "JAPANESE");
}

TEST_F(LanguageScreen, CloseButtonsAndTheBackgroundHideTheScreen) {
    Build({});
    screen->Activate(true);
    for (size_t i = 0; i < screen->closeButtons.size(); ++i) {
        screen->closeButtons[i]->Click();
        EXPECT_FALSE(screen->object().activeSelf()) << "close " << i;
        // Shows the screen again so that the next button has something to close; otherwise its
        // check would pass without the click doing anything.
        screen->Activate(true);
    }
    // One sound for each of the two close buttons. Showing the screen adds none.
    EXPECT_EQ(sounds, (std::vector<std::string>{"click", "click"}));

    // The background closes the screen silently, which the final count of two sounds confirms.
    screen->dimmedBackground->Click();
    EXPECT_FALSE(screen->object().activeSelf());
    screen->Activate(true);
    for (auto* blocker : screen->whiteClickBlockers) blocker->Click();
    EXPECT_TRUE(screen->object().activeSelf()) << "the white blockers swallow clicks";
    EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(LanguageScreen, TheScreenIsBuiltOnceAndWiredOnce) {
    Build({});
    // Showing, hiding and showing again would expose listeners added on each activation: the close
    // button below would then record "click" twice.
    screen->Activate(true);
    screen->Activate(false);
    screen->Activate(true);
    screen->closeButtons[0]->Click();
    EXPECT_EQ(sounds, (std::vector<std::string>{"click"})) << "one listener, not one per showing";
    screen->Activate(true);
    // Button 2 is ARABIC and the selection is the default ENGLISH, so this is a real switch. A
    // doubled language listener would show up as two reloads.
    screen->fullLayoutButtons[2]->Click();
    EXPECT_EQ(reloads, 1);
}

TEST_F(LanguageScreen, PublishesItself) {
    Build({});
    // The screen was never activated in this test, so the static pointer has to be set while its
    // object is still inactive.
    EXPECT_EQ(ChooseLanguagesScreenController::chooseLanguagesScreenController, screen);
    EXPECT_NE(ProjectSetup::projectSetup, nullptr);
}

}  // namespace
