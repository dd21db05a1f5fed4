#pragma once

#include <string>

#include "platform/engine/Geometry.h"

namespace engine {
class SceneObject;
}

// The pictures made for sharing: an object of a screenshot layout drawn off screen as tall as it
// shows on the screen, never above maxImageHeight, and written as an RGB PNG in the data folder.
class SharePicture {
public:
    static constexpr float maxImageHeight = 1080.0f;

    // The pixel sizes of one picture. The frame is the whole screen scaled by `scale`; the
    // picture is the object's part of it, at the object's own aspect.
    struct Size {
        double scale = 1;
        int frameWidth = 0;
        int frameHeight = 0;
        int width = 0;
        int height = 0;
    };

    // The sizes for an object of `objectSize` layout units in a layout designed at
    // `referenceResolution`, on a screen of the given pixels. Nothing is drawn for an empty size.
    static Size Fit(engine::Vec2 objectSize, engine::Vec2 referenceResolution, int screenWidth,
                    int screenHeight);

    // Draws the object (shown or not) into a picture of the fitted size and writes it as PNG at
    // `path` of the data folder, replacing an earlier file whole. False when the object has no
    // size or the picture could not be made or written (logged with `what`).
    static bool RenderAndWrite(const engine::SceneObject& object, engine::Vec2 referenceResolution,
                               const std::string& path, const char* what);
    // Draws the object into a picture of `width` x `height` pixels and writes it as above.
    static bool Write(const engine::SceneObject& object, int width, int height, const std::string& path,
                      const char* what);
};
