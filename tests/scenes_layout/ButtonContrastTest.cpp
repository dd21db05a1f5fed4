#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "quiz/QuestionScreens.h"
#include "support/PlayedGame.h"

namespace {

using engine::Color;

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double Luminance(const Color& c) {
    auto channel = [](float v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double Contrast(const Color& a, const Color& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color Times(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

std::string Path(const engine::SceneObject& object) {
    std::string path = object.name();
    for (const engine::SceneObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// The texts a button carries: those below it that no nearer button holds.
std::vector<engine::Text*> TextsOf(const engine::Button& button) {
    std::vector<engine::Text*> texts, own;
    button.object().GetComponentsInChildren(texts, true);
    for (engine::Text* text : texts) {
        const engine::SceneObject* o = &text->object();
        while (o && !o->GetComponent<engine::Button>()) o = o->parent();
        if (o == &button.object()) own.push_back(text);
    }
    return own;
}

bool IsBelow(const engine::SceneObject& object, const engine::SceneObject& ancestor) {
    for (const engine::SceneObject* o = &object; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

bool Same(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) < 0.002f && std::abs(a.g - b.g) < 0.002f && std::abs(a.b - b.b) < 0.002f;
}

constexpr double minimumContrast = 4.5;

// Every button of the built game whose face is a plain opaque panel, in every look it takes
// (normal, pressed, and for answers the right and wrong marks), keeps its text readable.
TEST(ButtonContrast, EveryButtonTextStandsOutFromItsButtonInEveryLook) {
    PlayedGame played;
    played.Start();
    played.ReachMainMenu();

    std::vector<engine::Button*> buttons;
    for (engine::SceneObject* root : played.game.engine().scenes().Roots())
        root->GetComponentsInChildren(buttons, true);
    ASSERT_FALSE(buttons.empty());

    const QuestionScreens* palette = QuestionScreens::questionScreens;
    ASSERT_NE(palette, nullptr);
    std::ostringstream faults;
    int checked = 0;
    for (engine::Button* button : buttons) {
        auto* face = dynamic_cast<engine::Image*>(button->targetGraphic);
        if (!face || face->picture || face->color.a < 0.99f) continue;
        std::vector<std::pair<const char*, Color>> looks{{"normal", button->colors.normalColor},
                                                         {"pressed", button->colors.pressedColor}};
        for (engine::Text* text : TextsOf(*button)) {
            if (text->color.a < 0.99f) continue;
            // An answer of a question screen keeps its text and turns into the right or wrong mark.
            auto textLooks = looks;
            if (IsBelow(button->object(), palette->object()) &&
                Same(text->color, palette->ActiveBtnTextColor)) {
                textLooks.push_back({"right", palette->CorrectAnswerBtnColor});
                textLooks.push_back({"wrong", palette->FalseAnswerBtnColor});
            }
            for (const auto& [look, tint] : textLooks) {
                const Color fill = Times(face->color, tint);
                const double ratio = Contrast(fill, text->color);
                ++checked;
                if (ratio < minimumContrast)
                    faults << Path(text->object()) << " (" << look << "): " << ratio << "\n";
            }
        }
    }
    EXPECT_GT(checked, 10) << "the game's buttons were found";
    EXPECT_EQ(faults.str(), "") << "texts below a contrast of " << minimumContrast;
}

}  // namespace
