#pragma once

#include "platform/engine/Geometry.h"

namespace engine {

// Where an object stands inside its parent's rectangle. Anchors are fractions of the parent
// (0,0 top left, 1,1 bottom right); the pivot is a fraction of the object's own size.
// size = (anchorMax - anchorMin) * parent size + sizeDelta; the pivot sits at the anchors'
// reference point plus anchoredPosition. Scale and rotation turn about the pivot. In a parent
// laid out right to left, x counts from the right edge (left and right are the start and end)
// and a rotation turns the other way. A width beyond maxWidth (when set) is cut to it about the
// pivot: a column stretched across a wide screen stays readable.
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};
    Vec2 scale{1, 1};
    float rotation = 0;  // degrees, clockwise on screen
    float maxWidth = 0;  // 0: no bound

    // The rectangle inside a parent rectangle, before scale.
    Rect LocalRect(const Rect& parent, bool rightToLeft = false) const {
        if (rightToLeft) return Mirrored().LocalRect(parent);
        Vec2 parentSize{parent.width, parent.height};
        Vec2 size = (anchorMax - anchorMin) * parentSize + sizeDelta;
        if (maxWidth > 0 && size.x > maxWidth) size.x = maxWidth;
        Vec2 reference = parent.Min() + Lerp(anchorMin, anchorMax, 0) * parentSize +
                         (anchorMax - anchorMin) * parentSize * pivot;
        Vec2 pivotPoint = reference + anchoredPosition;
        return {pivotPoint.x - pivot.x * size.x, pivotPoint.y - pivot.y * size.y, size.x, size.y};
    }

    // The same place seen in a mirror: start and end swapped, sideways moves turned round.
    RectTransform Mirrored() const {
        RectTransform t = *this;
        t.anchorMin.x = 1 - anchorMax.x;
        t.anchorMax.x = 1 - anchorMin.x;
        t.pivot.x = 1 - pivot.x;
        t.anchoredPosition.x = -anchoredPosition.x;
        return t;
    }

    // Stretches over the whole parent.
    static RectTransform Fill() {
        RectTransform t;
        t.anchorMin = {0, 0};
        t.anchorMax = {1, 1};
        t.sizeDelta = {0, 0};
        return t;
    }
    // Stretches over the whole parent's height and over its width up to `width`, centred.
    static RectTransform Column(float width) {
        RectTransform t = Fill();
        t.maxWidth = width;
        return t;
    }
    // A fixed size at a point of the parent given as fractions.
    static RectTransform At(Vec2 anchor, Vec2 position, Vec2 size) {
        RectTransform t;
        t.anchorMin = t.anchorMax = anchor;
        t.anchoredPosition = position;
        t.sizeDelta = size;
        return t;
    }
};

}  // namespace engine
