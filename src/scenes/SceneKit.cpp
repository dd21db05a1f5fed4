/*
 * Builds the basic scene objects that the screens are assembled from. Child creates and places an
 * object; Panel, Picture and Label each put one visual component on such a child, and the buttons
 * are layered on Panel. Every function returns a reference to the component or object it made, so
 * callers can go on adjusting it or hang children on its object. Sizes and tints shared by all
 * screens come from Theme.
 */
#include "scenes/SceneKit.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/PictureLoader.h"
#include "scenes/Theme.h"

namespace SceneKit {

namespace {
// The artwork that points a way, mirrored on screens read right to left.
constexpr std::array<std::string_view, 1> directionalArtwork{"ui/back.png"};
}  // namespace

engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name,
                           const engine::RectTransform& rect) {
    engine::SceneObject& child = parent.AddChild(name);
    child.rect() = rect;
    return child;
}

engine::Image& Panel(engine::SceneObject& parent, const std::string& name, const engine::RectTransform& rect,
                     engine::Color color, float cornerRadius) {
    // Touch handling stays at the Image's default here, unlike in Picture; a purely decorative
    // panel on a button has to switch raycastTarget off itself.
    auto& image = Child(parent, name, rect).AddComponent<engine::Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    return image;
}

engine::Image& Picture(engine::SceneObject& parent, const std::string& name,
                       const engine::RectTransform& rect) {
    auto& image = Child(parent, name, rect).AddComponent<engine::Image>();
    image.preserveAspect = true;
    // Pictures are decoration, so a touch on one must pass to the button beneath it.
    image.raycastTarget = false;
    return image;
}

engine::Image& Picture(engine::SceneObject& parent, const std::string& name,
                       const engine::RectTransform& rect, const std::string& packedPath,
                       engine::Color color) {
    auto& image = Picture(parent, name, rect);
    image.color = color;
    // The whole path has to match: "ui/back.png" is mirrored, "ui/heart.png" is not. New artwork
    // that points a way must be added to directionalArtwork.
    image.mirrorInRightToLeft = std::find(directionalArtwork.begin(), directionalArtwork.end(), packedPath) !=
                                directionalArtwork.end();
    image.picture = engine::PictureLoader::Load(engine::Engine::Get().packedFiles(), packedPath);
    return image;
}

engine::Text& Label(engine::SceneObject& parent, const std::string& name, const engine::RectTransform& rect,
                    const std::string& text, float fontSize, engine::Color color, engine::TextAlign align) {
    auto& label = Child(parent, name, rect).AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.align = align;
    // Long translations shrink from fontSize down to Theme::textMin, 28, instead of spilling out
    // of the rectangle.
    label.bestFit = true;
    label.minFontSize = Theme::textMin;
    return label;
}

engine::Button& PlainButton(engine::SceneObject& parent, const std::string& name,
                            const engine::RectTransform& rect, engine::Color color, float cornerRadius) {
    engine::Image& panel = Panel(parent, name, rect, color, cornerRadius);
    // The button sits on the panel's own object, so button.object() is also the parent for
    // anything drawn on the button.
    auto& button = panel.object().AddComponent<engine::Button>();
    button.targetGraphic = &panel;
    button.colors.pressedColor = Theme::pressedTint;
    button.colors.disabledColor = Theme::disabledTint;
    return button;
}

engine::Button& LabelButton(engine::SceneObject& parent, const std::string& name,
                            const engine::RectTransform& rect, engine::Color color, const std::string& label,
                            engine::Color labelColor) {
    engine::Button& button = PlainButton(parent, name, rect, color, Theme::cornerButton);
    engine::RectTransform inset = engine::RectTransform::Fill();
    // Negative deltas shrink the filled rectangle: 56 narrower and 28 lower, so a 640 x 150 button
    // leaves 584 x 122 for its text.
    inset.sizeDelta = {-2 * Theme::spacing, -Theme::spacing};
    // BuildUpdateScreen looks this child up by the name "Label", so renaming it breaks that
    // lookup.
    Label(button.object(), "Label", inset, label, Theme::textButton, labelColor);
    return button;
}

engine::Button& Blocker(engine::SceneObject& parent, const std::string& name, engine::Color color) {
    engine::Button& button = PlainButton(parent, name, engine::RectTransform::Fill(), color, 0);
    // Replaces the tint PlainButton has just set, so a touch on the layer shows no reaction.
    button.colors.pressedColor = button.colors.normalColor;
    return button;
}

}  // namespace SceneKit
