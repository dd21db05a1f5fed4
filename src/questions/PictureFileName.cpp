/*
 * Turns a question's identity into a picture's file name by escaping it byte by byte and adding
 * the extension.
 */
#include "questions/PictureFileName.h"

namespace {

// '%' is not kept and so becomes %25, which tells an identity holding the text "%2F" from one
// holding "/".
bool KeptAsItIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '-';
}

void AppendEscaped(std::string& out, unsigned char c) {
    static constexpr char hex[] = "0123456789ABCDEF";
    out.push_back('%');
    out.push_back(hex[c >> 4]);
    out.push_back(hex[c & 0x0f]);
}

}  // namespace

std::string PictureFileName::Encode(std::string_view questionID) {
    std::string name;
    name.reserve(questionID.size());
    // "." and ".." name folders, not files.
    const bool onlyDots = questionID == "." || questionID == "..";
    for (const char ch : questionID) {
        // A plain char may be negative from 0x80 up and would then index outside the hex digits;
        // "é" in UTF-8 gives %C3%A9.
        const auto c = static_cast<unsigned char>(ch);
        if (KeptAsItIs(c) && !onlyDots)
            name.push_back(ch);
        else
            AppendEscaped(name, c);
    }
    return name;
}

std::string PictureFileName::ForQuestion(std::string_view questionID) {
    return Encode(questionID) + ".jpg";
}
