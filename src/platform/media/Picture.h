#pragma once

#include <cstdint>
#include <memory>
#include <optional>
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

    // Longest side of a picture the game decodes: a larger one would cost more memory and time
    // than any screen can show.
    static constexpr int maxSide = 4096;

    // Most scans of a JPEG the game decodes: a progressive one has about ten, and each scan more
    // costs a pass over the whole picture.
    static constexpr int maxScans = 100;

    // What the header of JPEG or PNG bytes says, read without decoding a pixel.
    struct Header {
        int width = 0;
        int height = 0;
        bool whole = false;  // every block is there, up to the end marker
        int scans = 0;       // of a JPEG; none for a PNG
    };
    // Nothing when the bytes are no JPEG or PNG or the header is cut off before the size.
    static std::optional<Header> ReadHeader(std::string_view bytes);
    // Whether the bytes are a whole JPEG or PNG with no side above maxSide and no more than
    // maxScans scans; checked from the header and the block structure, without decoding (logged
    // with `context` when not).
    static bool Acceptable(std::string_view bytes, std::string_view context);

    // Decodes JPEG or PNG bytes; nullptr when they are neither, a side is above maxSide or a JPEG
    // has more than maxScans scans, which is read from the header first (logged with `context`). The same
    // bytes decoded again give the same picture, shared: copy it before changing its pixels.
    static std::shared_ptr<Picture> Decode(std::string_view bytes, std::string_view context);
    // A picture of one colour, for placeholders and tests.
    static std::shared_ptr<Picture> Solid(int width, int height, uint32_t rgba);
    // Writes the picture as an RGBA PNG compressed for speed, larger than it could be: for
    // screenshots and files read back here, not for sharing. False on failure (logged).
    bool SavePng(const std::string& path) const;
    // The same for rows of pixels held elsewhere, `stride` bytes apart, their channels in memory
    // in RGBA or BGRA order (the latter an SDL surface of SDL_PIXELFORMAT_BGRA32).
    enum class Order { Rgba, Bgra };
    static bool SavePng(const std::string& path, int width, int height, const void* pixels, int stride,
                        Order order);
    // The picture as the bytes of a PNG file, with its alpha channel or with three colour
    // channels only, compressed well; nothing on failure (logged).
    enum class Channels { Rgba, Rgb };
    std::optional<std::string> EncodePng(Channels channels = Channels::Rgba) const;
};

using PictureHandle = std::shared_ptr<Picture>;

}  // namespace engine
