#include "quiz/LetterRowLayout.h"

#include "platform/engine/SceneObject.h"

void LetterRowLayout::LateUpdate() {
    float width = 0;
    int shown = 0;
    for (const auto& child : object().children())
        if (child->activeSelf()) {
            width += child->rect().sizeDelta.x;
            ++shown;
        }
    if (shown > 1) width += spacing * static_cast<float>(shown - 1);

    // The edge where the next child starts, walking away from the first child's end of the row.
    const float step = rightToLeft ? -1.f : 1.f;
    float x = -step * width / 2;
    for (const auto& child : object().children()) {
        if (!child->activeSelf()) continue;
        engine::RectTransform& rect = child->rect();
        rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
        rect.pivot = {rightToLeft ? 1.f : 0.f, 0.5f};
        rect.anchoredPosition = {x, 0};
        x += step * (rect.sizeDelta.x + spacing);
    }
}
