#pragma once

#include <SDL_ttf.h>

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine {

// The fonts texts are drawn with: one face per script, found with fontconfig on the desktop and in
// the packed list of fonts in the browser, each opened once per pixel size. Text is split into
// runs of one face; a face that lacks a glyph passes it on down the chain, ending with the
// fallback face. Runs are shaped by HarfBuzz through SDL_ttf.
class FontChain {
public:
    enum Face { Latin, Arabic, Thai, Cjk, Fallback, faceCount };
    // The family of each face.
    static constexpr std::array<const char*, faceCount> families = {
        "Noto Sans", "Noto Sans Arabic", "Noto Sans Thai", "Noto Sans CJK JP", "DejaVu Sans"};

    struct Run {
        size_t begin = 0;  // bytes
        size_t end = 0;
        int face = Latin;
    };

    FontChain();
    ~FontChain();
    FontChain(const FontChain&) = delete;
    FontChain& operator=(const FontChain&) = delete;

    // The face a code point's script asks for (Latin serves Cyrillic and Greek too), or -1 for
    // neutral characters (spaces, digits, punctuation), which keep the face before them.
    static int FaceForScript(char32_t c);

    // Splits UTF-8 text into runs of one face each.
    void Runs(std::string_view text, bool bold, std::vector<Run>& out);
    // The font of a face at a pixel size, opened on first use; nullptr when the face is missing.
    TTF_Font* Font(int face, bool bold, int pixelSize);
    // Readies a font to shape a run of one face: its script, and its direction (a run in
    // reading order; HarfBuzz lays out a right-to-left one from the right).
    static void SetRun(TTF_Font* font, std::string_view run, bool rightToLeft);
    // The width of a text in pixels, run by run, each shaped in its script's own direction.
    int Width(std::string_view text, bool bold, int pixelSize);
    // False when no face at all was found: texts cannot be drawn.
    bool available() const { return available_; }

private:
    struct FaceFile {
        std::string path;
        int index = 0;
    };

    bool HasGlyph(int face, bool bold, char32_t c);
    // Starts SDL_ttf; false (logged) when it cannot start.
    bool StartFonts();

    std::array<std::array<FaceFile, 2>, faceCount> files_;  // [face][bold]
    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
    std::vector<Run> runs_;
    std::string scratch_;
    bool available_ = false;
    bool started_ = false;  // SDL_ttf was started by us
};

}  // namespace engine
