/*
 * Value types for points, rectangles and colours, with componentwise arithmetic, blending and
 * rectangle tests. Results are returned by value and leave the operands unchanged. A rectangle is
 * stored as a corner and a size; its far edges are worked out when needed.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

// Design units: the reference screen is 1080 wide; y grows downwards.
struct Vec2 {
    float x = 0;
    float y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend bool operator==(Vec2, Vec2) = default;
};

// t is not clamped: 0.5 gives the midpoint, 1.5 runs past b.
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    // Edges count as inside, so a point on a border shared by two rectangles is in both.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    // x 0..10 with x 6..20 gives x 6, width 4. Without the clamp, rectangles that lie apart would
    // get a negative size.
    Rect Intersect(const Rect& o) const {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
        return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Colour with straight alpha, each channel 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    // 0xFF8000 gives r 1, g 128/255, b 0. Bits above the low 24 are ignored; alpha comes from the
    // argument alone.
    static constexpr Color Rgb(uint32_t hex, float alpha = 1) {
        return {((hex >> 16) & 0xff) / 255.f, ((hex >> 8) & 0xff) / 255.f, (hex & 0xff) / 255.f, alpha};
    }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
    friend bool operator==(const Color&, const Color&) = default;
};

inline Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace engine
