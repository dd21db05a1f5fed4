/*
 * Each frame, sums the widths of the active children and places them left to right around the
 * object's centre. With widths 100 and 60 and spacing 10 the row is 170 wide, so the children
 * start at -85 and 25.
 */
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

    // The edge where the next child starts, walking from the row's start.
    float x = -width / 2;
    for (const auto& child : object().children()) {
        if (!child->activeSelf()) continue;
        engine::RectTransform& rect = child->rect();
        rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
        // The pivot is on the left edge, so x is where the child starts, whatever its width.
        rect.pivot = {0.f, 0.5f};
        rect.anchoredPosition = {x, 0};
        x += rect.sizeDelta.x + spacing;
    }
}
