/*
 * Draws a scene's canvases, images and texts through SDL by first listing commands, then
 * rasterising them only where they differ from the list drawn before. DrawScreen takes the
 * canvases in sorting order, DrawTree turns their objects into commands, and Push gives each
 * command its clip and bounds. FindDamage compares the new list with the drawn one; Rasterise
 * repeats the commands inside each damaged rectangle and swaps the lists. BeginList has to come
 * first, since it sets the view and clears the lists. Textures are kept between frames, and
 * EndFrame sweeps out unused pictures, texts and scaled copies.
 */
#include "platform/render/Renderer.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/Image.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/render/FontChain.h"
#include "platform/render/TextCache.h"

namespace engine {

namespace {

// Offscreen renderers attached to an engine, for screenshots to read from.
std::vector<Renderer*> attachedOffscreen;
// The value itself is not read; initialising it registers the callback.
const bool attachedReset = ProcessState::AddReset([] { attachedOffscreen.clear(); });

constexpr uint64_t evictEvery = 60;   // frames between sweeps of unused textures
constexpr uint64_t keepUnused = 300;  // frames a texture not drawn survives
// A radial sweep's steps: about this many pixels of its rim each, a multiple of this many a turn.
constexpr float sweepStepPixels = 3;
constexpr float sweepStepsPerTurn = 30;

SDL_Color ToSdl(Color c) {
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

bool Same(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
bool Same(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
bool Same(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out)) return {0, 0, 0, 0};
    return out;
}

// The rectangle's part inside `crop`, with its texels cut in proportion; false when nothing is left.
bool Crop(SDL_FRect& dst, SDL_FRect& src, const SDL_FRect& crop) {
    float x0 = std::max(dst.x, crop.x), y0 = std::max(dst.y, crop.y);
    float x1 = std::min(dst.x + dst.w, crop.x + crop.w), y1 = std::min(dst.y + dst.h, crop.y + crop.h);
    if (x1 <= x0 || y1 <= y0) return false;
    // Texels per pixel, taken while dst is still whole; src is updated before dst for the same
    // reason. With dst from 0 to 100, src from 0 to 50 and a crop from 25 to 75, sx is 0.5 and src
    // starts at 12.5 with width 25. The return above also rules out dividing by zero.
    float sx = src.w / dst.w, sy = src.h / dst.h;
    src = {src.x + (x0 - dst.x) * sx, src.y + (y0 - dst.y) * sy, (x1 - x0) * sx, (y1 - y0) * sy};
    dst = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// Whole pixels around a box of fractional ones, a pixel to spare on each side.
SDL_Rect Around(float x0, float y0, float x1, float y1) {
    // Coordinates are held within 2^24 either way, so the casts and the widths fit an int. A box
    // that is not finite takes the whole range and so covers whatever clip it is cut to. An edge
    // from 10.2 to 20.7 gives 9 and 22, a width of 13.
    static constexpr float far = 1 << 24;
    if (!(std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1)))
        return {-(1 << 24), -(1 << 24), 1 << 25, 1 << 25};
    auto low = [](float v) { return static_cast<int>(std::floor(std::clamp(v, -far, far))) - 1; };
    auto high = [](float v) { return static_cast<int>(std::ceil(std::clamp(v, -far, far))) + 1; };
    int a = low(x0), b = low(y0);
    return {a, b, high(x1) - a, high(y1) - b};
}

int64_t Area(const SDL_Rect& r) {
    return int64_t{r.w} * r.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The pixels a union of two rectangles covers that neither does.
int64_t Waste(const SDL_Rect& a, const SDL_Rect& b) {
    // The two areas subtract the overlap twice, so it is added back once. Two 10x10 squares with a
    // gap of 10 between them have a union of 30x10, and waste 300 - 200 = 100.
    return Area(Union(a, b)) - Area(a) - Area(b) + Area(Intersect(a, b));
}

// Damage joined when that redraws no more than this many pixels the two did not cover.
constexpr int64_t joinSlack = 64 * 64;

// The rectangle a software renderer copies to: SDL cuts the corner and the size to whole pixels.
SDL_Rect CopiedTo(const SDL_FRect& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), std::max(static_cast<int>(r.w), 1),
            std::max(static_cast<int>(r.h), 1)};
}

// Edges are rounded rather than sizes, so neighbours share theirs: 0 to 10.4 and 10.4 to 20 become
// 0 to 10 and 10 to 20. A sliver still gets one texel.
SDL_Rect ToTexels(const SDL_FRect& r) {
    int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
    return {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

}  // namespace

// Falls back to software drawing when no accelerated renderer can be made, and returns null,
// logged, when neither works. The window stays the caller's. With keepsPicture false, FindDamage
// widens any change to the whole target. The flag is set after construction because the
// constructor derives it from having a surface.
std::unique_ptr<Renderer> Renderer::ForWindow(SDL_Window* window, bool keepsPicture) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        spdlog::info("renderer: no accelerated renderer ({}); drawing in software", SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        spdlog::error("renderer: cannot draw into the window: {}", SDL_GetError());
        return nullptr;
    }
    auto drawer = std::unique_ptr<Renderer>(new Renderer(renderer, window, nullptr));
    drawer->keepsPicture_ = keepsPicture;
    return drawer;
}

// The returned Renderer owns both the software renderer and the surface it draws on. Until then a
// failure has to free the surface here.
std::unique_ptr<Renderer> Renderer::Offscreen(int width, int height) {
    if (width <= 0 || height <= 0) {
        spdlog::error("renderer: no offscreen target of {}x{}", width, height);
        return nullptr;
    }
    // Blue, green, red, alpha in memory: what SavePng hands libpng as it is.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_BGRA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        spdlog::error("renderer: no offscreen target of {}x{}: {}", width, height, SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(renderer, nullptr, surface));
}

// Having a surface is what marks an offscreen renderer: its pixels last between frames, so a
// partial redraw can build on them, and Execute keeps scaled copies for it.
Renderer::Renderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface)
    : renderer_(renderer),
      window_(window),
      surface_(surface),
      partial_(surface != nullptr),
      keepsPicture_(surface != nullptr) {
    fonts_ = std::make_unique<FontChain>();
    texts_ = std::make_unique<TextCache>(renderer_, *fonts_, textureIds_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
    if (white_) {
        std::array<Uint32, 16> pixels;
        pixels.fill(0xffffffff);
        SDL_UpdateTexture(white_, nullptr, pixels.data(), 4 * 4);
        SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
        whiteId_ = ++textureIds_;
    }
}

Renderer::~Renderer() {
    // The renderer may outlive its engine, so the hook is removed only if the attached engine is
    // still the current one.
    if (attached_ && Engine::Exists() && &Engine::Get() == attached_) attached_->RemoveFrameHook(hookId_);
    std::erase(attachedOffscreen, this);
    // Textures have to go before the renderer that made them. The text cache is released by hand
    // because, as a member, it would otherwise be destroyed after this body, with the renderer
    // already gone.
    texts_.reset();
    for (auto& [key, entry] : scaled_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    for (auto& [picture, entry] : pictures_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    for (auto& [radius, entry] : rounded_) SDL_DestroyTexture(entry.first);
    if (white_) SDL_DestroyTexture(white_);
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// Puts the drawing into the engine's AfterFrame hook, presenting only when DrawScreen redrew
// something. The hook captures this renderer, which is why Detach and the destructor remove it. An
// offscreen renderer is listed once, however often it is attached.
void Renderer::AttachTo(Engine& engine) {
    if (attached_) attached_->RemoveFrameHook(hookId_);
    attached_ = &engine;
    hookId_ = engine.AddFrameHook(FrameHook::AfterFrame, [this, &engine] {
        if (DrawScreen(engine)) Present();
    });
    if (partial_ &&
        std::find(attachedOffscreen.begin(), attachedOffscreen.end(), this) == attachedOffscreen.end())
        attachedOffscreen.push_back(this);
}

void Renderer::Detach() {
    if (attached_) attached_->RemoveFrameHook(hookId_);
    attached_ = nullptr;
    std::erase(attachedOffscreen, this);
}

// Returns the earliest attached renderer of exactly this size, or null. Ownership stays where it
// was.
Renderer* Renderer::AttachedOffscreen(const Engine& engine, int width, int height) {
    for (Renderer* renderer : attachedOffscreen)
        if (renderer->attached_ == &engine && renderer->width() == width && renderer->height() == height)
            return renderer;
    return nullptr;
}

int Renderer::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Renderer::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

Vec2 Renderer::PixelToCanvas(Vec2 pixel) const {
    return (pixel - view_.margin) * (1 / view_.scale) + view_.area.Min();
}

// The inverse of PixelToCanvas. With the area starting at 0, a scale of 2 and a margin of 100,
// canvas 100 lands on pixel 300, and pixel 300 maps back to 100.
Vec2 Renderer::CanvasToPixel(Vec2 point) const {
    return (point - view_.area.Min()) * view_.scale + view_.margin;
}

SDL_FRect Renderer::ToPixels(const Rect& world) const {
    Vec2 a = CanvasToPixel(world.Min()), b = CanvasToPixel(world.Max());
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

// ---- listing a frame ----

void Renderer::BeginList(const Rect& area) {
    int w = width(), h = height();
    view_.area = area;
    // The smaller ratio fits the whole area in, and the margins centre it. An area of 1920x1080 on
    // a 1280x1024 target gets min(0.667, 0.948) = 0.667 and margins of 0 and (1024 - 720) / 2 =
    // 152. An empty area takes scale 1 instead of dividing by zero.
    view_.scale = area.width > 0 && area.height > 0 ? std::min(w / area.width, h / area.height) : 1;
    view_.margin = {(w - area.width * view_.scale) / 2, (h - area.height * view_.scale) / 2};
    commands_.clear();
    vertices_.clear();
    canvases_.clear();
    drawnTexts_.clear();
    // The clock of the caches: their last-used stamps are compared with it.
    ++frame_;
}

// Lists the enabled canvases below an object in tree order. An inactive or destroyed object hides
// its whole subtree. The root skips these checks and is not listed, since DrawObject draws it
// itself. A disabled canvas is not listed, and DrawTree stops at it, yet enabled canvases beneath
// it are still found here.
void Renderer::CollectCanvases(const SceneObject& object, bool isRoot) {
    if (!isRoot) {
        if (!object.activeSelf() || object.destroyed()) return;
        if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->enabled())
            canvases_.emplace_back(canvas->sortingOrder, &object);
    }
    for (const auto& child : object.children()) CollectCanvases(*child, false);
}

// A canvas moves forward only past a strictly greater order, so equal orders keep their tree order
// and the later one is drawn on top. Orders 2, 0, 2, 1 end as 0, 1, 2, 2.
void Renderer::SortCanvases() {
    // stable by sortingOrder, in place
    for (size_t i = 1; i < canvases_.size(); ++i)
        for (size_t j = i; j > 0 && canvases_[j - 1].first > canvases_[j].first; --j)
            std::swap(canvases_[j - 1], canvases_[j]);
}

Renderer::Place Renderer::ChildPlace(const Place& parent, const SceneObject& child) const {
    const RectTransform& t = child.rect();
    Place p = parent;
    // Laid out in the parent's direction; the child's own direction, read next, applies to its
    // content and its children.
    p.local = t.LocalRect(parent.local, parent.rightToLeft);
    if (child.direction() != SceneObject::Direction::Inherit)
        p.rightToLeft = child.direction() == SceneObject::Direction::RightToLeft;
    Vec2 pivot{p.local.x + t.pivot.x * p.local.width, p.local.y + t.pivot.y * p.local.height};
    p.scale = t.scale * parent.scale;
    // The offset keeps the pivot where the parent alone would put it. With a pivot at 50, a scale
    // of 2 and an unscaled parent at 0, the offset is 50 - 100 = -50: 50 maps to 50, and 60 to 70.
    p.offset = parent.offset + (pivot - pivot * t.scale) * parent.scale;
    // A mirror turns a clockwise turn into an anticlockwise one.
    const float rotation = parent.rightToLeft ? -t.rotation : t.rotation;
    if (rotation != 0) {
        // turn(q) = parent.turn(c + R(rotation)(q - c)) about the pivot's place c
        Vec2 c = p.World(pivot);
        p.angle = parent.angle + rotation;
        float radians = p.angle * std::numbers::pi_v<float> / 180;
        p.cos = std::cos(radians);
        p.sin = std::sin(radians);
        Vec2 turned = parent.Turn(c);
        // Solves R(c) + shift = parent.Turn(c), so the pivot stays where the parent's turn puts
        // it. For 90 degrees about (10, 0) under an unturned parent, R(c) is (0, 10) and the shift
        // is (10, -10). A child without rotation keeps the parent's angle and shift, copied with
        // the place.
        p.shift = turned - Vec2{p.cos * c.x - p.sin * c.y, p.sin * c.x + p.cos * c.y};
    }
    return p;
}

// Recurses up to the topmost object, which is laid out in canvas_; that has to be set before the
// call.
Renderer::Place Renderer::PlaceOf(const SceneObject& object) const {
    if (object.parent()) return ChildPlace(PlaceOf(*object.parent()), object);
    Place root;
    root.local = canvas_;
    root.rightToLeft = SceneObject::screensRightToLeft;
    return ChildPlace(root, object);
}

// Emits an object's images and texts in component order, then its children, which so lie on top. A
// mask narrows the clip for the children only: the object's own graphics are already listed under
// the outer clip.
void Renderer::DrawTree(const SceneObject& object, const Place& place, SDL_Rect clip, bool isCanvasRoot) {
    if (!isCanvasRoot) {
        if (!object.activeSelf() || object.destroyed()) return;
        if (object.GetComponent<Canvas>()) return;  // a canvas of its own draws in its turn
    }
    for (const auto& component : object.components()) {
        auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (!graphic || !graphic->enabled()) continue;
        if (auto* image = dynamic_cast<const Image*>(graphic))
            DrawImage(*image, place);
        else if (auto* text = dynamic_cast<const Text*>(graphic))
            DrawText(*text, place);
    }
    if (object.children().empty()) return;
    SDL_Rect inner = clip;
    if (auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
        Rect world{};
        Vec2 a = place.World(place.local.Min()), b = place.World(place.local.Max());
        world = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
        SDL_FRect px = ToPixels(world);
        // SDL clips to upright rectangles, so a turned mask lets through all of the box around it.
        if (place.angle != 0) {  // the box around the turned rectangle
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            for (Vec2 corner : {world.Min(), world.Max(), Vec2{world.x, world.y + world.height},
                                Vec2{world.x + world.width, world.y}}) {
                Vec2 p = CanvasToPixel(place.Turn(corner));
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x),
                y1 = std::max(y1, p.y);
            }
            px = {x0, y0, x1 - x0, y1 - y0};
        }
        SDL_Rect box{static_cast<int>(std::lround(px.x)), static_cast<int>(std::lround(px.y)), 0, 0};
        box.w = static_cast<int>(std::lround(px.x + px.w)) - box.x;
        box.h = static_cast<int>(std::lround(px.y + px.h)) - box.y;
        inner = Intersect(clip, box);
        if (inner.w <= 0 || inner.h <= 0) return;  // nothing of the children shows
        EmitClip(inner);
    }
    for (const auto& child : object.children())
        if (child->activeSelf() && !child->destroyed())
            DrawTree(*child, ChildPlace(place, *child), inner, false);
    // Siblings are listed after this and need the outer clip back.
    if (!Same(inner, clip)) EmitClip(clip);
}

void Renderer::EmitFill(const SDL_FRect& dst, SDL_Color color) {
    Command c;
    c.kind = Command::Kind::Fill;
    // Rounding the edges instead of the size lets neighbours meet: 10.4 to 20.4 and 20.4 to 30.4
    // become 10 to 20 and 20 to 30. What rounds to no width or height is not pushed.
    const float x0 = std::round(dst.x), y0 = std::round(dst.y);
    c.dst = {x0, y0, std::round(dst.x + dst.w) - x0, std::round(dst.y + dst.h) - y0};
    c.color = color;
    if (c.dst.w > 0 && c.dst.h > 0) Push(c);
}

// Turns one textured rectangle into a command. The crop and the pivot are in pixels before the
// object's turn, so cropping comes first and the turn is applied to what is left.
void Renderer::EmitPiece(const Piece& piece, const SDL_FRect* crop, SDL_Color color, const Place& place,
                         SDL_FPoint pivot) {
    SDL_FRect dst = piece.dst, src = piece.src;
    if (dst.w < 0) dst.x += dst.w, dst.w = -dst.w;
    if (dst.h < 0) dst.y += dst.h, dst.h = -dst.h;
    if (dst.w <= 0 || dst.h <= 0) return;
    if (crop && !Crop(dst, src, *crop)) return;
    if (piece.flat && place.angle == 0) {
        // the colour blended as the copy of white texels would blend it, without reading a texel
        EmitFill(dst, color);
        return;
    }
    Command c;
    c.kind = Command::Kind::Copy;
    c.texture = piece.texture;
    c.textureId = piece.textureId;
    c.src = ToTexels(src);
    c.color = color;
    // Opaque texels are not enough: a translucent colour still has to be blended.
    c.opaque = piece.opaque && color.a == 255;
    if (place.angle == 0) {
        // whole pixels, so that pieces side by side leave no seams
        float x0 = std::round(dst.x), y0 = std::round(dst.y);
        c.dst = {x0, y0, std::round(dst.x + dst.w) - x0, std::round(dst.y + dst.h) - y0};
        if (c.dst.w <= 0 || c.dst.h <= 0) return;
    } else {
        // the piece moves with the graphic's turned pivot and turns about it
        Vec2 turned = CanvasToPixel(place.Turn(PixelToCanvas({pivot.x, pivot.y})));
        c.dst = {dst.x + turned.x - pivot.x, dst.y + turned.y - pivot.y, dst.w, dst.h};
        c.angle = place.angle;
        // SDL takes the centre relative to the rectangle's corner. A piece at 100 with its pivot
        // at 130, turned to 150, moves to 120 and keeps its centre at 30.
        c.centre = {turned.x - c.dst.x, turned.y - c.dst.y};
    }
    Push(c);
}

// Draws a sweep as triangles from the picture's centre to points on the rectangle's outline,
// starting at the top. A corner inside the sweep has to be a vertex of its own, or the triangle
// across it would cut it off.
void Renderer::EmitRadial(SDL_Texture* texture, uint64_t textureId, const SDL_FRect& rect, const Image& image,
                          SDL_Color color, const Place& place, SDL_FPoint pivot) {
    float amount = std::clamp(image.fillAmount, 0.f, 1.f);
    if (amount <= 0 || rect.w == 0 || rect.h == 0) return;
    constexpr float pi = std::numbers::pi_v<float>;
    float hw = std::abs(rect.w) / 2, hh = std::abs(rect.h) / 2;
    // A sweep moves in steps of about three pixels along its picture's rim, a multiple of 30 of them
    // a turn, each taken once the amount is down to it: a running clock draws again a few times a
    // second, not in every frame, and one counting down a turn of 30 whole seconds changes its ring
    // in the frame its count changes.
    const float rimSteps =
        sweepStepsPerTurn *
        std::max(1.f, std::round(2 * pi * std::max(hw, hh) / (sweepStepPixels * sweepStepsPerTurn)));
    // Within rounding of a step, the amount is at it.
    amount = std::ceil(amount * rimSteps - 1e-3f) / rimSteps;
    // With a longer half side of 48 the rim is about 302 pixels, which gives 90 steps: an amount
    // of 0.501 becomes 46/90. An amount within the rounding allowance of zero ends as zero and
    // draws nothing.
    if (amount <= 0) return;
    float cx = rect.x + rect.w / 2, cy = rect.y + rect.h / 2;
    float start = -pi / 2, sweep = 2 * pi * amount;
    // The sweep's ends and the rectangle's corners between them: each span is one straight edge.
    std::array<float, 6> angles{};
    int count = 0;
    angles[count++] = 0;
    std::array<float, 4> corners{};
    for (int i = 0; i < 4; ++i) {
        // Angles run clockwise from the top, since y grows downwards. For a square this order of
        // corners yields 45, 315, 225 and 135 degrees, hence the sort below.
        float a = std::atan2(i < 2 ? -hh : hh, (i == 0 || i == 3) ? hw : -hw) - start;
        while (a <= 0) a += 2 * pi;
        corners[i] = a;
    }
    std::sort(corners.begin(), corners.end());
    for (float a : corners)
        if (a < sweep) angles[count++] = a;
    angles[count++] = sweep;
    Vec2 turned = CanvasToPixel(place.Turn(PixelToCanvas({pivot.x, pivot.y})));
    float cosA = place.cos, sinA = place.sin;
    auto vertex = [&](float a) {
        float dx = std::cos(start + a), dy = std::sin(start + a);
        // The distance from the centre to the outline is the shorter of those to the vertical and
        // the horizontal sides. Straight up, with hw 40 and hh 30, dx is about 0, so the first is
        // set huge and t is 30.
        float t = std::min(std::abs(dx) > 1e-6f ? hw / std::abs(dx) : 1e30f,
                           std::abs(dy) > 1e-6f ? hh / std::abs(dy) : 1e30f);
        float ox = dx * t, oy = dy * t;
        if (!image.fillClockwise) ox = -ox;  // the mirror of a clockwise sweep from the top
        float x = cx + ox, y = cy + oy;
        SDL_Vertex v{};
        // Kept inside the picture: the software renderer drops a whole geometry whose texture
        // coordinates stray past an edge, as rounding does at some scales.
        v.tex_coord = {std::clamp((x - rect.x) / rect.w, 0.f, 1.f),
                       std::clamp((y - rect.y) / rect.h, 0.f, 1.f)};
        if (place.angle != 0) {
            float rx = x - pivot.x, ry = y - pivot.y;
            x = turned.x + cosA * rx - sinA * ry;
            y = turned.y + sinA * rx + cosA * ry;
        }
        v.position = {x, y};
        v.color = color;
        return v;
    };
    SDL_Vertex centre = vertex(0);
    {
        float x = cx, y = cy;
        if (place.angle != 0) {
            float rx = x - pivot.x, ry = y - pivot.y;
            x = turned.x + cosA * rx - sinA * ry;
            y = turned.y + sinA * rx + cosA * ry;
        }
        centre.position = {x, y};
        centre.tex_coord = {0.5f, 0.5f};
    }
    Command c;
    c.kind = Command::Kind::Geometry;
    c.texture = texture;
    c.textureId = textureId;
    // An index rather than a pointer, because the vertex list may move as it grows. The vertices
    // have to stay last in the list until Push, which may cut them off again.
    c.firstVertex = static_cast<int>(vertices_.size());
    // Neighbouring angles share a triangle. A quarter of a square has angles 0, 45 and 90 and so
    // two triangles; a full turn has six angles and five triangles.
    for (int i = 0; i + 1 < count; ++i) {
        vertices_.push_back(centre);
        vertices_.push_back(vertex(angles[i]));
        vertices_.push_back(vertex(angles[i + 1]));
    }
    c.vertexCount = static_cast<int>(vertices_.size()) - c.firstVertex;
    Push(c);
}

// Maps the object's rectangle to pixels and picks the way to draw it. Horizontal and vertical
// fills become a crop, and a radial one goes to EmitRadial. A picture is one piece; without one,
// the result is nine pieces for round corners, a plain fill, or stretched white texels when
// turned.
void Renderer::DrawImage(const Image& image, const Place& place) {
    Color tinted = image.color * image.tint;
    // Below half a step of 255 the alpha would round to zero.
    if (tinted.a <= 0.5f / 255) return;
    SDL_Color color = ToSdl(tinted);
    Vec2 a = place.World(place.local.Min()), b = place.World(place.local.Max());
    SDL_FRect rect = ToPixels({a.x, a.y, b.x - a.x, b.y - a.y});
    if (rect.w < 0) rect.x += rect.w, rect.w = -rect.w;
    if (rect.h < 0) rect.y += rect.h, rect.h = -rect.h;
    if (rect.w <= 0 || rect.h <= 0) return;
    SDL_FPoint pivot{rect.x + rect.w / 2, rect.y + rect.h / 2};
    if (place.angle != 0) {
        // turn about the object's pivot
        Vec2 p{place.local.x + image.object().rect().pivot.x * place.local.width,
               place.local.y + image.object().rect().pivot.y * place.local.height};
        Vec2 px = CanvasToPixel(place.World(p));
        pivot = {px.x, px.y};
    }

    float amount = std::clamp(image.fillAmount, 0.f, 1.f);
    SDL_FRect crop{};
    const SDL_FRect* cropping = nullptr;
    // A horizontal fill grows from the start: from the right in a mirrored layout.
    auto horizontal = [&](const SDL_FRect& r) {
        // For a rectangle from 100 to 300 and an amount of 0.25 this is 100 to 150, or 250 to 300
        // when mirrored.
        return SDL_FRect{place.rightToLeft ? r.x + r.w * (1 - amount) : r.x, r.y, r.w * amount, r.h};
    };
    if (image.fillMethod == Image::FillMethod::Horizontal) {
        crop = horizontal(rect);
        cropping = &crop;
    } else if (image.fillMethod == Image::FillMethod::Vertical) {
        crop = {rect.x, rect.y + rect.h * (1 - amount), rect.w, rect.h * amount};
        cropping = &crop;
    }
    if (cropping && amount <= 0) return;

    if (image.picture && image.picture->width > 0 && image.picture->height > 0) {
        uint64_t id = 0;
        bool opaque = false;
        const PictureHandle& picture =
            image.mirrorInRightToLeft && place.rightToLeft ? MirroredOf(image.picture) : image.picture;
        SDL_Texture* texture = TextureOf(picture, id, opaque);
        if (!texture) return;
        float pw = static_cast<float>(image.picture->width), ph = static_cast<float>(image.picture->height);
        if (image.preserveAspect) {
            // The largest size that fits, centred: a 200x100 picture in a 100x100 box is scaled by
            // 0.5 and starts 25 pixels down. The crop is then worked out again, so that the fill
            // is a share of the picture and not of the box.
            float s = std::min(rect.w / pw, rect.h / ph);
            rect = {rect.x + (rect.w - pw * s) / 2, rect.y + (rect.h - ph * s) / 2, pw * s, ph * s};
            if (cropping) {
                crop = image.fillMethod == Image::FillMethod::Horizontal
                           ? horizontal(rect)
                           : SDL_FRect{rect.x, rect.y + rect.h * (1 - amount), rect.w, rect.h * amount};
            }
        }
        if (image.fillMethod == Image::FillMethod::Radial360) {
            EmitRadial(texture, id, rect, image, color, place, pivot);
            return;
        }
        EmitPiece({texture, id, {0, 0, pw, ph}, rect, opaque}, cropping, color, place, pivot);
        return;
    }

    if (image.fillMethod == Image::FillMethod::Radial360) {
        EmitRadial(nullptr, 0, rect, image, color, place, pivot);
        return;
    }
    float scale = std::min(std::abs(place.scale.x), std::abs(place.scale.y));
    // The texture's radius leaves out the object's own scale, so an object that grows or shrinks
    // reuses one texture with its corners stretched. A corner of 12 at a view scale of 1.5 uses
    // radius 18, drawn as 9 at an object scale of 0.5. Half the sides bound it, so that corners do
    // not overlap.
    int radius = static_cast<int>(std::lround(image.cornerRadius * view_.scale));
    float drawn = std::min({radius * scale, rect.w / 2, rect.h / 2});  // the corner's size on the target
    if (radius >= 1 && drawn >= 0.5f) {
        SDL_Texture* texture = RoundedTexture(radius);
        if (!texture) return;
        uint64_t id = rounded_[radius].second;
        // nine pieces: corners kept round, edges and middle stretched; every texel of the edges and
        // the middle is opaque white, so they are drawn as fills of the colour
        float r = static_cast<float>(radius), s = 2 * r + 2;
        // For radius 18 the cuts are 0, 18, 20 and 38, leaving two texels in the middle to
        // stretch.
        std::array<float, 4> sx{0, r, s - r, s};
        std::array<float, 4> dx{rect.x, rect.x + drawn, rect.x + rect.w - drawn, rect.x + rect.w};
        std::array<float, 4> dy{rect.y, rect.y + drawn, rect.y + rect.h - drawn, rect.y + rect.h};
        if (place.angle == 0)
            for (auto* edges : {&dx, &dy})
                for (float& e : *edges) e = std::round(e);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                Piece piece{texture,
                            id,
                            {sx[col], sx[row], sx[col + 1] - sx[col], sx[row + 1] - sx[row]},
                            {dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]},
                            false,
                            row == 1 || col == 1};
                if (piece.dst.w > 0 && piece.dst.h > 0) EmitPiece(piece, cropping, color, place, pivot);
            }
        return;
    }
    if (place.angle == 0) {
        SDL_FRect dst = rect, src = rect;
        if (cropping && !Crop(dst, src, *cropping)) return;
        EmitFill(dst, color);
        return;
    }
    // SDL's filled rectangles cannot be turned, so a turned one is a stretched copy of the inner
    // white texels.
    if (white_) EmitPiece({white_, whiteId_, {1, 1, 2, 2}, rect}, cropping, color, place, pivot);
}

// Takes the text as a block laid out in target pixels, divides by the view scale to place it in
// the object's units, and maps it back through the object's place. The object's own scale is
// therefore applied to the finished block.
void Renderer::DrawText(const Text& text, const Place& place) {
    if (text.text.empty()) return;
    Color tinted = text.color * text.tint;
    if (tinted.a <= 0.5f / 255) return;
    float k = view_.scale;
    const Rect& local = place.local;
    int boxWidth = std::max(1, static_cast<int>(std::lround(local.width * k)));
    int boxHeight = std::max(1, static_cast<int>(std::lround(local.height * k)));
    const TextCache::Entry& entry =
        texts_->Get(text, k, boxWidth, boxHeight, MaxTextSide(), place.rightToLeft, frame_);
    if (!entry.texture) return;
    // The block in the object's own units, placed by the alignments, then mapped as the object is.
    // A block cut to the bound shows its beginning, inside the box.
    float w = entry.width / k, h = entry.height / k;
    // At a view scale of 2, a block of 120 pixels is 60 units wide and starts 20 units into a
    // centred box of 100.
    float x = entry.align == TextAlign::Left || entry.clipped ? local.x
              : entry.align == TextAlign::Right               ? local.x + local.width - w
                                                              : local.x + (local.width - w) / 2;
    float y = text.verticalAlign == TextVerticalAlign::Top || entry.clipped ? local.y
              : text.verticalAlign == TextVerticalAlign::Bottom             ? local.y + local.height - h
                                                                : local.y + (local.height - h) / 2;
    Vec2 a = place.World({x, y}), b = place.World({x + w, y + h});
    // Kept until the next BeginList; the rectangle leaves out any turn.
    drawnTexts_[&text] = {{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)},
                          entry.shorter,
                          entry.brokenWord};
    SDL_FRect rect = ToPixels({a.x, a.y, b.x - a.x, b.y - a.y});
    if (place.angle == 0 && std::abs(rect.w - entry.width) < 0.5f && std::abs(rect.h - entry.height) < 0.5f) {
        rect = {std::round(rect.x), std::round(rect.y), static_cast<float>(entry.width),
                static_cast<float>(entry.height)};  // glyphs one to one, crisp
    }
    SDL_FPoint pivot{rect.x + rect.w / 2, rect.y + rect.h / 2};
    if (place.angle != 0) {
        Vec2 p{local.x + text.object().rect().pivot.x * local.width,
               local.y + text.object().rect().pivot.y * local.height};
        Vec2 px = CanvasToPixel(place.World(p));
        pivot = {px.x, px.y};
    }
    SDL_FRect box{};
    if (entry.clipped) {
        Vec2 boxA = place.World({local.x, local.y}),
             boxB = place.World({local.x + local.width, local.y + local.height});
        box = ToPixels({boxA.x, boxA.y, boxB.x - boxA.x, boxB.y - boxA.y});
    }
    EmitPiece({entry.texture,
               entry.id,
               {0, 0, static_cast<float>(entry.width), static_cast<float>(entry.height)},
               rect},
              entry.clipped ? &box : nullptr, ToSdl(tinted), place, pivot);
}

// ---- drawing ----

bool Renderer::DrawScreen(Engine& engine) {
    // PlaceOf lays the topmost objects out in canvas_, so it is set first. FindDamage has to run
    // before Rasterise, which swaps the two lists it compares. The result tells the frame hook
    // whether there is something to present.
    canvas_ = engine.canvasRect();
    BeginList(canvas_);
    // the roots in the order the engine gives them: the kept-alive objects, then the active scene
    SceneManager& scenes = engine.scenes();
    CollectCanvases(scenes.keepAliveRoot(), false);
    if (SceneObject* root = scenes.activeRoot()) CollectCanvases(*root, false);
    SortCanvases();
    SDL_FRect area = ToPixels(canvas_);
    // Cutting to the canvas keeps objects that reach past it out of the margins.
    SDL_Rect clip{static_cast<int>(std::lround(area.x)), static_cast<int>(std::lround(area.y)),
                  static_cast<int>(std::lround(area.w)), static_cast<int>(std::lround(area.h))};
    EmitClip(clip);
    for (const auto& [order, object] : canvases_) DrawTree(*object, PlaceOf(*object), clip, true);

    FindDamage();
    if (!damage_.empty()) Rasterise();
    EndFrame();
    return !damage_.empty();
}

// Draws one object with its subtree, fitted to the target, even if the object itself is inactive.
// Canvases nested in it follow in sorting order. Damage is not searched for: the whole target is
// redrawn.
void Renderer::DrawObject(const SceneObject& object) {
    canvas_ = object.engine().canvasRect();
    BeginList(object.WorldRect());
    CollectCanvases(object, true);
    SortCanvases();
    SDL_Rect clip{0, 0, width(), height()};
    EmitClip(clip);
    DrawTree(object, PlaceOf(object), clip, true);
    for (const auto& [order, nested] : canvases_) DrawTree(*nested, PlaceOf(*nested), clip, true);
    damage_.assign(1, clip);
    Rasterise();
    // Set after Rasterise, which clears it; the next DrawScreen then redraws everything.
    invalid_ = true;  // the screen is no longer on the target
    EndFrame();
}

// Stores the command with the current clip and the box of pixels it may touch. FindDamage and
// Rasterise trust that box: one too large only costs redrawing, one too small would leave stale
// pixels behind.
void Renderer::Push(Command c) {
    c.clip = clip_;
    float x0 = c.dst.x, y0 = c.dst.y, x1 = c.dst.x + c.dst.w, y1 = c.dst.y + c.dst.h;
    if (c.kind == Command::Kind::Geometry) {
        x0 = y0 = 1e30f;
        x1 = y1 = -1e30f;
        for (int i = c.firstVertex; i < c.firstVertex + c.vertexCount; ++i) {
            const SDL_FPoint& p = vertices_[i].position;
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    } else if (c.angle != 0) {
        // the box around the turned rectangle, and a pixel more for the turned picture's edge
        float radians = static_cast<float>(c.angle) * std::numbers::pi_v<float> / 180;
        float cs = std::cos(radians), sn = std::sin(radians);
        float cx = c.dst.x + c.centre.x, cy = c.dst.y + c.centre.y;
        x0 = y0 = 1e30f;
        x1 = y1 = -1e30f;
        for (SDL_FPoint q :
             {SDL_FPoint{c.dst.x, c.dst.y}, SDL_FPoint{c.dst.x + c.dst.w, c.dst.y},
              SDL_FPoint{c.dst.x, c.dst.y + c.dst.h}, SDL_FPoint{c.dst.x + c.dst.w, c.dst.y + c.dst.h}}) {
            float dx = q.x - cx, dy = q.y - cy;
            float x = cx + cs * dx - sn * dy, y = cy + sn * dx + cs * dy;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
        x0 -= 1, y0 -= 1, x1 += 1, y1 += 1;
    }
    c.bounds = Intersect(c.clip, Around(x0, y0, x1, y1));
    if (c.bounds.w <= 0 || c.bounds.h <= 0) {  // draws nothing
        // These vertices are the last ones added, so no other command's range shifts.
        if (c.kind == Command::Kind::Geometry) vertices_.resize(c.firstVertex);
        return;
    }
    commands_.push_back(c);
}

// The first command has to come from the drawn list and the second from the new one, since their
// vertices are looked up in different arrays. Textures are compared by id: a freed texture's
// address can be given out again, and a changed picture gets a new id. The first vertex is left
// out, because an earlier sweep may shift it without changing the picture.
bool Renderer::SameCommand(const Command& a, const Command& b) const {
    if (a.kind != b.kind || a.textureId != b.textureId || !Same(a.src, b.src) || !Same(a.dst, b.dst) ||
        a.angle != b.angle || a.centre.x != b.centre.x || a.centre.y != b.centre.y ||
        !Same(a.color, b.color) || !Same(a.clip, b.clip) || a.vertexCount != b.vertexCount ||
        a.opaque != b.opaque)
        return false;
    return a.vertexCount == 0 ||
           std::memcmp(drawnVertices_.data() + a.firstVertex, vertices_.data() + b.firstVertex,
                       static_cast<size_t>(a.vertexCount) * sizeof(SDL_Vertex)) == 0;
}

void Renderer::FindDamage() {
    damage_.clear();
    const int w = width(), h = height();
    const SDL_Rect whole{0, 0, w, h};
    if (invalid_ || w != drawnWidth_ || h != drawnHeight_) {
        damage_.push_back(whole);
        return;
    }
    // The commands in both lists, in the same order, draw the same wherever nothing else does:
    // the longest run in common is kept, and the place of every other command is damaged.
    const size_t n = drawn_.size(), m = commands_.size();
    // Equal commands at both ends are set aside first, so the table spans just the middle. Old A B
    // C D and new A X C D give first 1 and last 2, leaving B against X. The limits keep a command
    // from counting at both ends.
    size_t first = 0, last = 0;
    while (first < n && first < m && SameCommand(drawn_[first], commands_[first])) ++first;
    while (last < n - first && last < m - first && SameCommand(drawn_[n - 1 - last], commands_[m - 1 - last]))
        ++last;
    const size_t a = n - first - last, b = m - first - last;
    keptDrawn_.assign(a, 0);
    keptNew_.assign(b, 0);
    constexpr size_t maxTable = 1 << 20;  // beyond it, every command between is damaged
    // Within this bound the shorter side has fewer than 1024 commands, so the lengths fit 16 bits.
    if (a > 0 && b > 0 && (a + 1) * (b + 1) <= maxTable) {
        // common_[i][j]: the longest common run of drawn [i, a) and new [j, b)
        const size_t stride = b + 1;
        // The extra row and column stay zero as the end of the lists. The table is filled
        // backwards because a cell needs its neighbours at i + 1 and j + 1.
        common_.assign((a + 1) * stride, 0);
        for (size_t i = a; i-- > 0;)
            for (size_t j = b; j-- > 0;)
                common_[i * stride + j] =
                    SameCommand(drawn_[first + i], commands_[first + j])
                        ? static_cast<uint16_t>(common_[(i + 1) * stride + j + 1] + 1)
                        : std::max(common_[(i + 1) * stride + j], common_[i * stride + j + 1]);
        // Walks the table from the start and marks the pairs of one longest common run. If old A B
        // becomes new B A, B is kept and A is damaged in both lists, so the place where they
        // overlap is painted in the new order.
        for (size_t i = 0, j = 0; i < a && j < b;) {
            if (common_[i * stride + j] == common_[(i + 1) * stride + j + 1] + 1 &&
                SameCommand(drawn_[first + i], commands_[first + j])) {
                keptDrawn_[i++] = keptNew_[j++] = 1;
            } else if (common_[(i + 1) * stride + j] >= common_[i * stride + j + 1]) {
                ++i;
            } else {
                ++j;
            }
        }
    }
    // Old places are damaged as well as new ones: a command that moved has to be wiped where it
    // was.
    for (size_t i = 0; i < a; ++i)
        if (!keptDrawn_[i]) AddDamage(drawn_[first + i].bounds);
    for (size_t j = 0; j < b; ++j)
        if (!keptNew_[j]) AddDamage(commands_[first + j].bounds);
    // A window that keeps no pixels between frames: any change draws it whole.
    if (!keepsPicture_ && !damage_.empty()) damage_.assign(1, whole);
}

// Adds a rectangle cut to the target, joining it with others while that wastes little. The search
// starts over after each join, because the larger rectangle may now be near ones passed before.
void Renderer::AddDamage(SDL_Rect r) {
    r = Intersect(r, {0, 0, drawnWidth_, drawnHeight_});
    if (r.w <= 0 || r.h <= 0) return;
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < damage_.size(); ++i)
            if (Waste(damage_[i], r) <= joinSlack) {
                r = Union(damage_[i], r);
                damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(i));
                joined = true;
                break;
            }
    }
    damage_.push_back(r);
    if (damage_.size() <= maxDamageRects) return;
    // too many: join the two that waste least
    size_t best_i = 0, best_j = 1;
    int64_t best = INT64_MAX;
    for (size_t i = 0; i < damage_.size(); ++i)
        for (size_t j = i + 1; j < damage_.size(); ++j)
            if (int64_t waste = Waste(damage_[i], damage_[j]); waste < best)
                best = waste, best_i = i, best_j = j;
    damage_[best_i] = Union(damage_[best_i], damage_[best_j]);
    // best_j is the greater index, so erasing it leaves best_i in place. One join is enough to
    // return to the bound.
    damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(best_j));
}

// A copy within the texture bound, to a finite rectangle; one that is not is skipped (logged).
bool Renderer::Drawable(const Command& c) {
    bool finite =
        std::isfinite(c.dst.x) && std::isfinite(c.dst.y) && std::isfinite(c.dst.w) && std::isfinite(c.dst.h);
    if (finite && c.src.w <= maxTextureSide && c.src.h <= maxTextureSide) return true;
    spdlog::error("renderer: a copy of {}x{} texels to {}x{} pixels is beyond the bound: skipped", c.src.w,
                  c.src.h, c.dst.w, c.dst.h);
    return false;
}

void Renderer::Rasterise() {
    // Marks that no clip is set, so the first SetClip reaches SDL.
    setClip_ = {-1, -1, -1, -1};
    covers_.clear();
    for (size_t i = 0; i < commands_.size(); ++i)
        if (SDL_Rect cover = Cover(commands_[i]); cover.w > 0 && cover.h > 0) covers_.emplace_back(i, cover);
    for (const SDL_Rect& area : damage_) {
        SetClip(area);
        // One opaque command that covers the whole area makes clearing needless. Two that share
        // the area between them do not count.
        const bool cleared = std::any_of(covers_.begin(), covers_.end(), [&](const auto& cover) {
            return Same(Intersect(cover.second, area), area);
        });
        if (!cleared) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderFillRect(renderer_, &area);
        }
        // The whole list is replayed in order, cut to the area, over black or an opaque cover.
        // Pixels that lie in two areas are therefore not blended twice.
        for (size_t i = 0; i < commands_.size(); ++i) {
            const Command& c = commands_[i];
            if (!SDL_HasIntersection(&c.bounds, &area) || Hidden(i, area)) continue;
            SetClip(Intersect(c.clip, area));
            Execute(c);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // What was just drawn becomes the list the next frame is compared with. A frame without damage
    // skips this, as its list equals the drawn one.
    drawn_.swap(commands_);
    drawnVertices_.swap(vertices_);
    drawnWidth_ = width();
    drawnHeight_ = height();
    invalid_ = false;
}

// The pixels a command surely overwrites, or an empty rectangle. Turned commands and sweeps do not
// count. Nor does a copy that Execute would skip as not drawable, or the place would be left
// unpainted.
SDL_Rect Renderer::Cover(const Command& c) {
    if (c.angle != 0) return {};
    const bool opaque = c.kind == Command::Kind::Fill
                            ? c.color.a == 255
                            : c.kind == Command::Kind::Copy && c.opaque && Drawable(c);
    return opaque ? Intersect(CopiedTo(c.dst), c.clip) : SDL_Rect{};
}

// Tells whether one later opaque command covers all that this one would change in the area. The
// search relies on covers_ being in command order, and starts past the command's own index so that
// it cannot hide itself.
bool Renderer::Hidden(size_t index, const SDL_Rect& area) const {
    const SDL_Rect changed = Intersect(commands_[index].bounds, area);
    auto later = std::upper_bound(covers_.begin(), covers_.end(), index,
                                  [](size_t i, const auto& cover) { return i < cover.first; });
    return std::any_of(later, covers_.end(),
                       [&](const auto& cover) { return Same(Intersect(cover.second, changed), changed); });
}

void Renderer::SetClip(const SDL_Rect& clip) {
    if (Same(clip, setClip_)) return;
    SDL_RenderSetClipRect(renderer_, &clip);
    setClip_ = clip;
}

void Renderer::Execute(const Command& c) {
    switch (c.kind) {
        case Command::Kind::Fill:
            // an opaque colour is the same written as blended, and much quicker
            SDL_SetRenderDrawBlendMode(renderer_,
                                       c.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderFillRectF(renderer_, &c.dst);
            break;
        case Command::Kind::Copy: {
            if (!Drawable(c)) break;
            SDL_Texture* texture = c.texture;
            const SDL_Rect* src = &c.src;
            const SDL_FRect* dst = &c.dst;
            SDL_Rect part{};
            SDL_FRect at{};
            if (partial_ && c.angle == 0) {
                // scaled once and kept: a copy one to one is quick and clips exactly
                SDL_Rect to = CopiedTo(c.dst);
                // Scaled is told whether the clip leaves the target rectangle whole. When it
                // returns null, the copy is scaled straight into the target.
                if (to.w != c.src.w || to.h != c.src.h)
                    if (ScaledTexture* scaled = Scaled(c, to.w, to.h, Same(Intersect(setClip_, to), to))) {
                        texture = scaled->texture, src = nullptr;
                        if (!c.opaque) {
                            // a clear texel blended changes nothing: only the box around the rest is copied
                            if (scaled->seen.w <= 0 || scaled->seen.h <= 0) break;
                            part = scaled->seen;
                            at = {static_cast<float>(to.x + part.x), static_cast<float>(to.y + part.y),
                                  static_cast<float>(part.w), static_cast<float>(part.h)};
                            src = &part, dst = &at;
                        }
                    }
            }
            // Set before each copy, because commands of different colours share textures and
            // Scaled resets the tint.
            SDL_SetTextureColorMod(texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(texture, c.color.a);
            SDL_SetTextureBlendMode(texture, c.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            if (c.angle == 0)
                SDL_RenderCopyF(renderer_, texture, src, dst);
            else
                SDL_RenderCopyExF(renderer_, texture, src, dst, c.angle, &c.centre, SDL_FLIP_NONE);
            break;
        }
        case Command::Kind::Geometry:
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);  // for a sweep without a picture
            if (c.texture) {
                // The vertices carry the colour, so a tint left by an earlier copy of this texture
                // has to be cleared.
                SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(c.texture, 255);
                SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
            }
            SDL_RenderGeometry(renderer_, c.texture, vertices_.data() + c.firstVertex, c.vertexCount, nullptr,
                               0);
            break;
    }
}

// Finds or makes a copy of the command's texels at the drawn size; null means the caller scales
// for itself. A smooth, uncut copy seen for the first time leaves just an entry without a texture,
// and the next request for that size makes the texture. The key holds the texture's id, so a
// changed picture does not meet its old copies.
Renderer::ScaledTexture* Renderer::Scaled(const Command& c, int width, int height, bool whole) {
    const ScaledKey key{c.textureId, c.src, width, height};
    auto seen = scaled_.find(key);
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    if (seen != scaled_.end()) {
        seen->second.lastUsed = frame_;
        if (seen->second.texture) {
            // The copy may have been made for an opaque command, which needs no measuring, and now
            // serve a translucent one.
            if (!c.opaque && !seen->second.measured) Measure(seen->second, width, height);
            return &seen->second;
        }
    } else if (whole && SDL_GetTextureScaleMode(c.texture, &mode) == 0 && mode == SDL_ScaleModeLinear) {
        // A size drawn once, as a growing picture draws each: scaling it smoothly straight into
        // the target gives the same pixels when no clip cuts it. Kept when it is drawn again.
        scaled_.emplace(key, ScaledTexture{nullptr, frame_});
        return nullptr;
    }
    const size_t bytes = static_cast<size_t>(width) * height * 4;
    if (bytes > scaledBudget / 4) return nullptr;  // drawn scaled every time
    // room made from the least recently drawn, never from this frame's
    while (scaledBytes_ + bytes > scaledBudget) {
        auto oldest = scaled_.end();
        for (auto it = scaled_.begin(); it != scaled_.end(); ++it)
            if (it->second.texture && it->second.lastUsed < frame_ &&
                (oldest == scaled_.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        // All the textures kept were drawn in this frame, so nothing can make room.
        if (oldest == scaled_.end()) return nullptr;
        scaledBytes_ -= static_cast<size_t>(oldest->first.width) * oldest->first.height * 4;
        SDL_DestroyTexture(oldest->second.texture);
        scaled_.erase(oldest);
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) return nullptr;
    // the same scaling the copy to the target would do, without its tint and blending
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, texture);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(c.texture, 255);
    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, c.texture, &c.src, nullptr);
    SDL_SetRenderTarget(renderer_, target);
    // Drawing into the texture lifted the clip. The renderer has to agree with setClip_ again, or
    // SetClip would skip a call that is needed.
    SDL_RenderSetClipRect(renderer_, Same(setClip_, {-1, -1, -1, -1}) ? nullptr : &setClip_);
    ScaledTexture& kept = scaled_.insert_or_assign(key, ScaledTexture{texture, frame_}).first->second;
    scaledBytes_ += bytes;
    if (!c.opaque) Measure(kept, width, height);
    return &kept;
}

// Finds the box around the texels that are not fully clear, by reading the scaled texture back
// once. Execute then copies that box alone.
void Renderer::Measure(ScaledTexture& scaled, int width, int height) {
    scaled.measured = true;
    scaled.seen = {0, 0, width, height};  // all of it, when the texels cannot be read
    std::vector<Uint32> texels(static_cast<size_t>(width) * height);
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, scaled.texture);
    const bool read =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, texels.data(), width * 4) == 0;
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, Same(setClip_, {-1, -1, -1, -1}) ? nullptr : &setClip_);
    if (!read) return;
    int x0 = width, y0 = height, x1 = -1, y1 = -1;
    for (int y = 0; y < height; ++y) {
        const Uint32* row = texels.data() + static_cast<size_t>(y) * width;
        int first = 0, last = width - 1;
        while (first < width && (row[first] >> 24) == 0) ++first;
        // Past this point the row has a visible texel, which stops the backward scan without a
        // bound check.
        if (first == width) continue;
        while ((row[last] >> 24) == 0) --last;
        x0 = std::min(x0, first), x1 = std::max(x1, last), y0 = std::min(y0, y), y1 = y;
    }
    // Visible columns 2 to 5 and rows 1 to 3 give {2, 1, 4, 3}. With nothing visible x1 is still
    // -1, and the empty box makes Execute skip the copy.
    scaled.seen = x1 < 0 ? SDL_Rect{} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Entries without a texture are forgotten too, but hold no bytes to give back. A copy is stamped
// when it is drawn, not when it is listed, so a still screen lets its scaled copies go.
void Renderer::EvictScaled(uint64_t before) {
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (it->second.lastUsed < before) {
            if (it->second.texture) {
                scaledBytes_ -= static_cast<size_t>(it->first.width) * it->first.height * 4;
                SDL_DestroyTexture(it->second.texture);
            }
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
}

void Renderer::EndFrame() {
    // The second test keeps the unsigned subtraction below from wrapping. In frame 360 the limit
    // is 60, so what was last used in frame 59 or earlier goes.
    if (frame_ % evictEvery != 0 || frame_ < keepUnused) return;
    uint64_t before = frame_ - keepUnused;
    texts_->Evict(before);
    EvictScaled(before);
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        // The entry does not keep its picture alive; once the picture is gone, the texture goes at
        // the next sweep.
        if (it->second.lastUsed < before || it->second.picture.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = pictures_.erase(it);
        } else {
            ++it;
        }
    }
}

void Renderer::Present() {
    SDL_RenderPresent(renderer_);
}

// On a little-endian machine this format lies in memory as red, green, blue, alpha, the order of
// rgba. After a failed read, which is logged, a picture is still returned.
PictureHandle Renderer::ReadPicture() const {
    int w = width(), h = height();
    auto picture = Picture::Solid(w, h, 0);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, picture->rgba.data(), w * 4) != 0)
        spdlog::error("renderer: cannot read the pixels: {}", SDL_GetError());
    return picture;
}

bool Renderer::SavePng(const std::string& path) const {
    if (!surface_) return ReadPicture()->SavePng(path);
    SDL_RenderFlush(renderer_);  // the commands batched so far land on the surface
    return Picture::SavePng(path, surface_->w, surface_->h, surface_->pixels, surface_->pitch,
                            Picture::Order::Bgra);
}

// ---- textures ----

const PictureHandle& Renderer::MirroredOf(const PictureHandle& picture) {
    // The map is keyed by address, which a new picture may take over from a freed one; the weak
    // reference tells them apart, and the version catches a changed picture.
    auto& [source, mirrored] = mirrored_[picture.get()];
    if (source.lock() == picture && mirrored && mirrored->version == picture->version) return mirrored;
    source = picture;
    mirrored = std::make_shared<Picture>(*picture);
    const size_t row = static_cast<size_t>(picture->width) * 4;
    // Pixels move in groups of four bytes. In a row of three pixels, 12 bytes, the first goes to
    // offset 8.
    for (size_t y = 0; y < static_cast<size_t>(picture->height); ++y)
        for (size_t x = 0; x < static_cast<size_t>(picture->width); ++x)
            std::copy_n(picture->rgba.begin() + static_cast<std::ptrdiff_t>(y * row + x * 4), 4,
                        mirrored->rgba.begin() + static_cast<std::ptrdiff_t>(y * row + row - 4 - x * 4));
    return mirrored;
}

// Returns the kept texture while address, owner and version still match, and otherwise uploads the
// picture under a new id, by which SameCommand sees the change. On null nothing is to be drawn. A
// failed upload is tried again at the next call.
SDL_Texture* Renderer::TextureOf(const PictureHandle& picture, uint64_t& id, bool& opaque) {
    PictureTexture& entry = pictures_[picture.get()];
    entry.lastUsed = frame_;
    const bool same = entry.version == picture->version && entry.picture.lock() == picture;
    if (entry.texture && same) {
        id = entry.id;
        opaque = entry.opaque;
        return entry.texture;
    }
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    if (picture->width > maxTextureSide || picture->height > maxTextureSide) {
        if (!same)
            spdlog::warn("renderer: a picture of {}x{} is beyond the texture bound: not drawn",
                         picture->width, picture->height);
        // Remembering the version without a texture limits the warning to one for each version.
        entry = {picture, picture->version, nullptr, 0, frame_, false};
        return nullptr;
    }
    entry = {picture, picture->version, nullptr, ++textureIds_, frame_, true};
    // Stops at the first alpha byte that is not 255.
    for (size_t i = 3; i < picture->rgba.size() && entry.opaque; i += 4)
        entry.opaque = picture->rgba[i] == 255;
    // The surface wraps the picture's own memory without copying it; the pixels are only read, so
    // the const_cast changes nothing.
    SDL_Surface* pixels =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture->rgba.data()), picture->width,
                                           picture->height, 32, picture->width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* converted = pixels ? SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (converted) entry.texture = SDL_CreateTextureFromSurface(renderer_, converted);
    if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    } else {
        spdlog::warn("renderer: no texture for a picture of {}x{}: {}", picture->width, picture->height,
                     SDL_GetError());
    }
    if (converted) SDL_FreeSurface(converted);
    if (pixels) SDL_FreeSurface(pixels);
    id = entry.id;
    opaque = entry.opaque;
    return entry.texture;
}

// Made once for each radius and kept until the renderer is destroyed. A failure leaves the entry
// empty, so the next call tries again.
SDL_Texture* Renderer::RoundedTexture(int radius) {
    auto& entry = rounded_[radius];
    if (entry.first) return entry.first;
    // White with round corners of `radius` and a flat middle two texels wide, edges smoothed.
    int size = 2 * radius + 2;
    std::vector<Uint32> pixels(static_cast<size_t>(size) * size);
    float r = static_cast<float>(radius);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            // The nearest point of the inner square; the distance to it sets the alpha. For radius
            // 8 the corner texel is 10.6 away and clear, while texel (8, 0) is 7.5 away and
            // opaque. Edges and middle are thus fully opaque, which DrawImage relies on when it
            // draws them as fills.
            float cx = std::clamp(px, r, size - r), cy = std::clamp(py, r, size - r);
            float d = std::hypot(px - cx, py - cy);
            float alpha = std::clamp(r - d + 0.5f, 0.f, 1.f);
            pixels[static_cast<size_t>(y) * size + x] =
                (static_cast<Uint32>(std::lround(alpha * 255)) << 24) | 0xffffff;
        }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size, size);
    if (!texture) {
        spdlog::warn("renderer: no rounded panel of radius {}: {}", radius, SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), size * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    entry = {texture, ++textureIds_};
    return texture;
}

}  // namespace engine
