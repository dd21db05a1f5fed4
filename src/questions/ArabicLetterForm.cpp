#include "questions/ArabicLetterForm.h"

#include <unicode/uchar.h>

#include "platform/render/Utf8.h"
#include "questions/ArabicFixer.h"

namespace {

// Lam joins with a following alef into one ligature; beh and dal join as lam and alef do,
// without one, so they stand in for them when a single letter's form is wanted.
constexpr std::string_view kLam = "\u0644";
constexpr std::string_view kLamStandIn = "\u0628";
constexpr std::string_view kAlefStandIn = "\u062f";

std::u32string CodePoints(std::string_view text) {
    std::u32string codes;
    for (size_t pos = 0; pos < text.size();) codes.push_back(engine::NextCodePoint(text, pos));
    return codes;
}

// The first code point of a cluster: its marks do not change how its neighbours join.
std::string_view Base(std::string_view cluster) {
    size_t pos = 0;
    if (!cluster.empty()) engine::NextCodePoint(cluster, pos);
    return cluster.substr(0, pos);
}

std::u32string Shaped(std::string_view text) {
    return CodePoints(ArabicFixer::Fix(text));
}

// The letter's part of its shaped neighbourhood, which comes back in visual order: the letter
// after it, the letter, the letter before it. Empty when a ligature merged them.
std::u32string Middle(std::string_view before, std::string_view letter, std::string_view after) {
    const std::u32string alone = Shaped(letter);
    const size_t left = Shaped(after).size();
    const size_t right = Shaped(before).size();
    const std::u32string all = Shaped(std::string(before) + std::string(letter) + std::string(after));
    if (all.size() != left + alone.size() + right) return {};
    return all.substr(left, alone.size());
}

}  // namespace

std::string ArabicLetterForm::Of(std::string_view before, std::string_view letter, std::string_view after) {
    const std::string_view base = Base(letter);
    if (base.empty() || u_charDirection(static_cast<UChar32>(CodePoints(base)[0])) != U_RIGHT_TO_LEFT_ARABIC)
        return std::string(letter);
    before = Base(before);
    after = Base(after);
    std::u32string form = Middle(before, letter, after);
    if (form.empty()) {
        if (before == kLam) before = kLamStandIn;
        if (base == kLam && !after.empty()) after = kAlefStandIn;
        form = Middle(before, letter, after);
    }
    if (form.empty()) form = Shaped(letter);
    std::string out;
    for (char32_t c : form) engine::AppendCodePoint(out, c);
    return out;
}
