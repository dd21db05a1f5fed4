#pragma once

#include "platform/engine/Graphic.h"
#include "platform/media/Picture.h"

namespace engine {

// A picture (or, without one, a panel of its colour) stretched over the object's rectangle,
// optionally filled only in part.
class Image : public Graphic {
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };

    PictureHandle picture;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;       // 0..1
    bool fillClockwise = true;  // radial fills start at the top
    bool preserveAspect = false;
    float cornerRadius = 0;  // design units; rounded panel
    // A picture that points a way (a back arrow): drawn mirrored in a layout read right to left.
    bool mirrorInRightToLeft = false;
};

}  // namespace engine
