#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Decoded pixels, RGBA8 rows top to bottom. Shared by handle; `version` changes when the pixels do.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    uint64_t version = 0;

    // Decodes JPEG or PNG bytes; nullptr when they are neither (logged with `context`).
    static std::shared_ptr<Picture> Decode(std::string_view bytes, std::string_view context);
    // A picture of one colour, for placeholders and tests.
    static std::shared_ptr<Picture> Solid(int width, int height, uint32_t rgba);
    // Writes the picture as PNG, with its alpha channel or with three colour channels only;
    // false on failure (logged).
    enum class Channels { Rgba, Rgb };
    bool SavePng(const std::string& path, Channels channels = Channels::Rgba) const;
};

using PictureHandle = std::shared_ptr<Picture>;

}  // namespace engine
