#include "platform/render/Screenshot.h"

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"
#include "platform/render/Renderer.h"

namespace engine {

namespace {

// The renderer of pictures no attached renderer draws, kept with its fonts, texts and scaled
// pictures from one picture to the next.
std::unique_ptr<Renderer> kept;
const bool keptReset = ProcessState::AddReset([] { kept.reset(); });

Renderer* Kept(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    if (!kept || kept->width() != width || kept->height() != height) {
        kept.reset();
        kept = Renderer::Offscreen(width, height);
    }
    return kept.get();
}

// A renderer whose target holds the whole screen drawn at that size, or nullptr.
Renderer* DrawnScreen(Engine& engine, int width, int height) {
    if (Renderer* screen = Renderer::AttachedOffscreen(engine, width, height)) {
        screen->DrawScreen(engine);
        return screen;
    }
    Renderer* renderer = Kept(width, height);
    if (!renderer) return nullptr;
    renderer->Invalidate();
    renderer->DrawScreen(engine);
    return renderer;
}

}  // namespace

void Screenshot::ReleaseRenderer() {
    kept.reset();
}

PictureHandle Screenshot::RenderToPicture(Engine& engine, int width, int height) {
    Renderer* renderer = DrawnScreen(engine, width, height);
    return renderer ? renderer->ReadPicture() : nullptr;
}

PictureHandle Screenshot::RenderToPicture(const SceneObject& object, int width, int height) {
    Renderer* renderer = Kept(width, height);
    if (!renderer) return nullptr;
    renderer->DrawObject(object);
    return renderer->ReadPicture();
}

bool Screenshot::SaveScreen(Engine& engine, const std::string& path) {
    Renderer* renderer = DrawnScreen(engine, engine.screenWidth(), engine.screenHeight());
    return renderer && renderer->SavePng(path);
}

}  // namespace engine
