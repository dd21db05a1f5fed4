#include "platform/render/Screenshot.h"

#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"

namespace engine {

PictureHandle Screenshot::RenderToPicture(Engine& engine, int width, int height) {
    auto renderer = Renderer::Offscreen(width, height);
    if (!renderer) return nullptr;
    renderer->DrawScreen(engine);
    return renderer->ReadPicture();
}

PictureHandle Screenshot::RenderToPicture(const SceneObject& object, int width, int height) {
    auto renderer = Renderer::Offscreen(width, height);
    if (!renderer) return nullptr;
    renderer->DrawObject(object);
    return renderer->ReadPicture();
}

bool Screenshot::SaveScreen(Engine& engine, const std::string& path) {
    PictureHandle picture = RenderToPicture(engine, engine.screenWidth(), engine.screenHeight());
    return picture && picture->SavePng(path);
}

}  // namespace engine
