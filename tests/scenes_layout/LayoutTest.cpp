/*
 * Checks the built scenes of a French game by reading the scene tree. The fixture brings a game to
 * its main menu, and each layout test then looks objects up by name and measures their world
 * rectangles, reads their texts or compares the pixels of their pictures. Rectangles grow to the
 * right and downwards, so an object ends at x plus width and y plus height. The logo test also
 * switches the language of the running game and inspects the same objects after each switch.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/InterfaceText.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/files/PackedFiles.h"
#include "platform/media/Picture.h"
#include "questions/Language.h"
#include "questions/LanguageLocalizedNameAndIconObject.h"
#include "questions/XmlParserController.h"
#include "questions/languagesEnum.h"
#include "scenes/Theme.h"
#include "support/PlayedGame.h"
#include "support/RectChecks.h"

namespace {

using engine::Rect;
using engine::SceneObject;

// Every object below `root` (itself included), depth first.
void Walk(SceneObject& root, const std::function<void(SceneObject&)>& visit) {
    // The parent comes before its children, so a search built on this walk meets the earliest
    // object in depth-first order, which need not be the shallowest one.
    visit(root);
    for (const auto& child : root.children()) Walk(*child, visit);
}

// Returns the first object of that name in Walk's order, or null. Walk cannot be stopped early, so
// the test of found keeps a later namesake from replacing the first match.
SceneObject* Named(SceneObject& root, const std::string& name) {
    SceneObject* found = nullptr;
    Walk(root, [&](SceneObject& o) {
        if (!found && o.name() == name) found = &o;
    });
    return found;
}

// The French game at its main menu, its scenes built with every screen and dialog.
class Layout : public ::testing::Test {
protected:
    Layout() : played(PlayedGame::Options{.hostLanguage = "FRENCH"}) {
        played.Start();
        played.ReachMainMenu();
    }
    std::vector<SceneObject*> Roots() { return played.game.engine().scenes().Roots(); }
    // Takes a bare name at any depth, whereas SceneObject::Find is given paths such as Card/Logo.
    // If two roots hold the name, the earlier root wins.
    SceneObject* Find(const std::string& name) {
        for (SceneObject* root : Roots())
            if (SceneObject* found = Named(*root, name)) return found;
        return nullptr;
    }

    PlayedGame played;
};

// A title is centred on its card: it must keep a spacing from a close button in the corner.
TEST_F(Layout, TitlesKeepClearOfTheirCloseButtons) {
    struct Pair {
        SceneObject* title;
        SceneObject* close;
    };
    std::vector<Pair> pairs;
    SceneObject* dialogs = Find("Dialogs");
    ASSERT_NE(dialogs, nullptr);
    for (const auto& dialog : dialogs->children())
        if (SceneObject* title = Named(*dialog, "Title"))
            if (SceneObject* close = Named(*dialog, "ExitBtn")) pairs.push_back({title, close});
    for (const char* funFact : {"from_question_with_image", "from_question_no_image"}) {
        SceneObject* child = Find(funFact);
        ASSERT_NE(child, nullptr) << funFact;
        // Named may return null here; the measuring loop asserts both pointers before it uses
        // them.
        pairs.push_back({Named(*child, "TitleText"), Named(*child, "CloseBtn")});
    }
    // The fun fact panels add two pairs, so at least four dialogs must have supplied one. Dialogs
    // without a Title or an ExitBtn are skipped above, and this floor keeps a renaming from
    // emptying the list unnoticed.
    ASSERT_GE(pairs.size(), 6u);
    for (const Pair& p : pairs) {
        ASSERT_TRUE(p.title && p.close);
        const Rect title = p.title->WorldRect(), close = p.close->WorldRect();
        // Being apart in one direction is enough. A title at x 100 that is 300 wide needs its
        // close button at 400 plus the spacing, or further right.
        const bool apartSideways = title.x + title.width + Theme::spacing <= close.x;
        // Touching edges count as apart here, with no spacing asked for.
        const bool apartUpAndDown = title.y >= close.y + close.height || title.y + title.height <= close.y;
        EXPECT_TRUE(apartSideways || apartUpAndDown)
            << p.title->parent()->name() << ": title ends at " << title.x + title.width
            << ", close starts at " << close.x;
    }
}

TEST_F(Layout, EveryLanguageButtonStandsOnTheChoosersCard) {
    SceneObject* chooser = Find("LanguageChooser");
    ASSERT_NE(chooser, nullptr);
    const Rect card = chooser->Find("Card")->WorldRect();
    int buttons = 0;
    Walk(*chooser, [&](SceneObject& o) {
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        if (o.name().rfind("Lang_", 0) != 0) return;
        ++buttons;
        EXPECT_TRUE(Inside(o.WorldRect(), card))
            << o.name() << " reaches " << o.WorldRect().y + o.WorldRect().height << ", the card ends at "
            << card.y + card.height;
    });
    // Without the count, a changed prefix would leave no button to check and the test would still
    // pass. It has to follow the number of language buttons.
    EXPECT_EQ(buttons, 17);
}

TEST_F(Layout, TheSerbianButtonNamesItsLanguageInLatinScriptAsItsInterface) {
    bool found = false;
    for (const auto& entry : XmlParserController::xmlParserController->languageLocalizedLabelAndFlagMapper)
        if (entry.LanguageID == languagesEnum::SERBIAN) {
            found = true;
            EXPECT_EQ(entry.LocalizedName, "Srpski");
        }
    // Fails the test if the table has no Serbian entry, in which case the loop compares nothing.
    EXPECT_TRUE(found);
}

// The logo's lettering and the caption would both spell the game's name.
TEST_F(Layout, TheLoadingScreenShowsTheGamesNameOnce) {
    SceneObject* loader = Find("Loader");
    ASSERT_NE(loader, nullptr);
    const auto logoBytes = played.game.engine().packedFiles().ReadAll("ui/logos/ENGLISH.png");
    ASSERT_TRUE(logoBytes);
    const auto logo = engine::Picture::Decode(*logoBytes, "ui/logos/ENGLISH.png");
    const std::string name = XmlParserController::ReturnLocalizedText(InterfaceText::QuizName, true);
    int shown = 0;
    Walk(*loader, [&](SceneObject& o) {
        // The logo is recognised by its pixels and the caption by its exact text, whatever the
        // objects are called. An object carrying both would count twice.
        if (auto* text = o.GetComponent<engine::Text>(); text && text->text == name) ++shown;
        if (auto* image = o.GetComponent<engine::Image>();
            image && image->picture && logo && image->picture->rgba == logo->rgba)
            ++shown;
    });
    EXPECT_EQ(shown, 1);
}

// The main menu and the update screen show the logo of the language in play, which spells the
// same name as the loading screen, the diploma and the rate dialog.
TEST_F(Layout, TheLogoFollowsTheLanguage) {
    SceneObject* menu = Find("MainMenu");
    SceneObject* update = Find("Update");
    ASSERT_TRUE(menu && update);
    // Looked up once, before the loop, so a language change has to give these same objects a new
    // picture.
    const std::vector<SceneObject*> logos{menu->Find("Logo"), update->Find("Card/Logo")};
    for (auto name : languagesEnumNames) {
        const std::string language(name);
        SCOPED_TRACE(language);
        const std::string path = "ui/logos/" + language + ".png";
        const auto bytes = played.game.engine().packedFiles().ReadAll(path);
        ASSERT_TRUE(bytes) << "every language has its logo";
        const auto expected = engine::Picture::Decode(*bytes, path);
        ASSERT_TRUE(expected);
        // The choice is stored before the change is triggered. No frame runs between these calls
        // and the checks, so the new logo must be in place when ChangeLanguage returns.
        Language::StoreSelectedLanguage(language);
        XmlParserController::InvalidateXmlNode();
        XmlParserController::xmlParserController->ChangeLanguage();
        for (SceneObject* logo : logos) {
            ASSERT_NE(logo, nullptr);
            const auto* image = logo->GetComponent<engine::Image>();
            ASSERT_TRUE(image && image->picture) << logo->Path();
            EXPECT_EQ(image->picture->rgba, expected->rgba) << logo->Path();
        }
    }
}

}  // namespace
