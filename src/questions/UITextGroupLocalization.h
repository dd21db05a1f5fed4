#pragma once

#include <vector>

namespace engine {
class Text;
}

// A label and the position of its interface text.
struct UITextElement {
    int indexInXML = 0;
    engine::Text* UIText = nullptr;
    bool upperCase = false;  // shown in capitals, as the language writes them
};

// Labels that never change, filled from the interface texts when the language is applied.
struct UITextGroupLocalization {
    std::vector<UITextElement> UITextArrayArray;
};
