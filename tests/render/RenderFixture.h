#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/media/Picture.h"
#include "platform/render/Screenshot.h"
#include "support/GameHarness.h"

namespace render_test {

// A game with one scene holding a full-screen canvas, to build objects on by hand.
class Screen {
public:
    explicit Screen(int screenWidth = 1080, int screenHeight = 1920)
        : game_(GameHarness::Options{.screenWidth = screenWidth, .screenHeight = screenHeight}) {
        game_.engine().scenes().SetBuildScene(0, "Test", [this](engine::SceneObject& root) {
            root.rect() = engine::RectTransform::Fill();
            canvas_ = &AddCanvas(root, "Canvas", 0);
        });
        game_.engine().scenes().LoadScene(0);
    }

    GameHarness& game() { return game_; }
    engine::Engine& engine() { return game_.engine(); }
    engine::SceneObject& canvas() { return *canvas_; }

    static engine::SceneObject& AddCanvas(engine::SceneObject& parent, std::string name, int sortingOrder) {
        auto& object = parent.AddChild(std::move(name));
        object.rect() = engine::RectTransform::Fill();
        object.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
        return object;
    }
    // An object at a rectangle of its parent given from the parent's top left corner.
    static engine::SceneObject& Place(engine::SceneObject& parent, std::string name, engine::Rect r) {
        auto& object = parent.AddChild(std::move(name));
        object.rect().anchorMin = object.rect().anchorMax = {0, 0};
        object.rect().pivot = {0, 0};
        object.rect().anchoredPosition = {r.x, r.y};
        object.rect().sizeDelta = {r.width, r.height};
        return object;
    }
    static engine::Image& Panel(engine::SceneObject& parent, std::string name, engine::Rect r,
                                engine::Color color) {
        auto& image = Place(parent, std::move(name), r).AddComponent<engine::Image>();
        image.color = color;
        return image;
    }

    // Steps a frame and draws the screen offscreen at a pixel size.
    engine::PictureHandle Render(int width, int height) {
        game_.Frame();
        auto picture = engine::Screenshot::RenderToPicture(game_.engine(), width, height);
        EXPECT_NE(picture, nullptr);
        return picture;
    }
    engine::PictureHandle Render() { return Render(engine().screenWidth(), engine().screenHeight()); }

private:
    GameHarness game_;
    engine::SceneObject* canvas_ = nullptr;
};

// The pixel at (x, y) as 0xRRGGBB (alpha dropped: pictures of the screen are opaque).
inline uint32_t Rgb(const engine::Picture& picture, int x, int y) {
    const uint8_t* p = picture.rgba.data() + (static_cast<size_t>(y) * picture.width + x) * 4;
    return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
}

// Whether two colours differ by at most `tolerance` in each channel.
inline bool Near(uint32_t a, uint32_t b, int tolerance = 3) {
    for (int shift : {16, 8, 0})
        if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) >
            tolerance)
            return false;
    return true;
}

// How many pixels of a rectangle are not `background`.
inline int CountNot(const engine::Picture& picture, uint32_t background, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = std::max(0, y0); y < std::min(picture.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(picture.width, x1); ++x)
            if (!Near(Rgb(picture, x, y), background, 8)) ++count;
    return count;
}

inline std::string Hex(uint32_t rgb) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "#%06x", rgb);
    return buffer;
}

}  // namespace render_test
