/*
 * Turns text components into cached SDL textures of white glyphs. Get gathers what the layout
 * depends on, compares it with what the stored entry was made from, and calls Render only when
 * something differs. Render has Fit choose a size, which tries sizes through Layout and Measure,
 * then draws the lines into a surface that becomes the texture. Measure, CutToWidth and Render
 * share the buffers runs_ and scratch_, so each use overwrites the last. Entries are keyed by the
 * address of the Text and live until Evict finds them unused, so Get has to be called in each
 * frame that shows the text.
 */
#include "platform/render/TextCache.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/engine/ArabicIndicDigits.h"
#include "platform/render/Utf8.h"

namespace engine {

// The renderer, the fonts and the id counter are borrowed, and must outlive the cache.
TextCache::TextCache(SDL_Renderer* renderer, FontChain& fonts, uint64_t& textureIds)
    : renderer_(renderer), fonts_(fonts), textureIds_(textureIds) {}

// Runs while the renderer still exists: SDL frees a renderer's textures along with it, and they
// must not be destroyed a second time here.
TextCache::~TextCache() {
    for (auto& [text, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

// The reference stays good while other texts are added, since an unordered_map does not move its
// elements, but not past an Evict that drops the entry.
const TextCache::Entry& TextCache::Get(const Text& text, float pixelsPerUnit, int boxWidth, int boxHeight,
                                       int maxSide, bool rightToLeft, uint64_t frame) {
    Entry& entry = entries_[&text];
    // A scale below 1 counts as 1, so the global scale can enlarge a text but not shrink it.
    const float scale = std::max(1.f, Text::scale);
    // For example, font size 20 at 1.5 pixels per unit and scale 1.2 asks for 30 pixels and may
    // grow to 36; a minimum size of 10 gives a floor of 15. The floor of 1 pixel keeps a tiny text
    // from asking for a font of size 0.
    int askedSize = std::max(1, static_cast<int>(std::lround(text.fontSize * pixelsPerUnit)));
    int pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * scale * pixelsPerUnit)));
    int minPixelSize = std::max(1, static_cast<int>(std::lround(text.minFontSize * pixelsPerUnit)));
    // A text that does not shrink grows only as far as its box holds it: it fits between the
    // size it asks for and the larger one.
    bool bestFit = text.bestFit;
    // With the sizes above, a text that does not shrink becomes a best fit between 30 and 36
    // pixels, while a text that is already best fit keeps its own floor of 15.
    if (!bestFit && pixelSize > askedSize) {
        bestFit = true;
        minPixelSize = askedSize;
    }
    // Left and right are the line's start and end.
    TextAlign align = text.align;
    if (rightToLeft && align != TextAlign::Center)
        align = align == TextAlign::Left ? TextAlign::Right : TextAlign::Left;
    // Only what the layout reads counts; the box height matters only to best fit.
    if (!bestFit) boxHeight = 0;
    // Sizes the layout does not read are set to 0 before the comparison, so that a box that
    // changes only in them does not render the text again.
    if (!text.wrap && !bestFit) boxWidth = 0;
    // The choice yields a temporary string whose life the reference extends to the end of the
    // method. Without best fit the shorter text is taken as empty, so Render has no replacement to
    // try.
    const std::string& shorter = bestFit ? text.shorterText : std::string();
    // An id of 0 marks an entry just made by the lookup above, which must be rendered even if its
    // blank fields happen to match.
    bool same = entry.id != 0 && entry.source == text.text && entry.shorterSource == shorter &&
                entry.pixelSize == pixelSize && entry.boxWidth == boxWidth && entry.boxHeight == boxHeight &&
                entry.bold == text.bold && entry.wrap == text.wrap && entry.bestFit == bestFit &&
                entry.align == align && entry.rightToLeft == rightToLeft && entry.maxSide == maxSide &&
                entry.arabicIndicDigits == Text::arabicIndicDigits &&
                (!bestFit || entry.minPixelSize == minPixelSize);
    if (!same) {
        // The strings are stored as the component holds them, apart from the converted text, so
        // the next comparison needs no digit conversion.
        entry.source = text.text;
        entry.shorterSource = shorter;
        entry.arabicIndicDigits = Text::arabicIndicDigits;
        entry.text = entry.arabicIndicDigits ? ArabicIndicDigits::In(text.text) : text.text;
        entry.rightToLeft = rightToLeft;
        entry.pixelSize = pixelSize;
        entry.minPixelSize = minPixelSize;
        entry.boxWidth = boxWidth;
        entry.boxHeight = boxHeight;
        entry.bold = text.bold;
        entry.wrap = text.wrap;
        entry.bestFit = bestFit;
        entry.align = align;
        entry.maxSide = maxSide;
        Render(entry);
    }
    // Marked on a hit as well as after a render, since Evict goes by this number alone.
    entry.lastUsed = frame;
    return entry;
}

void TextCache::Evict(uint64_t before) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // The bound itself is kept: with `before` at 10, an entry last used in frame 9 goes and
        // one used in frame 10 stays.
        if (it->second.lastUsed < before) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

// Starts from the Latin face's metrics, so that an empty line still has a height, and lets the
// faces of the runs only raise the ascent and lower the descent. Descents are negative, as SDL_ttf
// gives them.
TextCache::LineMetrics TextCache::Measure(std::string_view line, bool bold, int pixelSize) {
    LineMetrics metrics;
    TTF_Font* latin = fonts_.Font(FontChain::Latin, bold, pixelSize);
    int ascent = latin ? TTF_FontAscent(latin) : pixelSize;
    int descent = latin ? TTF_FontDescent(latin) : 0;
    int skip = latin ? TTF_FontLineSkip(latin) : pixelSize;
    // Refills the shared runs_, so Render must call this before it fills runs_ for a piece of its
    // own.
    fonts_.Runs(line, bold, runs_);
    for (const FontChain::Run& run : runs_) {
        TTF_Font* font = fonts_.Font(run.face, bold, pixelSize);
        if (!font) continue;
        scratch_.assign(line.substr(run.begin, run.end - run.begin));
        if (run.face == FontChain::Arabic) {
            // The Arabic face leaves room for marks stacked high and low on every line: its lines
            // are as tall as their glyphs reach.
            for (size_t pos = 0; pos < scratch_.size();) {
                int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
                // maxY and minY are measured from the baseline, like the ascent and descent they
                // are compared with. A glyph without metrics is passed over.
                if (TTF_GlyphMetrics32(font, static_cast<Uint32>(NextCodePoint(scratch_, pos)), &minX, &maxX,
                                       &minY, &maxY, &advance) == 0) {
                    ascent = std::max(ascent, maxY);
                    descent = std::min(descent, minY);
                }
            }
        } else {
            ascent = std::max(ascent, TTF_FontAscent(font));
            descent = std::min(descent, TTF_FontDescent(font));
        }
        FontChain::SetRun(font, scratch_, run.face == FontChain::Arabic);
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, scratch_.c_str(), &w, &h) == 0) metrics.width += w;
    }
    metrics.ascent = ascent;
    // With an ascent of 20, a descent of -5 and a skip of 27 the line is 27 high; a run that
    // raises the ascent to 26 makes it 31.
    metrics.height = std::max(skip, ascent - descent);
    return metrics;
}

// Measures, cuts and measures again until the text fits. With 1000 bytes 5000 pixels wide and a
// room of 1000, the first cut keeps 180 bytes. Each pass keeps less than nine tenths of the bytes,
// so the loop ends, at the latest with an empty string and width 0. Render passes a room above 0,
// so a width that reaches the division is above 0 too.
int TextCache::CutToWidth(TTF_Font* font, int room) {
    int width = 0, h = 0;
    while (!scratch_.empty()) {
        if (TTF_SizeUTF8(font, scratch_.c_str(), &width, &h) != 0) width = 0;
        if (width <= room) return width;
        // keep a share of the bytes a little under the share of the width that fits
        size_t keep =
            static_cast<size_t>(static_cast<double>(scratch_.size()) * std::max(0, room) / width * 0.9);
        while (keep > 0 && (static_cast<unsigned char>(scratch_[keep]) & 0xc0) == 0x80) --keep;
        // `keep` has stepped back over continuation bytes to the start of a code point, so the cut
        // leaves valid UTF-8.
        scratch_.resize(keep);
    }
    return 0;
}

TextCache::Laid TextCache::Layout(const Entry& entry, int pixelSize, TextLayout::LongWords longWords,
                                  int maxHeight) {
    Laid laid;
    std::string_view text = entry.text;
    int maxWidth = entry.wrap ? std::max(1, entry.boxWidth) : -1;
    // No line is lower than the Latin face's line skip (see Measure).
    TTF_Font* latin = fonts_.Font(FontChain::Latin, entry.bold, pixelSize);
    int lowest = std::max(1, latin ? TTF_FontLineSkip(latin) : pixelSize);
    // For a height of 100 and a skip of 30 this allows 5 lines, at least 150 pixels: a text cut
    // off here still measures as too tall, and cannot pass for one that fits.
    size_t maxLines = static_cast<size_t>(std::max(0, maxHeight) / lowest) + 2;
    laid.lines = layout_.Wrap(
        text, maxWidth, [&](std::string_view piece) { return fonts_.Width(piece, entry.bold, pixelSize); },
        longWords, maxLines);
    // The block is as wide as its widest line and as high as all its lines together.
    for (const TextLayout::Line& line : laid.lines) {
        LineMetrics metrics = Measure(text.substr(line.begin, line.end - line.begin), entry.bold, pixelSize);
        laid.width = std::max(laid.width, metrics.width);
        laid.height += metrics.height;
    }
    return laid;
}

// A binary search, which relies on smaller sizes fitting whenever a larger one does. From a floor
// of 12 and a full size of 20 it searches 12 to 19 and tries 15 first. The full size is left out
// because Fit lays it out before; when the floor is not below it, the range is empty and the
// result is 0.
int TextCache::LargestFitting(const Entry& entry, TextLayout::LongWords longWords) {
    int low = std::min(entry.minPixelSize, entry.pixelSize), high = entry.pixelSize - 1;
    int found = 0;
    while (low <= high) {
        int mid = (low + high) / 2;
        Laid trial = Layout(entry, mid, longWords, entry.boxHeight);
        if ((!entry.bestFit || trial.height <= entry.boxHeight) && trial.width <= entry.boxWidth) {
            found = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return found;
}

// Tries the full size, then the largest smaller size with whole words, then the largest with words
// cut, and last the floor size. The out parameters describe the final attempt even when it returns
// false, so the caller can draw that result.
bool TextCache::Fit(Entry& entry, int& pixelSize, Laid& laid, TextLayout::LongWords& longWords,
                    int maxHeight) {
    using LongWords = TextLayout::LongWords;
    pixelSize = entry.pixelSize;
    // Under Overflow a word too long shows as a width beyond the box; under Break it shows as a
    // line marked brokenWord. The test below reads the one that applies.
    longWords = entry.bestFit ? LongWords::Overflow : LongWords::Break;
    laid = Layout(entry, pixelSize, longWords, maxHeight);
    if (entry.bestFit ? laid.height <= entry.boxHeight && laid.width <= entry.boxWidth
                      : std::none_of(laid.lines.begin(), laid.lines.end(),
                                     [](const TextLayout::Line& line) { return line.brokenWord; }))
        return true;
    // A text that does not shrink to its box still shrinks, within its floor, to keep a word whole.
    pixelSize = LargestFitting(entry, LongWords::Overflow);
    bool whole = pixelSize != 0;
    if (!whole) {
        longWords = LongWords::Break;
        pixelSize = LargestFitting(entry, longWords);
    }
    // Nothing fits even with words cut, so the floor size is used and the text runs out of its
    // box.
    if (pixelSize == 0) pixelSize = std::min(entry.minPixelSize, entry.pixelSize);
    // The trials stopped at the box height; this layout goes up to maxHeight, so that lines beyond
    // the box are drawn too.
    laid = Layout(entry, pixelSize, longWords, maxHeight);
    return whole;
}

void TextCache::Render(Entry& entry) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
    entry.width = entry.height = 0;
    entry.clipped = false;
    entry.shorter = false;
    entry.brokenWord = false;
    // A new id is given even when no texture follows. Get then takes the entry as rendered, and an
    // empty or failed text is not tried again until one of its inputs changes.
    entry.id = ++textureIds_;
    if (entry.text.empty() || !fonts_.available()) return;

    const int maxHeight = std::max(entry.boxHeight, entry.maxSide);
    int pixelSize = 0;
    Laid laid;
    TextLayout::LongWords longWords{};
    if (!Fit(entry, pixelSize, laid, longWords, maxHeight) && !entry.shorterSource.empty()) {
        // Fit reads entry.text, so the shorter text has to stand in its place while it is tried.
        std::string own = std::move(entry.text);
        entry.text =
            entry.arabicIndicDigits ? ArabicIndicDigits::In(entry.shorterSource) : entry.shorterSource;
        entry.shorter = true;
        if (!Fit(entry, pixelSize, laid, longWords, maxHeight)) {
            entry.text = std::move(own);  // neither fits whole: the text's own words are cut
            entry.shorter = false;
            // Lines are byte offsets into entry.text, so those of the shorter text are useless
            // once the own text is back.
            Fit(entry, pixelSize, laid, longWords, maxHeight);
        }
    }
    entry.drawnPixelSize = pixelSize;
    for (const TextLayout::Line& line : laid.lines) entry.brokenWord = entry.brokenWord || line.brokenWord;
    // Lines leave out trailing spaces, so a text of nothing but spaces has width 0 and ends here
    // without a texture.
    if (laid.width <= 0 || laid.height <= 0) return;

    // A block larger than any screen shows keeps the lines at its top left that the bound holds.
    const int maxSide = std::max(1, entry.maxSide);
    const int blockWidth = std::min(laid.width, maxSide), blockHeight = std::min(laid.height, maxSide);
    if (blockWidth < laid.width || blockHeight < laid.height) {
        entry.clipped = true;
        spdlog::warn("text of {} bytes: its block of {}x{} is cut to {}x{}", entry.text.size(), laid.width,
                     laid.height, blockWidth, blockHeight);
    }
    SDL_Surface* block =
        SDL_CreateRGBSurfaceWithFormat(0, blockWidth, blockHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) {
        spdlog::warn("text of {} bytes: no surface of {}x{}: {}", entry.text.size(), blockWidth, blockHeight,
                     SDL_GetError());
        return;
    }
    // White, transparent: glyphs blended on it keep their white, and only their coverage counts.
    SDL_FillRect(block, nullptr, 0x00ffffff);
    std::string_view text = entry.text;
    std::unique_ptr<BidiParagraph> paragraph;
    size_t paragraphBegin = 0, paragraphEnd = 0;
    int y = 0;
    for (const TextLayout::Line& line : laid.lines) {
        if (y >= blockHeight) break;
        // The bidirectional order depends on the whole paragraph, so one BidiParagraph serves all
        // lines wrapped from it and is replaced when a line starts at or past its end.
        if (!paragraph || line.begin >= paragraphEnd) {
            // Looks back for the newline that ends the paragraph before. In "ab\ncd" the line at 3
            // finds it at 2, so the paragraph runs from 3 to 5. A line at 0 is handled apart
            // because 0 - 1 would wrap around.
            size_t newline = line.begin == 0 ? std::string_view::npos : text.rfind('\n', line.begin - 1);
            paragraphBegin = newline == std::string_view::npos ? 0 : newline + 1;
            paragraphEnd = std::min(text.size(), text.find('\n', line.begin));
            paragraph = std::make_unique<BidiParagraph>(
                text.substr(paragraphBegin, paragraphEnd - paragraphBegin), entry.rightToLeft);
        }
        LineMetrics metrics = Measure(text.substr(line.begin, line.end - line.begin), entry.bold, pixelSize);
        // Offsets go by the full laid width, not the clipped one. In a block 200 wide, a line of
        // 120 starts at 80 when aligned right and at 40 when centered.
        int x = entry.align == TextAlign::Left    ? 0
                : entry.align == TextAlign::Right ? laid.width - metrics.width
                                                  : (laid.width - metrics.width) / 2;
        paragraph->VisualRuns(line.begin - paragraphBegin, line.end - paragraphBegin, visual_);
        for (const BidiParagraph::Run& bidi : visual_) {
            std::string_view piece = text.substr(paragraphBegin + bidi.begin, bidi.end - bidi.begin);
            fonts_.Runs(piece, entry.bold, runs_);
            // Font runs come in reading order while x moves from left to right, so in a
            // right-to-left piece the last run is drawn first.
            if (bidi.rightToLeft) std::reverse(runs_.begin(), runs_.end());
            for (const FontChain::Run& run : runs_) {
                if (x >= blockWidth) break;
                TTF_Font* font = fonts_.Font(run.face, entry.bold, pixelSize);
                if (!font) continue;
                scratch_.assign(piece.substr(run.begin, run.end - run.begin));
                FontChain::SetRun(font, scratch_, bidi.rightToLeft);
                int advance = 0, h = 0;
                TTF_SizeUTF8(font, scratch_.c_str(), &advance, &h);
                // Shortens scratch_ before it is rendered, so that a very long run does not need a
                // glyph surface wider than a texture may be.
                if (x + advance > maxSide) advance = CutToWidth(font, maxSide - std::max(0, x));
                if (SDL_Surface* glyphs =
                        TTF_RenderUTF8_Blended(font, scratch_.c_str(), SDL_Color{255, 255, 255, 255})) {
                    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
                    // SDL_ttf puts the baseline one font ascent below the top of its surface.
                    // Shifting by the difference puts faces on one baseline: with a line ascent of
                    // 26, a font of ascent 20 starts 6 pixels lower.
                    SDL_Rect at{x, y + metrics.ascent - TTF_FontAscent(font), glyphs->w, glyphs->h};
                    SDL_BlitSurface(glyphs, nullptr, block, &at);
                    SDL_FreeSurface(glyphs);
                }
                x += advance;
            }
        }
        y += metrics.height;
    }
    // The texture holds its own copy of the pixels, so the surface is freed below whether or not
    // this succeeds.
    entry.texture = SDL_CreateTextureFromSurface(renderer_, block);
    if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        entry.width = block->w;
        entry.height = block->h;
    } else {
        spdlog::warn("text \"{}\": no texture: {}", entry.text, SDL_GetError());
    }
    SDL_FreeSurface(block);
}

}  // namespace engine
