/*
 * Decides which script outside the keyboard sets a letter belongs to, and which of these scripts a
 * language's answers may use. Both lookups read one table that is built on first use and then
 * lives until the program exits, so the pointers they hand out stay valid and are not the caller's
 * to delete. A letter counts as part of a script only when each of its code points falls in one of
 * the script's blocks.
 */
#include "questions/LetterScript.h"

#include <algorithm>
#include <array>

#include "platform/render/Utf8.h"
#include "questions/languagesEnum.h"

namespace {

// The values index the table in Scripts(), so both must keep the same order.
enum ScriptIndex { arabic, thai, hiragana, katakana, hangul };

// Kana answers may hold the long-vowel mark, which stands in the katakana block.
constexpr char32_t longVowelMark = 0x30FC;

const std::array<LetterScript, 5>& Scripts() {
    static const std::array<LetterScript, 5> scripts{
        LetterScript({{0x0621, 0x064A}},
                     {"ا", "ب", "ت", "ث", "ج", "ح", "خ", "د", "ذ", "ر", "ز", "س", "ش", "ص",
                      "ض", "ط", "ظ", "ع", "غ", "ف", "ق", "ك", "ل", "م", "ن", "ه", "و", "ي"}),
        LetterScript({{0x0E01, 0x0E4E}},
                     {"ก", "ข", "ค", "ฆ", "ง", "จ", "ฉ", "ช", "ซ", "ฌ", "ญ", "ฎ", "ฏ", "ฐ",
                      "ฑ", "ฒ", "ณ", "ด", "ต", "ถ", "ท", "ธ", "น", "บ", "ป", "ผ", "ฝ", "พ",
                      "ฟ", "ภ", "ม", "ย", "ร", "ล", "ว", "ศ", "ษ", "ส", "ห", "ฬ", "อ", "ฮ"}),
        LetterScript(
            {{0x3041, 0x309F}, {longVowelMark, longVowelMark}},
            {"あ", "い", "う", "え", "お", "か", "き", "く", "け", "こ", "さ", "し", "す", "せ", "そ", "た",
             "ち", "つ", "て", "と", "な", "に", "ぬ", "ね", "の", "は", "ひ", "ふ", "へ", "ほ", "ま", "み",
             "む", "め", "も", "や", "ゆ", "よ", "ら", "り", "る", "れ", "ろ", "わ", "を", "ん"}),
        LetterScript(
            {{0x30A1, 0x30FF}},
            {"ア", "イ", "ウ", "エ", "オ", "カ", "キ", "ク", "ケ", "コ", "サ", "シ", "ス", "セ", "ソ", "タ",
             "チ", "ツ", "テ", "ト", "ナ", "ニ", "ヌ", "ネ", "ノ", "ハ", "ヒ", "フ", "ヘ", "ホ", "マ", "ミ",
             "ム", "メ", "モ", "ヤ", "ユ", "ヨ", "ラ", "リ", "ル", "レ", "ロ", "ワ", "ヲ", "ン"}),
        LetterScript({{0xAC00, 0xD7A3}},
                     {"가", "나", "다", "라", "마", "바", "사", "아", "자", "차", "카", "타", "파",
                      "하", "고", "노", "도", "로", "모", "보", "소", "오", "조", "초", "구", "누",
                      "두", "루", "무", "부", "수", "우", "주", "기", "니", "디", "리", "미", "비",
                      "시", "이", "지", "치", "한", "국", "서", "울", "산", "강", "대", "민", "인",
                      "전", "정", "성", "상", "동", "선", "일", "원", "경", "신", "문", "영", "장"}),
    };
    return scripts;
}

}  // namespace

LetterScript::LetterScript(std::vector<Block> blocks, std::vector<std::string> fillers)
    : blocks(std::move(blocks)), fillers(std::move(fillers)) {}

bool LetterScript::Holds(std::string_view letter) const {
    // The loop below would accept an empty letter without testing anything.
    if (letter.empty()) return false;
    for (size_t pos = 0; pos < letter.size();) {
        const char32_t c = engine::NextCodePoint(letter, pos);
        const bool inside = std::any_of(blocks.begin(), blocks.end(), [c](const Block& block) {
            return c >= block.first && c <= block.last;
        });
        // Combining marks must lie in the blocks too: Thai U+0E01 followed by U+0E48 is held,
        // since its block runs from U+0E01 to U+0E4E.
        if (!inside) return false;
    }
    return true;
}

// The first match in table order wins. The long-vowel mark alone lies in the blocks of both kana
// entries, so it yields hiragana, which stands before katakana.
const LetterScript* LetterScript::Of(std::string_view letter) {
    for (const LetterScript& script : Scripts())
        if (script.Holds(letter)) return &script;
    return nullptr;
}

std::vector<const LetterScript*> LetterScript::ForLanguage(std::string_view language) {
    const auto& scripts = Scripts();
    const auto value = languagesEnumFromName(language);
    // An unknown name gives the same empty list as a language without an entry here.
    if (!value) return {};
    switch (*value) {
        case languagesEnum::ARABIC:
            return {&scripts[arabic]};
        case languagesEnum::THAI:
            return {&scripts[thai]};
        case languagesEnum::JAPANESE:
            return {&scripts[hiragana], &scripts[katakana]};
        case languagesEnum::KOREAN:
            return {&scripts[hangul]};
        default:
            return {};
    }
}
