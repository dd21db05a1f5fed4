#include "platform/engine/ScrollLayout.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"

namespace engine {

float ScrollLayout::contentHeight() const {
    float height = paddingTop + paddingBottom;
    int shown = 0;
    for (const auto& child : object().children()) {
        if (!child->activeSelf()) continue;
        height += child->rect().sizeDelta.y;
        ++shown;
    }
    return height + spacing * std::max(0, shown - 1);
}

void ScrollLayout::ScrollTo(float offset) {
    float viewHeight = object().WorldPlacement().local.height;
    float maxOffset = std::max(0.f, contentHeight() - viewHeight);
    scrollOffset_ = std::clamp(offset, 0.f, maxOffset);
}

void ScrollLayout::LateUpdate() {
    ScrollTo(scrollOffset_);
    float y = paddingTop - scrollOffset_;
    for (const auto& child : object().children()) {
        if (!child->activeSelf()) continue;
        RectTransform& r = child->rect();
        float height = r.sizeDelta.y;
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 0};
        r.pivot = {0.5f, 0};
        r.sizeDelta = {0, height};
        r.anchoredPosition = {0, y};
        y += height + spacing;
    }
}

void ScrollLayout::OnPointerDrag(Vec2, Vec2 delta) {
    ScrollTo(scrollOffset_ - delta.y);
}

}  // namespace engine
