#pragma once

#include <string>
#include <string_view>

namespace engine {

// Western digits written as Arabic-Indic ones where they belong to Arabic text: the digits of a
// number after Arabic letters or standing alone; those after a Latin letter are part of a name
// or formula ("K2", "H2O", "Sputnik 1") and stay as they are (ICU's contextual digit shaping).
class ArabicIndicDigits {
public:
    static std::string In(std::string_view text);
};

}  // namespace engine
