/*
 * Cuts UTF-8 text into the units a reader takes for letters, and composes accents, both through
 * ICU. Split gets the byte offset where each cluster stops from ClusterEnds and copies the pieces
 * between neighbouring offsets; IsOne counts those pieces. When ICU reports a failure the text
 * still comes back, cut by code point or unchanged, so a caller has no error to handle.
 */
#include "questions/Graphemes.h"

#include <spdlog/spdlog.h>
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>

#include <memory>

#include "platform/render/Utf8.h"

namespace {

// Cluster ends as byte offsets, or nothing when ICU cannot iterate the text.
std::vector<size_t> ClusterEnds(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> clusters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    UText utf8 = UTEXT_INITIALIZER;
    if (U_SUCCESS(status)) utext_openUTF8(&utf8, text.data(), static_cast<int64_t>(text.size()), &status);
    // The iterator walks the UTF-8 bytes through the UText, so its positions are byte offsets. It
    // keeps a shallow clone, which is why the UText may be closed before the loop while `text`
    // must stay alive.
    if (U_SUCCESS(status)) clusters->setText(&utf8, status);
    utext_close(&utf8);
    if (U_FAILURE(status)) {
        spdlog::warn("graphemes: cannot iterate a text: {}", u_errorName(status));
        return {};
    }
    std::vector<size_t> ends;
    for (int32_t end = clusters->next(); end != icu::BreakIterator::DONE; end = clusters->next())
        ends.push_back(static_cast<size_t>(end));
    return ends;
}

}  // namespace

std::vector<std::string> Graphemes::Split(std::string_view text) {
    std::vector<std::string> clusters;
    std::vector<size_t> ends = ClusterEnds(text);
    // An "e" with a combining acute is 3 bytes: ICU gives the end 3 and so one cluster, the
    // fallback gives 1 and 3 and so two. Empty text has no ends either way and gives no clusters.
    if (ends.empty() || ends.back() != text.size()) {
        // Without ICU's rules, each code point stands alone.
        ends.clear();
        for (size_t pos = 0; pos < text.size();) {
            engine::NextCodePoint(text, pos);
            ends.push_back(pos);
        }
    }
    size_t begin = 0;
    for (size_t end : ends) {
        clusters.emplace_back(text.substr(begin, end - begin));
        begin = end;
    }
    return clusters;
}

bool Graphemes::IsOne(std::string_view text) {
    return !text.empty() && Split(text).size() == 1;
}

std::string Graphemes::Composed(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) return std::string(text);
    const icu::UnicodeString source =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    const icu::UnicodeString composed = nfc->normalize(source, status);
    if (U_FAILURE(status)) return std::string(text);
    std::string out;
    composed.toUTF8String(out);
    return out;
}
