#pragma once

#include "platform/engine/Geometry.h"

// Whether `inner` lies within `outer`, allowing `slack` layout units on every side for rounding.
inline bool Inside(const engine::Rect& inner, const engine::Rect& outer, float slack = 0) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}
