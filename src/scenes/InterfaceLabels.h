#pragma once

#include <vector>

#include "foundation/InterfaceText.h"
#include "questions/UITextGroupLocalization.h"

namespace engine {
class Text;
}

// Collects the fixed labels of a scene with the interface text each shows; the interface-text
// controller fills them whenever the language is applied.
class InterfaceLabels {
public:
    // `index` is one of the InterfaceText names.
    void Add(engine::Text& label, int index) { group_.UITextArrayArray.push_back({index, &label}); }
    UITextGroupLocalization Take() { return std::move(group_); }

private:
    UITextGroupLocalization group_;
};
