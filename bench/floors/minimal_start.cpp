// The floor of the start to the first menu frame: a program that links SDL2, SDL2_ttf and libpng
// alone, opens SDL's offscreen software renderer at the phone's size, draws one text and writes
// the screen as a PNG with libpng's fast compression, as the game's screenshot is written.
// Usage: minimal_start FONT_FILE OUT.png
#include <SDL.h>
#include <SDL_ttf.h>
#include <png.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FONT_FILE OUT.png\n", argv[0]);
        return 2;
    }
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
    constexpr int width = 1080, height = 2340;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    TTF_Font* face = TTF_OpenFont(argv[1], 64);
    if (!renderer || !face) return 1;
    SDL_SetRenderDrawColor(renderer, 30, 60, 120, 255);
    SDL_RenderClear(renderer);
    SDL_Surface* text = TTF_RenderUTF8_Blended(face, "Trivia Trail", SDL_Color{255, 255, 255, 255});
    SDL_Texture* texture = text ? SDL_CreateTextureFromSurface(renderer, text) : nullptr;
    if (!texture) return 1;
    SDL_Rect at{100, 100, text->w, text->h};
    SDL_RenderCopy(renderer, texture, nullptr, &at);
    SDL_RenderPresent(renderer);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    const int written = png_image_write_to_file(&image, argv[2], 0, target->pixels, target->pitch, nullptr);
    png_image_free(&image);

    SDL_DestroyTexture(texture);
    SDL_FreeSurface(text);
    TTF_CloseFont(face);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    TTF_Quit();
    SDL_Quit();
    return written ? 0 : 1;
}
