#pragma once

#include <string>

#include "platform/media/Picture.h"

namespace engine {

class Engine;
class SceneObject;

// Pictures of what the game draws, made offscreen at a pixel size of their own: for sharing
// (a diploma, a fun fact, a question to ask a friend) and for screenshots.
class Screenshot {
public:
    // The whole screen as the player sees it, scaled into width x height with its aspect kept.
    static PictureHandle RenderToPicture(Engine& engine, int width, int height);
    // One object and its subtree, drawn even when the object is hidden, its rectangle filling
    // the picture (aspect kept).
    static PictureHandle RenderToPicture(const SceneObject& object, int width, int height);
    // The whole screen at the screen's own pixel size, written as PNG; false on failure (logged).
    static bool SaveScreen(Engine& engine, const std::string& path);
    // Lets go of the renderer kept from one picture to the next, before SDL stops.
    static void ReleaseRenderer();
};

}  // namespace engine
