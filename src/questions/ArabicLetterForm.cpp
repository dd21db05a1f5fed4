#include "questions/ArabicLetterForm.h"

#include <fribidi.h>
#include <unicode/uchar.h>

#include "platform/render/Utf8.h"

namespace {

// The zero width joiner: beside a letter it makes the shaper give the letter the form it takes
// when joined on that side, with nothing else drawn.
constexpr std::string_view kJoiner = "\u200d";

char32_t First(std::string_view cluster) {
    size_t pos = 0;
    return cluster.empty() ? 0 : engine::NextCodePoint(cluster, pos);
}

FriBidiJoiningType Joining(std::string_view cluster) {
    return cluster.empty() ? FRIBIDI_JOINING_TYPE_U : fribidi_get_joining_type(First(cluster));
}

bool JoinsNext(FriBidiJoiningType type) {
    return type == FRIBIDI_JOINING_TYPE_D || type == FRIBIDI_JOINING_TYPE_C;
}

bool JoinsPrevious(FriBidiJoiningType type) {
    return type == FRIBIDI_JOINING_TYPE_D || type == FRIBIDI_JOINING_TYPE_R || type == FRIBIDI_JOINING_TYPE_C;
}

}  // namespace

std::string ArabicLetterForm::Of(std::string_view before, std::string_view letter, std::string_view after) {
    if (letter.empty() || u_charDirection(static_cast<UChar32>(First(letter))) != U_RIGHT_TO_LEFT_ARABIC)
        return std::string(letter);
    const FriBidiJoiningType own = Joining(letter);
    std::string form;
    if (JoinsPrevious(own) && JoinsNext(Joining(before))) form += kJoiner;
    form += letter;
    if (JoinsNext(own) && JoinsPrevious(Joining(after))) form += kJoiner;
    return form;
}
