#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/Image.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/render/Renderer.h"
#include "platform/store/Store.h"
#include "questions/languagesEnum.h"
#include "support/PlayedGame.h"
#include "support/RectChecks.h"
#include "support/ScreenTour.h"

namespace {

struct LabelCase {
    std::string language;
    int width;
    int height;
};

// The button a text stands on, or the badge on the button: the nearest object up the tree with a
// button, or with a picture or panel on the way to one. None for a text on no button.
const engine::SceneObject* ButtonOf(const engine::SceneObject& object) {
    const engine::SceneObject* shape = nullptr;
    for (const engine::SceneObject* o = &object; o; o = o->parent()) {
        if (!shape && o != &object && o->GetComponent<engine::Image>()) shape = o;
        if (o->GetComponent<engine::Button>()) return shape ? shape : o;
    }
    return nullptr;
}

// Every text drawn on the screen, as the renderer laid it out: no word cut, the block inside its
// button, and a text that shrinks to its box inside that box.
void ExpectLabelsFit(const engine::SceneObject& object, const engine::Renderer& renderer,
                     const std::string& where) {
    if (!object.activeSelf() || object.destroyed()) return;
    if (auto* text = object.GetComponent<engine::Text>(); text && text->enabled() && !text->text.empty())
        if (const auto* drawn = renderer.Drawn(*text)) {
            const std::string what = where + ": " + object.Path() + " \"" + text->text + "\"";
            EXPECT_FALSE(drawn->brokenWord) << what << " has a word cut";
            // Rounding to whole pixels moves a block by less than a unit or two.
            constexpr float slack = 2;
            if (const engine::SceneObject* button = ButtonOf(object))
                EXPECT_TRUE(Inside(drawn->block, button->WorldRect(), slack))
                    << what << " leaves its button " << button->name();
            if (text->bestFit)
                EXPECT_TRUE(Inside(drawn->block, object.WorldRect(), slack))
                    << what << " leaves its box: " << drawn->block.width << "x" << drawn->block.height
                    << " in " << object.WorldRect().width << "x" << object.WorldRect().height;
        }
    for (const auto& child : object.children()) ExpectLabelsFit(*child, renderer, where);
}

class LabelFit : public ::testing::TestWithParam<LabelCase> {};

// Every screen and dialog of the game in the language, on a small and a tall phone.
TEST_P(LabelFit, EveryLabelFitsItsButtonWithItsWordsWhole) {
    const LabelCase& c = GetParam();
    engine::ProcessState::ResetAll();
    PlayedGame played(
        {.hostLanguage = c.language, .harness = {.screenWidth = c.width, .screenHeight = c.height}});
    played.game.engine().store().SetInt(PlayerPrefsKeys::LIVES_NUMBER_KEY, 100);
    played.Start();
    auto renderer = engine::Renderer::Offscreen(c.width, c.height);
    ASSERT_NE(renderer, nullptr);
    const char* folder = std::getenv("TT_LABEL_FIT_SHOTS");
    ScreenTour::Walk(
        played,
        [&](const std::string& name) {
            engine::Engine& engine = played.game.engine();
            renderer->Invalidate();
            renderer->DrawScreen(engine);
            for (engine::SceneObject* root : engine.scenes().Roots()) ExpectLabelsFit(*root, *renderer, name);
            if (folder) {
                std::filesystem::create_directories(folder);
                renderer->ReadPicture()->SavePng(std::string(folder) + "/" + c.language + "-" +
                                                 std::to_string(c.width) + "x" + std::to_string(c.height) +
                                                 "-" + name + ".png");
            }
        },
        true);
}

std::vector<LabelCase> EveryLanguageOnTwoPhones() {
    std::vector<LabelCase> cases;
    for (std::string_view language : languagesEnumNames)
        for (auto [width, height] : {std::pair{720, 1280}, std::pair{1080, 2340}})
            cases.push_back({std::string(language), width, height});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LabelFit, ::testing::ValuesIn(EveryLanguageOnTwoPhones()),
                         [](const auto& info) {
                             return info.param.language + "_" + std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
