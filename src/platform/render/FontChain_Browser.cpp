/*
 * Fills the table of font files from a tab-separated list while the chain is constructed. A line
 * that names a known family claims the slot of its weight, and one such line is enough to make the
 * chain available. A second pass then lets regular files serve as bold. If SDL_ttf does not start,
 * the list is not read.
 */
#include <spdlog/spdlog.h>

#include <fstream>
#include <sstream>

#include "platform/render/FontChain.h"

namespace engine {

namespace {

// The page's list of packed fonts: one face a line, "family<TAB>regular|bold<TAB>file<TAB>index".
constexpr const char* fontList = "/fonts/fonts.tsv";

}  // namespace

FontChain::FontChain() {
    if (!StartFonts()) return;
    std::ifstream list(fontList);
    if (!list) spdlog::error("fonts: no list of fonts at {}", fontList);
    for (std::string line; std::getline(list, line);) {
        std::istringstream fields(line);
        std::string family, weight, path, index;
        if (!std::getline(fields, family, '\t') || !std::getline(fields, weight, '\t') ||
            !std::getline(fields, path, '\t')) {
            spdlog::warn("fonts: a line of {} is not family, weight and file: {}", fontList, line);
            continue;
        }
        // The index may be left out: the field then stays empty and counts as 0.
        std::getline(fields, index, '\t');
        for (int face = 0; face < faceCount; ++face)
            if (family == families[face]) {
                files_[face][weight == "bold"] = {path, index.empty() ? 0 : std::stoi(index)};
                available_ = true;
            }
    }
    for (int face = 0; face < faceCount; ++face) {
        if (files_[face][1].path.empty()) files_[face][1] = files_[face][0];  // regular stands in for bold
        if (files_[face][0].path.empty()) spdlog::warn("fonts: {} not packed", families[face]);
    }
}

}  // namespace engine
