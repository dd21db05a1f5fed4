/*
 * Fills the table of font files by asking fontconfig for each family, regular and bold. An answer
 * counts only when it bears the requested family name, since fontconfig offers the nearest font it
 * has. Within a face regular is looked up before bold, because a bold one not found borrows the
 * regular file. The configuration is loaded for this pass and destroyed after it.
 */
#include <fontconfig/fontconfig.h>
#include <spdlog/spdlog.h>

#include <strings.h>

#include "platform/render/FontChain.h"

namespace engine {

namespace {

// Asks fontconfig for a family; empty when it would only give a substitute.
bool Match(FcConfig* config, const char* family, bool bold, std::string& path, int& index) {
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger,
                                        bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, nullptr);
    // FcFontMatch expects a pattern already completed by both substitutions.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return false;
    bool sameFamily = false;
    FcChar8* name = nullptr;
    // A font can carry several family names, so all are compared, ignoring case.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (strcasecmp(reinterpret_cast<const char*>(name), family) == 0) sameFamily = true;
    FcChar8* file = nullptr;
    int faceIndex = 0;
    bool ok = sameFamily && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
    if (ok) {
        // Copied now, because the string belongs to the match destroyed below.
        path = reinterpret_cast<const char*>(file);
        if (FcPatternGetInteger(match, FC_INDEX, 0, &faceIndex) == FcResultMatch) index = faceIndex;
    }
    FcPatternDestroy(match);
    return ok;
}

}  // namespace

FontChain::FontChain() {
    if (!StartFonts()) return;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) {
        spdlog::error("fonts: fontconfig has no configuration");
        return;
    }
    for (int face = 0; face < faceCount; ++face)
        for (int bold = 0; bold < 2; ++bold) {
            FaceFile& file = files_[face][bold];
            if (Match(config, families[face], bold, file.path, file.index)) {
                available_ = true;
            } else if (bold && !files_[face][0].path.empty()) {
                file = files_[face][0];  // a regular face stands in for a missing bold one
            } else {
                spdlog::warn("fonts: {}{} not found", families[face], bold ? " Bold" : "");
            }
        }
    FcConfigDestroy(config);
}

}  // namespace engine
