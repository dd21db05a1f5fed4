#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Text.h"
#include "platform/render/FontChain.h"
#include "platform/render/TextLayout.h"

namespace engine {

// The textures of the texts on screen, white glyphs tinted when drawn, so that a text is laid
// out and rendered again only when its string, size or box changes.
class TextCache {
public:
    // A text as laid out in a box of pixels.
    struct Entry {
        std::string text;
        int pixelSize = 0;
        int minPixelSize = 0;
        int boxWidth = 0;
        int boxHeight = 0;
        bool bold = false;
        bool wrap = false;
        bool bestFit = false;
        TextAlign align = TextAlign::Center;

        int maxSide = 0;  // the largest texture side allowed, pixels

        SDL_Texture* texture = nullptr;  // nullptr for a text that draws nothing
        int width = 0;                   // of the texture, pixels
        int height = 0;
        bool clipped = false;  // the block was larger than maxSide: only its top left part is drawn
        uint64_t id = 0;       // changes with every new texture
        uint64_t lastUsed = 0;
    };

    TextCache(SDL_Renderer* renderer, FontChain& fonts, uint64_t& textureIds);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of a text component at `pixelsPerUnit`, in a box of that many pixels, no side of
    // it longer than `maxSide` pixels.
    const Entry& Get(const Text& text, float pixelsPerUnit, int boxWidth, int boxHeight, int maxSide,
                     uint64_t frame);
    // Frees the textures of texts not drawn since `before`.
    void Evict(uint64_t before);
    size_t size() const { return entries_.size(); }

private:
    struct Laid {
        std::vector<TextLayout::Line> lines;
        int width = 0;
        int height = 0;
    };
    // One line's runs and vertical metrics at a pixel size.
    struct LineMetrics {
        int width = 0;
        int ascent = 0;
        int height = 0;
    };

    void Render(Entry& entry);
    // Lays out the lines that start within `maxHeight` pixels and one more, so that a block
    // taller than that is known to be, without laying out the rest of the text.
    Laid Layout(const Entry& entry, int pixelSize, TextLayout::LongWords longWords, int maxHeight);
    // The largest size from the floor up at which the text fits its box, or 0.
    int LargestFitting(const Entry& entry, TextLayout::LongWords longWords);
    LineMetrics Measure(std::string_view line, bool bold, int pixelSize);
    // Shortens scratch_ between code points until it is no wider than `room`; its new width.
    int CutToWidth(TTF_Font* font, int room);

    SDL_Renderer* renderer_;
    FontChain& fonts_;
    uint64_t& textureIds_;
    TextLayout layout_;
    std::unordered_map<const Text*, Entry> entries_;
    std::vector<FontChain::Run> runs_;
    std::string scratch_;
};

}  // namespace engine
