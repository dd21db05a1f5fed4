/*
 * Turns a scene object into a PNG for sharing. RenderAndWrite measures the object, lets Fit
 * convert its layout units into pixels, and hands the result to Write, which renders, encodes and
 * stores it. Callers learn of a failure from the returned bool, and the log names it with their
 * label.
 */
#include "social/SharePicture.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <optional>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/files/DataFiles.h"
#include "platform/render/Screenshot.h"

SharePicture::Size SharePicture::Fit(engine::Vec2 objectSize, engine::Vec2 referenceResolution,
                                     int screenWidth, int screenHeight) {
    Size size;
    // Returns zero width and height, which RenderAndWrite reports as a picture without size; it
    // also keeps the divisions below from dividing by zero.
    if (objectSize.x <= 0 || objectSize.y <= 0 || referenceResolution.y <= 0) return size;
    // An object of 540 x 1080 units in a layout 1920 high, on a screen 3840 pixels high, comes to
    // 2160 pixels. That exceeds 1080, so scale becomes 0.5 and height 1080; the width follows from
    // the object's aspect as 540.
    double height = static_cast<double>(objectSize.y) / referenceResolution.y * screenHeight;
    if (height > maxImageHeight) {
        size.scale = maxImageHeight / height;
        height *= size.scale;
    }
    const double width = static_cast<double>(objectSize.x) / objectSize.y * height;
    size.frameWidth = static_cast<int>(std::trunc(size.scale * screenWidth));
    size.frameHeight = static_cast<int>(std::trunc(size.scale * screenHeight));
    size.width = static_cast<int>(std::trunc(width));
    size.height = static_cast<int>(std::trunc(height));
    return size;
}

bool SharePicture::RenderAndWrite(const engine::SceneObject& object, engine::Vec2 referenceResolution,
                                  const std::string& path, const char* what) {
    engine::Engine& engine = engine::Engine::Get();
    const engine::Rect rect = object.WorldRect();
    const Size size =
        Fit({rect.width, rect.height}, referenceResolution, engine.screenWidth(), engine.screenHeight());
    // Truncation can bring a very thin object down to 0 pixels, so the result is tested as well as
    // the input.
    if (size.width <= 0 || size.height <= 0) {
        spdlog::error("{}: the picture has no size", what);
        return false;
    }
    // The object itself is drawn at the picture's size: the whole of it, whatever the frame holds.
    return Write(object, size.width, size.height, path, what);
}

bool SharePicture::Write(const engine::SceneObject& object, int width, int height, const std::string& path,
                         const char* what) {
    // The share still reaches the host, with the path its picture would have.
    if (!engine::Engine::Get().sharedPicturesSeen()) return true;
    const engine::PictureHandle picture = engine::Screenshot::RenderToPicture(object, width, height);
    // A failed render gives no PNG, so one error branch covers rendering, encoding and writing.
    const auto png = picture ? picture->EncodePng(engine::Picture::Channels::Rgb) : std::nullopt;
    if (!png || !engine::Engine::Get().dataFiles().WriteAtomically(path, *png)) {
        spdlog::error("{}: the picture could not be made or written", what);
        return false;
    }
    return true;
}
