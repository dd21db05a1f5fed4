/*
 * Splits text into runs that one font face each can draw, and measures text by adding up those
 * runs. Runs picks a face from the character's script and checks it through HasGlyph, which opens
 * fonts through Font; Width then shapes each run at the wanted size. StartFonts has to succeed
 * before fonts can be opened, and opened fonts stay cached until the destructor. Width overwrites
 * runs_ and scratch_ and changes settings on the cached fonts, so calls on one chain must not
 * overlap.
 */
#include "platform/render/FontChain.h"

#include <spdlog/spdlog.h>

#include "platform/render/Utf8.h"

namespace engine {

namespace {

// Whether a face has a glyph does not depend on the size, so all probes share one font per face
// and weight.
constexpr int probeSize = 16;

// Digits, spaces, punctuation, symbols and combining marks name no script of their own; Runs lets
// them join the text around them.
bool Neutral(char32_t c) {
    if (c < 0x80) return !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
    return (c >= 0x00a0 && c <= 0x00bf) || c == 0x00d7 || c == 0x00f7 || (c >= 0x2000 && c <= 0x206f) ||
           (c >= 0x20a0 && c <= 0x20cf) || (c >= 0x2190 && c <= 0x23ff) || IsCombiningMark(c);
}

}  // namespace

bool FontChain::StartFonts() {
    if (TTF_Init() != 0) {
        spdlog::error("fonts: cannot start SDL_ttf: {}", TTF_GetError());
        return false;
    }
    started_ = true;
    return true;
}

// The fonts go first, as they need the library that TTF_Quit shuts down.
FontChain::~FontChain() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (started_) TTF_Quit();
}

int FontChain::FaceForScript(char32_t c) {
    if (Neutral(c)) return -1;
    if ((c >= 0x0600 && c <= 0x06ff) || (c >= 0x0750 && c <= 0x077f) || (c >= 0x08a0 && c <= 0x08ff) ||
        (c >= 0xfb50 && c <= 0xfdff) || (c >= 0xfe70 && c <= 0xfeff))
        return Arabic;
    if (c >= 0x0e00 && c <= 0x0e7f) return Thai;
    if (IsCjk(c)) return Cjk;
    // Whatever is not listed above, Cyrillic for instance, starts out here; Runs looks for another
    // face when this one has no glyph.
    return Latin;
}

TTF_Font* FontChain::Font(int face, bool bold, int pixelSize) {
    auto key = std::make_tuple(face, bold, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const FaceFile& file = files_[face][bold];
    TTF_Font* font = nullptr;
    if (!file.path.empty()) {
        font = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.index);
        if (font) {
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        } else {
            spdlog::warn("fonts: cannot open {}: {}", file.path, TTF_GetError());
        }
    }
    // A failed open is stored as null too, so a missing file is tried and warned about once per
    // face, weight and size, not for each character.
    fonts_.emplace(key, font);
    return font;
}

bool FontChain::HasGlyph(int face, bool bold, char32_t c) {
    TTF_Font* font = Font(face, bold, probeSize);
    return font && TTF_GlyphIsProvided32(font, c);
}

void FontChain::Runs(std::string_view text, bool bold, std::vector<Run>& out) {
    out.clear();
    for (size_t pos = 0; pos < text.size();) {
        size_t begin = pos;
        char32_t c = NextCodePoint(text, pos);
        int wanted = FaceForScript(c);
        int current = out.empty() ? -1 : out.back().face;
        int face = wanted;
        if (wanted < 0 && current < 0) {
            // Leading neutrals (a joiner before an Arabic letter) go with the first letter's face.
            for (size_t ahead = pos; ahead < text.size() && face < 0;)
                face = FaceForScript(NextCodePoint(text, ahead));
            // The test for a negative face comes first because Font uses the face as an array
            // index. Text with no letters at all falls to Latin.
            if (face < 0 || !(HasGlyph(face, bold, c) || c == 0x200c || c == 0x200d)) face = Latin;
        } else if (wanted < 0) {
            // A space after Arabic stays in the Arabic run if that face has it, which keeps the
            // run whole. The joiners U+200C and U+200D stay regardless, since they shape the
            // letters beside them.
            face = HasGlyph(current, bold, c) || c == 0x200c || c == 0x200d ? current : Latin;
        }
        // When no face has the glyph, the loop leaves the first choice standing, so every
        // character still lands in a run.
        if (!HasGlyph(face, bold, c) && c != '\n' && c != 0x200c && c != 0x200d)
            for (int other = 0; other < faceCount; ++other)
                if (HasGlyph(other, bold, c)) {
                    face = other;
                    break;
                }
        // For the first character current is -1, which no chosen face equals, so out.back() is not
        // touched while out is empty.
        if (face == current)
            out.back().end = pos;
        else
            out.push_back({begin, pos, face});
    }
}

// The first character with a script of its own decides for the run: "12 ab" passes over the digits
// and the space and is set as Latin. The settings stay on the cached font, so they must be made
// anew before each run.
void FontChain::SetRun(TTF_Font* font, std::string_view run, bool rightToLeft) {
    UScriptCode script = USCRIPT_COMMON;
    for (size_t pos = 0; pos < run.size() && (script == USCRIPT_COMMON || script == USCRIPT_INHERITED);) {
        UErrorCode status = U_ZERO_ERROR;
        script = uscript_getScript(static_cast<UChar32>(NextCodePoint(run, pos)), &status);
    }
    TTF_SetFontScriptName(font, uscript_getShortName(script));
    TTF_SetFontDirection(font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
}

int FontChain::Width(std::string_view text, bool bold, int pixelSize) {
    Runs(text, bold, runs_);
    int width = 0;
    for (const Run& run : runs_) {
        TTF_Font* font = Font(run.face, bold, pixelSize);
        if (!font) continue;
        // The copy gives SDL_ttf the terminating null that a piece of a string_view lacks.
        scratch_.assign(text.substr(run.begin, run.end - run.begin));
        SetRun(font, scratch_, run.face == Arabic);
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, scratch_.c_str(), &w, &h) == 0) width += w;
    }
    return width;
}

}  // namespace engine
