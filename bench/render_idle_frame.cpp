// The cost of drawing a main-menu-like screen offscreen: an idle frame (nothing changed), a frame
// where one text changes, and a full redraw, with the allocations each makes.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <utility>

#include "platform/engine/Button.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/media/PictureLoader.h"
#include "platform/render/Renderer.h"
#include "scenes/Theme.h"

namespace {
std::atomic<long> allocations{0};
}

// The counting allocator pairs malloc with free; GCC cannot see that through the replaced operators.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace engine;

SceneObject& Place(SceneObject& parent, const char* name, Rect r) {
    auto& object = parent.AddChild(name);
    object.rect().anchorMin = object.rect().anchorMax = object.rect().pivot = {0, 0};
    object.rect().anchoredPosition = {r.x, r.y};
    object.rect().sizeDelta = {r.width, r.height};
    return object;
}

Image& Picture(SceneObject& parent, const char* name, Rect r, const char* path, Color color) {
    auto& image = Place(parent, name, r).AddComponent<Image>();
    image.color = color;
    if (path) image.picture = PictureLoader::Load(parent.engine().packedFiles(), path);
    return image;
}

Text& Label(SceneObject& parent, const char* name, Rect r, const char* text, float size, Color color) {
    auto& label = Place(parent, name, r).AddComponent<Text>();
    label.text = text;
    label.fontSize = size;
    label.color = color;
    label.bold = true;
    return label;
}

// A header with lives and coins, the logo, four buttons and a footer of icons.
void BuildMenu(SceneObject& root) {
    root.rect() = RectTransform::Fill();
    auto& canvas = root.AddChild("Canvas");
    canvas.rect() = RectTransform::Fill();
    canvas.AddComponent<Canvas>();
    auto& background = canvas.AddChild("Background");
    background.rect() = RectTransform::Fill();
    background.AddComponent<Image>().picture =
        PictureLoader::Load(root.engine().packedFiles(), "ui/background.png");
    Picture(canvas, "Header", {0, 0, 1080, Theme::headerHeight}, nullptr, Theme::headerBar);
    for (int i = 0; i < 3; ++i)
        Picture(canvas, "Heart", {40.f + i * 110, 37, 96, 96}, "ui/heart.png", Theme::heart);
    Picture(canvas, "Coin", {700, 37, 96, 96}, "ui/coin.png", Theme::coin);
    Label(canvas, "Coins", {810, 37, 230, 96}, "1250", Theme::textHeading, Theme::textLight);
    Picture(canvas, "Logo", {90, 260, 900, 360}, "ui/logo.png", Color{});
    const char* labels[] = {"Play", "Daily challenge", "Settings", "Share"};
    for (int i = 0; i < 4; ++i) {
        Image& face =
            Picture(canvas, "Button", {140, 760.f + i * 190, 800, Theme::buttonHeight}, nullptr, Theme::go);
        face.cornerRadius = Theme::cornerButton;
        Label(face.object(), "Label", {0, 0, 800, Theme::buttonHeight}, labels[i], Theme::textButton,
              Theme::textLight);
        face.object().AddComponent<Button>().targetGraphic = &face;
    }
    const char* icons[] = {"ui/settings.png", "ui/sound_on.png", "ui/share.png", "ui/star.png"};
    for (int i = 0; i < 4; ++i)
        Picture(canvas, "Icon", {140.f + i * 220, 1620, 120, 120}, icons[i], Theme::textLight);
}

// A game showing the menu, drawn offscreen after every frame.
struct Menu {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "tt-bench-render";
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Renderer> renderer;
    Text* coins = nullptr;

    Menu(int width, int height) {
        std::filesystem::remove_all(folder);
        EngineConfig config;
        config.dataFolder = folder;
        config.randomSeed = 1;
        engine = std::make_unique<Engine>(std::move(config));
        engine->scenes().SetBuildScene(0, "Menu", BuildMenu);
        engine->scenes().LoadScene(0);
        coins = engine->scenes().activeRoot()->Require("Canvas/Coins").GetComponent<Text>();
        renderer = Renderer::Offscreen(width, height);
        renderer->AttachTo(*engine);
        for (int i = 0; i < 3; ++i) engine->Step(1.0 / 60);  // textures made
    }
    ~Menu() {
        renderer.reset();
        engine.reset();
        std::filesystem::remove_all(folder);
    }
};

void IdleFrame(benchmark::State& state) {
    Menu menu(1080, 1920);
    for (auto _ : state) menu.engine->Step(1.0 / 60);
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);

void IdleDrawAllocations(benchmark::State& state) {
    Menu menu(1080, 1920);
    long before = allocations.load();
    for (auto _ : state) benchmark::DoNotOptimize(menu.renderer->DrawScreen(*menu.engine));
    state.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / state.iterations());
}
BENCHMARK(IdleDrawAllocations)->Unit(benchmark::kMicrosecond);

void TextChangesEveryFrame(benchmark::State& state) {
    Menu menu(1080, 1920);
    int coins = 0;
    for (auto _ : state) {
        menu.coins->text = std::to_string(coins++ % 10000);
        menu.engine->Step(1.0 / 60);
    }
}
BENCHMARK(TextChangesEveryFrame)->Unit(benchmark::kMicrosecond);

void FullRedraw(benchmark::State& state) {
    Menu menu(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)) * 16 / 9);
    long before = allocations.load();
    for (auto _ : state) {
        menu.renderer->Invalidate();
        menu.renderer->DrawScreen(*menu.engine);
    }
    state.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / state.iterations());
}
BENCHMARK(FullRedraw)->Arg(540)->Arg(1080)->Unit(benchmark::kMicrosecond);

}  // namespace
