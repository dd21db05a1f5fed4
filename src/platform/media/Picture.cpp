#include "platform/media/Picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <cstring>

namespace engine {

namespace {
std::atomic<uint64_t> nextVersion{1};

bool LooksLikeJpegOrPng(std::string_view bytes) {
    static const unsigned char png[] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), png, 8) == 0) return true;
    return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xff &&
           static_cast<unsigned char>(bytes[1]) == 0xd8 && static_cast<unsigned char>(bytes[2]) == 0xff;
}
}  // namespace

std::shared_ptr<Picture> Picture::Decode(std::string_view bytes, std::string_view context) {
    if (!LooksLikeJpegOrPng(bytes)) {
        spdlog::warn("{}: not a JPEG or PNG picture", context);
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!decoded) {
        spdlog::warn("{}: picture does not decode: {}", context, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return nullptr;
    auto picture = std::make_shared<Picture>();
    picture->width = rgba->w;
    picture->height = rgba->h;
    picture->rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(picture->rgba.data() + static_cast<size_t>(y) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    picture->version = nextVersion++;
    return picture;
}

std::shared_ptr<Picture> Picture::Solid(int width, int height, uint32_t rgba) {
    auto picture = std::make_shared<Picture>();
    picture->width = width;
    picture->height = height;
    picture->rgba.resize(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < picture->rgba.size(); i += 4) {
        picture->rgba[i] = (rgba >> 24) & 0xff;
        picture->rgba[i + 1] = (rgba >> 16) & 0xff;
        picture->rgba[i + 2] = (rgba >> 8) & 0xff;
        picture->rgba[i + 3] = rgba & 0xff;
    }
    picture->version = nextVersion++;
    return picture;
}

bool Picture::SavePng(const std::string& path, Channels channels) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (surface && channels == Channels::Rgb) {
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(surface);
        surface = rgb;
    }
    if (!surface) {
        spdlog::error("cannot save {}: {}", path, SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) spdlog::error("cannot save {}: {}", path, IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
