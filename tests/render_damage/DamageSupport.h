/*
 * Measures how much of a target the last draw redrew, and compares a kept target with the same
 * screen drawn from nothing. The comparison draws into a new renderer of equal size and only reads
 * the kept one.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/media/Picture.h"
#include "platform/render/Renderer.h"

namespace render_damage {

// The share of the target's pixels the last draw redrew.
inline double DamagedShare(const engine::Renderer& renderer) {
    // Areas are summed rectangle by rectangle, so pixels under two overlapping rectangles would
    // count twice.
    double area = 0;
    for (const SDL_Rect& r : renderer.damage()) area += double(r.w) * r.h;
    return area / (double(renderer.width()) * renderer.height());
}

// What the renderer keeps on its target, pixel for pixel against the same frame drawn whole by a
// fresh renderer.
inline ::testing::AssertionResult SameAsWholeRedraw(engine::Engine& engine, const engine::Renderer& kept) {
    auto shown = kept.ReadPicture();
    auto fresh = engine::Renderer::Offscreen(kept.width(), kept.height());
    if (!fresh) return ::testing::AssertionFailure() << "no renderer";
    fresh->DrawScreen(engine);
    auto whole = fresh->ReadPicture();
    if (!shown || !whole) return ::testing::AssertionFailure() << "no picture";
    long differing = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < whole->height; ++y)
        for (int x = 0; x < whole->width; ++x) {
            size_t at = (static_cast<size_t>(y) * whole->width + x) * 4;
            // All four bytes count, alpha included. One offset serves both pictures because both
            // targets were made the same size.
            if (std::equal(whole->rgba.begin() + at, whole->rgba.begin() + at + 4, shown->rgba.begin() + at))
                continue;
            // Only the first mismatch in row order is remembered; the rest are just counted.
            if (differing++ == 0) firstX = x, firstY = y;
        }
    if (differing == 0) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    failure << differing << " pixels differ, the first at (" << firstX << ", " << firstY << "); damage:";
    for (const SDL_Rect& r : kept.damage())
        failure << " [" << r.x << "," << r.y << " " << r.w << "x" << r.h << "]";
    return failure;
}

}  // namespace render_damage
