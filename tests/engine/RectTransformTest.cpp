#include <gtest/gtest.h>

#include "platform/engine/RectTransform.h"

namespace {

using engine::Rect;
using engine::RectTransform;

// A column stretched across its parent stops at its maximum width, cut about its pivot: centred,
// or held to the start or to the end, so that a mirrored layout keeps it in the mirrored place.
TEST(RectTransform, AWidthBeyondTheMaximumIsCutAboutThePivot) {
    struct Case {
        const char* what;
        float parentWidth;
        float pivotX;
        float x, width;  // of the rectangle laid out
    };
    const Case cases[] = {
        {"narrower parent: stretched as before", 1080, 0.5f, 48, 984},
        {"as wide as the maximum", 1536, 0.5f, 48, 1440},
        {"wider parent, centred", 2560, 0.5f, 560, 1440},
        {"wider parent, at the start", 2560, 0, 48, 1440},
        {"wider parent, at the end", 2560, 1, 1072, 1440},
    };
    for (const Case& c : cases) {
        RectTransform rect = RectTransform::Fill();
        rect.sizeDelta = {-2 * 48.f, 0};
        rect.pivot.x = c.pivotX;
        rect.anchoredPosition.x = (0.5f - c.pivotX) * 2 * 48;  // the margin kept at the held side
        rect.maxWidth = 1440;
        const Rect r = rect.LocalRect({0, 0, c.parentWidth, 1920});
        EXPECT_FLOAT_EQ(r.x, c.x) << c.what;
        EXPECT_FLOAT_EQ(r.width, c.width) << c.what;
        EXPECT_FLOAT_EQ(r.height, 1920) << c.what;
    }
}

}  // namespace
