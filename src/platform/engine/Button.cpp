/*
 * Follows a press from pointer down to release and turns it into calls to the listeners.
 */
#include "platform/engine/Button.h"

#include "platform/engine/Engine.h"

namespace engine {

void Button::Click() {
    auto listeners = listeners_;  // a listener may change the list
    for (auto& listener : listeners) Engine::Guarded("click", listener);
}

Color Button::CurrentTint() const {
    // Being disabled wins over being pressed.
    if (!interactable_) return colors.disabledColor;
    if (pressed_) return colors.pressedColor;
    return colors.normalColor;
}

void Button::LateUpdate() {
    if (targetGraphic) targetGraphic->tint = CurrentTint();
}

void Button::OnPointerDown(Vec2) {
    pressed_ = interactable_;
}

void Button::OnPointerUp(Vec2, bool over) {
    bool wasPressed = pressed_;
    pressed_ = false;
    // pressed_ is already cleared here, so a listener sees the button released.
    if (wasPressed && over && interactable_ && IsActiveAndEnabled()) Click();
}

}  // namespace engine
