#pragma once

#include <vector>

#include "foundation/InterfaceText.h"
#include "questions/UITextGroupLocalization.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// Collects the fixed labels of a scene with the interface text each shows, and the images of the
// logo; the interface-text controller fills them whenever the language is applied.
class InterfaceLabels {
public:
    // `index` is one of the InterfaceText names.
    void Add(engine::Text& label, int index) { group_.UITextArrayArray.push_back({index, &label}); }
    // The same, shown in capitals.
    void AddInCapitals(engine::Text& label, int index) {
        group_.UITextArrayArray.push_back({index, &label, true});
    }
    void AddLogo(engine::Image& logo) { logos_.push_back(&logo); }
    UITextGroupLocalization Take() { return std::move(group_); }
    std::vector<engine::Image*> TakeLogos() { return std::move(logos_); }

private:
    UITextGroupLocalization group_;
    std::vector<engine::Image*> logos_;
};
