#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Geometry.h"
#include "platform/media/Picture.h"

namespace engine {

class Engine;
class FontChain;
class Image;
class SceneObject;
class Text;
class TextCache;

// Draws the canvases of the object tree with SDL, into a window or into an offscreen surface.
// The canvas is scaled into the target with its aspect kept and centred; canvases draw in
// sortingOrder (stable in tree order), children after their parent, inactive objects skipped.
// A frame is first listed as draw commands and compared with the last list drawn. A window is
// drawn again whole when anything differs. An offscreen target redraws only the damage: the
// places of the commands that are new or gone, joined into a few rectangles; there every
// command that touches them draws again, clipped to them, unless a later opaque command paints
// over all it would change there. In software, pictures drawn at another size are scaled once
// and kept, so that every copy is one to one and clips exactly.
class Renderer {
public:
    // Draws into a window, accelerated when the system can, in software otherwise; nullptr on failure
    // (logged). A window that keeps its picture between frames (a browser's canvas that preserves
    // its drawing buffer) has only its damage drawn again.
    static std::unique_ptr<Renderer> ForWindow(SDL_Window* window, bool keepsPicture = false);
    // Draws into a software surface of a pixel size; needs no display. nullptr on failure (logged).
    static std::unique_ptr<Renderer> Offscreen(int width, int height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws and presents the screen after every frame of the engine, until the renderer is destroyed.
    void AttachTo(Engine& engine);
    // Stops drawing after every frame. The target keeps the last screen drawn; the next DrawScreen
    // draws what changed since.
    void Detach();
    // The offscreen renderer of that pixel size drawing the engine's screen after every frame, or
    // nullptr: what it keeps is the screen already, drawn again only where it changed.
    static Renderer* AttachedOffscreen(const Engine& engine, int width, int height);

    // Draws the whole screen. False when it is what the target already shows, left untouched.
    bool DrawScreen(Engine& engine);
    // Draws one object and its subtree, shown even when the object is not, its rectangle
    // filling the target (aspect kept).
    void DrawObject(const SceneObject& object);
    // Shows what was drawn in the window.
    void Present();
    // Makes the next DrawScreen draw even when nothing changed (the window was uncovered).
    void Invalidate() { invalid_ = true; }
    // The target pixels the last DrawScreen drew again; empty when it drew nothing.
    const std::vector<SDL_Rect>& damage() const { return damage_; }
    // Bytes held by pictures kept at the size they are drawn at.
    size_t scaledBytes() const { return scaledBytes_; }

    // How a text came out in the last frame listed: its block on the canvas, whether it took its
    // shorter text, and whether a word had to be cut.
    struct DrawnText {
        Rect block;
        bool shorter = false;
        bool brokenWord = false;
    };
    const DrawnText* Drawn(const Text& text) const {
        auto it = drawnTexts_.find(&text);
        return it == drawnTexts_.end() ? nullptr : &it->second;
    }

    // The target's pixels, RGBA.
    PictureHandle ReadPicture() const;
    // The target's pixels written as Picture::SavePng writes them; an offscreen target's straight
    // from its surface. False on failure (logged).
    bool SavePng(const std::string& path) const;
    // The mapping of the last draw, between target pixels and canvas units.
    Vec2 PixelToCanvas(Vec2 pixel) const;
    Vec2 CanvasToPixel(Vec2 point) const;
    float pixelsPerUnit() const { return view_.scale; }
    int width() const;
    int height() const;

    // No texture drawn has a side longer than this, in pixels; a larger one is skipped (logged).
    static constexpr int maxTextureSide = 8192;
    // The longest side of a text's texture: what a few screens of the target hold, within the bound.
    int MaxTextSide() const { return std::min(maxTextureSide, 4 * std::max(width(), height())); }
    // At most this many bytes of scaled pictures are kept; the least recently drawn go first.
    static constexpr size_t scaledBudget = 96u << 20;
    // The damage is joined into at most this many rectangles.
    static constexpr size_t maxDamageRects = 8;

private:
    // Where an object's own space lands: world = offset + p * scale as the engine places it,
    // then turned by the rotations of the object and its ancestors (turn(w) = R(angle) w + shift).
    struct Place {
        Rect local;
        bool rightToLeft = false;  // the object lays out its texts, fills and children mirrored
        Vec2 offset{};
        Vec2 scale{1, 1};
        float angle = 0;  // degrees, clockwise
        float cos = 1;
        float sin = 0;
        Vec2 shift{};
        Vec2 World(Vec2 p) const { return offset + p * scale; }
        Vec2 Turn(Vec2 w) const { return {cos * w.x - sin * w.y + shift.x, sin * w.x + cos * w.y + shift.y}; }
    };
    // The area of the canvas drawn, and its mapping to target pixels.
    struct View {
        Rect area;
        float scale = 1;
        Vec2 margin{};
    };
    struct Command {
        enum class Kind : uint8_t { Fill, Copy, Geometry };
        Kind kind = Kind::Fill;
        SDL_Texture* texture = nullptr;
        uint64_t textureId = 0;
        SDL_Rect src{};
        SDL_FRect dst{};
        double angle = 0;
        SDL_FPoint centre{};
        SDL_Color color{};
        SDL_Rect clip{};    // the pixels it may draw on
        SDL_Rect bounds{};  // the pixels it may change: within the clip, never empty
        int firstVertex = 0;
        int vertexCount = 0;
        bool opaque = false;  // an opaque texture at full alpha: copied without blending
    };
    // A part of a texture at a whole-pixel size.
    struct ScaledKey {
        uint64_t textureId;
        SDL_Rect src;
        int width;
        int height;
        bool operator==(const ScaledKey& o) const {
            return textureId == o.textureId && src.x == o.src.x && src.y == o.src.y && src.w == o.src.w &&
                   src.h == o.src.h && width == o.width && height == o.height;
        }
    };
    struct ScaledHash {
        size_t operator()(const ScaledKey& k) const {
            uint64_t h = k.textureId * 0x9e3779b97f4a7c15ull;
            for (int v : {k.src.x, k.src.y, k.src.w, k.src.h, k.width, k.height})
                h = (h ^ static_cast<uint32_t>(v)) * 0x100000001b3ull;
            return static_cast<size_t>(h ^ (h >> 29));
        }
    };
    struct ScaledTexture {
        SDL_Texture* texture = nullptr;  // nullptr for a size drawn once, not kept yet
        uint64_t lastUsed = 0;
        SDL_Rect seen{};  // the box around its texels that are not clear, once measured
        bool measured = false;
    };
    struct PictureTexture {
        std::weak_ptr<Picture> picture;
        uint64_t version = 0;
        SDL_Texture* texture = nullptr;
        uint64_t id = 0;
        uint64_t lastUsed = 0;
        bool opaque = false;
    };
    // One textured piece: a rectangle of texels drawn over a rectangle of pixels.
    struct Piece {
        SDL_Texture* texture;
        uint64_t textureId;
        SDL_FRect src;
        SDL_FRect dst;
        bool opaque = false;
        bool flat = false;  // every texel is opaque white: drawn as a fill of its colour
    };

    Renderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface);

    void BeginList(const Rect& area);
    void CollectCanvases(const SceneObject& object, bool isRoot);
    void SortCanvases();
    Place PlaceOf(const SceneObject& object) const;
    Place ChildPlace(const Place& parent, const SceneObject& child) const;
    void DrawTree(const SceneObject& object, const Place& place, SDL_Rect clip, bool isCanvasRoot);
    void DrawImage(const Image& image, const Place& place);
    void DrawText(const Text& text, const Place& place);
    // A rectangle of one colour, its edges on whole pixels.
    void EmitFill(const SDL_FRect& dst, SDL_Color color);
    void EmitPiece(const Piece& piece, const SDL_FRect* crop, SDL_Color color, const Place& place,
                   SDL_FPoint pivot);
    void EmitRadial(SDL_Texture* texture, uint64_t textureId, const SDL_FRect& rect, const Image& image,
                    SDL_Color color, const Place& place, SDL_FPoint pivot);
    void EmitClip(const SDL_Rect& clip) { clip_ = clip; }
    void Push(Command c);
    bool SameCommand(const Command& a, const Command& b) const;
    // Fills damage_ with what differs between the list drawn last and this one.
    void FindDamage();
    void AddDamage(SDL_Rect r);
    static bool Drawable(const Command& c);
    // The pixels a command surely paints with opaque ones; empty when it blends, turns or is skipped.
    static SDL_Rect Cover(const Command& c);
    // Whether a later command paints over every pixel the command may change within `area`.
    bool Hidden(size_t index, const SDL_Rect& area) const;
    // Draws the list within the damage, the rest of the target kept.
    void Rasterise();
    void Execute(const Command& c);
    void SetClip(const SDL_Rect& clip);
    // The part of the texture a command copies, kept scaled to width x height; nullptr to copy it
    // scaled, as for a size first drawn `whole` (uncut by the clip) or one beyond the budget.
    // Measured for a blending command: its texels outside `seen` are clear.
    ScaledTexture* Scaled(const Command& c, int width, int height, bool whole);
    void Measure(ScaledTexture& scaled, int width, int height);
    void EvictScaled(uint64_t before);
    void EndFrame();

    SDL_FRect ToPixels(const Rect& world) const;
    SDL_Texture* TextureOf(const PictureHandle& picture, uint64_t& id, bool& opaque);
    // The picture seen in a mirror, made once for each version of it.
    const PictureHandle& MirroredOf(const PictureHandle& picture);
    SDL_Texture* RoundedTexture(int radius);

    SDL_Renderer* renderer_;
    SDL_Window* window_;    // observed; the window's owner keeps it
    SDL_Surface* surface_;  // owned, offscreen only
    std::unique_ptr<FontChain> fonts_;
    std::unique_ptr<TextCache> texts_;
    uint64_t textureIds_ = 0;
    std::unordered_map<const Picture*, PictureTexture> pictures_;
    std::unordered_map<int, std::pair<SDL_Texture*, uint64_t>> rounded_;  // by radius in pixels
    std::unordered_map<const Picture*, std::pair<std::weak_ptr<Picture>, PictureHandle>> mirrored_;
    std::unordered_map<const Text*, DrawnText> drawnTexts_;
    SDL_Texture* white_ = nullptr;
    uint64_t whiteId_ = 0;
    bool partial_ = false;       // software target: pictures drawn at another size are scaled once and kept
    bool keepsPicture_ = false;  // the target keeps its pixels between frames: damage only
    std::unordered_map<ScaledKey, ScaledTexture, ScaledHash> scaled_;
    size_t scaledBytes_ = 0;

    View view_;
    Rect canvas_;
    std::vector<std::pair<int, const SceneObject*>> canvases_;
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<Command> drawn_;
    std::vector<SDL_Vertex> drawnVertices_;
    SDL_Rect clip_{};  // where the commands listed now may draw
    SDL_Rect setClip_{};
    std::vector<SDL_Rect> damage_;
    std::vector<uint8_t> keptDrawn_, keptNew_;  // scratch of FindDamage: commands in both lists
    std::vector<uint16_t> common_;
    std::vector<std::pair<size_t, SDL_Rect>> covers_;  // scratch of Rasterise: opaque commands, in order
    int drawnWidth_ = 0;
    int drawnHeight_ = 0;
    bool invalid_ = true;
    uint64_t frame_ = 0;

    Engine* attached_ = nullptr;
    int hookId_ = 0;
};

}  // namespace engine
