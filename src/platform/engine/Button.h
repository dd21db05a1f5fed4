#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Graphic.h"

namespace engine {

class Image;

// The colours a button tints its target graphic with, one per look.
struct ColorBlock {
    Color normalColor = Color::Rgb(0xffffff);
    Color highlightedColor = Color::Rgb(0xf5f5f5);
    Color pressedColor = Color::Rgb(0xc8c8c8);
    Color selectedColor = Color::Rgb(0xf5f5f5);
    Color disabledColor = Color::Rgb(0xc8c8c8, 0.5f);
};

// A clickable object: a pointer pressed and released over it calls its listeners, unless it is
// not interactable. Its look (normal, pressed, disabled) tints the target graphic, derived each
// frame from interactable, pressed and the colour set.
class Button : public Component, public PointerHandler {
public:
    ColorBlock colors;
    Graphic* targetGraphic = nullptr;
    std::string tag;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool pressed() const { return pressed_; }

    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    // Calls every listener, as a click does.
    void Click();

    // The tint the target graphic gets now.
    Color CurrentTint() const;

    void LateUpdate() override;
    void OnDisable() override { pressed_ = false; }
    void OnPointerDown(Vec2 point) override;
    void OnPointerUp(Vec2 point, bool over) override;
    void OnPointerCancel() override { pressed_ = false; }

private:
    std::vector<std::function<void()>> listeners_;
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
