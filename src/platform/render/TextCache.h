#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Text.h"
#include "platform/render/BidiParagraph.h"
#include "platform/render/FontChain.h"
#include "platform/render/TextLayout.h"

namespace engine {

// The textures of the texts on screen, white glyphs tinted when drawn, so that a text is laid
// out and rendered again only when its string, size or box changes. Each line is put in visual
// order by the bidirectional algorithm of its paragraph and its runs shaped by HarfBuzz. A text
// that may shrink keeps its words whole down to its floor size, then takes its shorter text,
// and cuts a word only when nothing else fits.
class TextCache {
public:
    // A text as laid out in a box of pixels.
    struct Entry {
        std::string source;  // the text and shorter text as the component holds them
        std::string shorterSource;
        std::string text;  // what is drawn: the digits in the screens' style
        bool rightToLeft = false;
        bool arabicIndicDigits = false;
        int pixelSize = 0;
        int minPixelSize = 0;
        int boxWidth = 0;
        int boxHeight = 0;
        bool bold = false;
        bool wrap = false;
        bool bestFit = false;
        TextAlign align = TextAlign::Center;

        int maxSide = 0;  // the largest texture side allowed, pixels

        // How the text came out: its size, the shorter text taken, a word cut.
        int drawnPixelSize = 0;
        bool shorter = false;
        bool brokenWord = false;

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
    // it longer than `maxSide` pixels, in an object laid out right to left or not.
    const Entry& Get(const Text& text, float pixelsPerUnit, int boxWidth, int boxHeight, int maxSide,
                     bool rightToLeft, uint64_t frame);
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
    // Lays out entry.text at the largest size that fits, words whole if it can be; false when
    // only cutting a word would make it fit.
    bool Fit(Entry& entry, int& pixelSize, Laid& laid, TextLayout::LongWords& longWords, int maxHeight);
    // Lays out the lines that start within `maxHeight` pixels and one more, so that a block
    // taller than that is known to be, without laying out the rest of the text.
    Laid Layout(const Entry& entry, int pixelSize, TextLayout::LongWords longWords, int maxHeight);
    // The largest size from the floor up at which the text fits its box (only its width for a text
    // that does not shrink to its box), or 0.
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
    std::vector<BidiParagraph::Run> visual_;
    std::string scratch_;
};

}  // namespace engine
