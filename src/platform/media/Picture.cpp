/*
 * Turns JPEG and PNG bytes into RGBA pixels, and pixels back into PNG. Decode looks for the same
 * bytes in a shared cache first, then walks the header to refuse oversized pictures before a
 * decoder allocates pixels, and finally decodes, stamps a new version and stores the result.
 * Acceptable uses the same header walk without decoding. EncodePng goes through an SDL surface and
 * a stream into memory, while SavePng hands the rows to libpng, which writes the file.
 */
#include "platform/media/Picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <cstring>
#include <list>
#include <mutex>
#include <unordered_map>

#include "platform/engine/ProcessState.h"

namespace engine {

namespace {
// Decode and Solid both draw from this counter, so their pictures never share a version. It starts
// at 1, which leaves 0 for a picture that neither has stamped.
std::atomic<uint64_t> nextVersion{1};

// Pictures decoded lately, by their bytes: artwork that many objects show is decoded once and
// shared, drawn from one texture. The least recently decoded go first.
struct Decoded {
    // The whole encoded input, kept so that a matching hash can be confirmed byte for byte.
    std::string bytes;
    std::shared_ptr<Picture> picture;
};
// 24 << 20 is 25,165,824. The encoded bytes kept beside the pixels count towards it too.
constexpr size_t decodedBudget = 24u << 20;  // bytes of pixels kept
// Guards the list, its index, the byte count and lastLarge, which have to change together.
std::mutex decodedLock;
std::list<Decoded> decoded;  // most recent first
// Keyed by the hash of the encoded bytes; a multimap, because different bytes can share a hash.
// List iterators stay valid when other entries are added or moved, so an index entry needs no
// update until its picture is dropped.
std::unordered_multimap<size_t, std::list<Decoded>::iterator> decodedByHash;
size_t decodedBytes = 0;
// The last picture too large for the budget, kept apart: a question's picture is shown on its card
// and again on its fun fact, and is decoded once.
Decoded lastLarge;
// The index is emptied before the list, so it never holds iterators to destroyed entries.
const bool decodedReset = ProcessState::AddReset([] {
    std::lock_guard lock(decodedLock);
    decodedByHash.clear();
    decoded.clear();
    decodedBytes = 0;
    lastLarge = {};
});

// The hash only narrows the search; equal bytes decide. A hit is spliced to the front, which moves
// the node without copying it and keeps its iterator in the index valid, so that eviction from the
// back takes the entry unused for longest.
std::shared_ptr<Picture> FindDecoded(std::string_view bytes, size_t hash) {
    std::lock_guard lock(decodedLock);
    if (lastLarge.picture && lastLarge.bytes == bytes) return lastLarge.picture;
    for (auto [it, end] = decodedByHash.equal_range(hash); it != end; ++it)
        if (it->second->bytes == bytes) {
            decoded.splice(decoded.begin(), decoded, it->second);
            return decoded.front().picture;
        }
    return nullptr;
}

// A picture above a quarter of the budget, 6,291,456 bytes, goes to the single lastLarge slot and
// replaces the one there, so it cannot push out many small ones. 1280 by 1280 pixels take
// 6,553,600 bytes and go there.
void KeepDecoded(std::string_view bytes, size_t hash, const std::shared_ptr<Picture>& picture) {
    const size_t size = picture->rgba.size() + bytes.size();
    std::lock_guard lock(decodedLock);
    if (size > decodedBudget / 4) {
        lastLarge = {std::string(bytes), picture};
        return;
    }
    // The new entry is at most a quarter of the budget, so it fits at the latest when the list is
    // empty.
    while (decodedBytes + size > decodedBudget && !decoded.empty()) {
        const Decoded& oldest = decoded.back();
        const size_t oldestHash = std::hash<std::string_view>{}(oldest.bytes);
        // The index entry has to go before the list node it points to. It is found by comparing
        // iterators, not bytes, so that exactly the last node's entry is erased.
        for (auto [it, end] = decodedByHash.equal_range(oldestHash); it != end; ++it)
            if (it->second == std::prev(decoded.end())) {
                decodedByHash.erase(it);
                break;
            }
        decodedBytes -= oldest.picture->rgba.size() + oldest.bytes.size();
        decoded.pop_back();
    }
    decoded.push_front({std::string(bytes), picture});
    decodedByHash.emplace(hash, decoded.begin());
    decodedBytes += size;
}

// PNG straight into the picture's RGBA rows, in one pass.
std::shared_ptr<Picture> DecodePng(std::string_view bytes, std::string_view context) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        spdlog::warn("{}: picture does not decode: {}", context, image.message);
        return nullptr;
    }
    // Set before the buffer is sized, because PNG_IMAGE_SIZE depends on the format: four bytes a
    // pixel here.
    image.format = PNG_FORMAT_RGBA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;  // as 8-bit files are read, not as linear light
    auto picture = std::make_shared<Picture>();
    picture->width = static_cast<int>(image.width);
    picture->height = static_cast<int>(image.height);
    picture->rgba.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 asks libpng for rows without padding, from the top down, as Picture holds
    // them.
    const bool read = png_image_finish_read(&image, nullptr, picture->rgba.data(), 0, nullptr) != 0;
    if (!read) spdlog::warn("{}: picture does not decode: {}", context, image.message);
    png_image_free(&image);
    return read ? picture : nullptr;
}

std::shared_ptr<Picture> DecodeJpeg(std::string_view bytes, std::string_view context) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = rw ? IMG_LoadJPG_RW(rw) : nullptr;
    // The JPEG loader leaves the stream open, so it is closed here whether or not a surface came
    // back.
    if (rw) SDL_RWclose(rw);
    if (!decoded) {
        spdlog::warn("{}: picture does not decode: {}", context, IMG_GetError());
        return nullptr;
    }
    // ABGR8888 names the channels from the highest bits down, so on a little-endian machine the
    // bytes in memory are R, G, B, A.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return nullptr;
    auto picture = std::make_shared<Picture>();
    picture->width = rgba->w;
    picture->height = rgba->h;
    picture->rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    // Copied row by row, because a surface's pitch may be larger than width * 4 while the
    // picture's rows have no gaps.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(picture->rgba.data() + static_cast<size_t>(y) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return picture;
}

// Asks for the full PNG signature, or for a JPEG's start marker and the 0xff of the marker after
// it. Once this holds, the first byte alone tells the two apart, which ReadHeader and Decode rely
// on.
bool LooksLikeJpegOrPng(std::string_view bytes) {
    static const unsigned char png[] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), png, 8) == 0) return true;
    return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xff &&
           static_cast<unsigned char>(bytes[1]) == 0xd8 && static_cast<unsigned char>(bytes[2]) == 0xff;
}
// The caller must have checked that at + count lies within the bytes, and count may be at most 4.
// The bytes 01 02 with a count of 2 give 1 * 256 + 2 = 258.
uint32_t BigEndian(std::string_view bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// PNG: the signature, IHDR first with the size, then chunks (length, type, data, CRC) up to IEND.
std::optional<Picture::Header> ReadPngHeader(std::string_view bytes) {
    // 33 bytes: the signature, IHDR's length and type, its 13 bytes of data and its CRC.
    constexpr size_t ihdrEnd = 8 + 8 + 13 + 4;
    if (bytes.size() < ihdrEnd || bytes.substr(12, 4) != "IHDR" || BigEndian(bytes, 8, 4) != 13)
        return std::nullopt;
    Picture::Header header;
    const uint32_t width = BigEndian(bytes, 16, 4);
    const uint32_t height = BigEndian(bytes, 20, 4);
    // The upper bound keeps the casts to int below from turning negative.
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX) return std::nullopt;
    header.width = static_cast<int>(width);
    header.height = static_cast<int>(height);
    // Each step skips the 12 bytes of length, type and CRC plus the data: IHDR at 8 with 13 bytes
    // leads to 8 + 12 + 13 = 33. Running out of bytes before IEND leaves `whole` false but still
    // returns the size.
    for (size_t at = 8; at + 12 <= bytes.size();) {
        const size_t length = BigEndian(bytes, at, 4);
        const std::string_view type = bytes.substr(at + 4, 4);
        // Compared with what is left, not added to `at`; the loop's condition keeps this
        // subtraction from wrapping below zero.
        if (length > bytes.size() - at - 12) break;
        if (type == "IEND") {
            header.whole = true;
            break;
        }
        at += 12 + length;
    }
    return header;
}

// C0 to CF start a frame, except C4 (Huffman tables), C8 (reserved) and CC (arithmetic coding
// conditioning).
bool IsStartOfFrame(unsigned char marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// JPEG: marker segments after SOI; the size in the first start-of-frame segment; entropy-coded
// data after each start of scan, up to the next marker; whole when EOI is reached.
std::optional<Picture::Header> ReadJpegHeader(std::string_view bytes) {
    std::optional<Picture::Header> header;
    // Past SOI, which LooksLikeJpegOrPng has already matched.
    size_t at = 2;
    const auto byte = [&bytes](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    while (at + 1 < bytes.size()) {
        if (byte(at) != 0xff) break;  // a marker was expected
        const unsigned char marker = byte(at + 1);
        if (marker == 0xff) {  // fill byte
            ++at;
            continue;
        }
        at += 2;
        // EOI. Without a frame header before it there is no size to report, so the result stays
        // empty.
        if (marker == 0xd9) {
            if (header) header->whole = true;
            break;
        }
        if ((marker >= 0xd0 && marker <= 0xd7) || marker == 0x01) continue;  // no length
        if (at + 2 > bytes.size()) break;
        const size_t length = BigEndian(bytes, at, 2);
        if (length < 2) break;
        // The length counts its own two bytes, followed by one of precision, two of height and two
        // of width, hence at least 7. Later frame headers do not change the size.
        if (IsStartOfFrame(marker) && !header) {
            if (length < 7 || at + 7 > bytes.size()) break;
            const int height = static_cast<int>(BigEndian(bytes, at + 3, 2));
            const int width = static_cast<int>(BigEndian(bytes, at + 5, 2));
            if (width == 0 || height == 0) return std::nullopt;
            header = Picture::Header{width, height, false};
        }
        // A size found before the cut is still returned, with `whole` left false.
        if (length > bytes.size() - at) break;  // cut off
        at += length;
        // Other segments are followed directly by the next marker; only a start of scan has data
        // without a length behind it. In 12 FF 00 34 FF D9 the loop below passes the first four
        // bytes and stops at FF D9.
        if (marker != 0xda) continue;
        if (header) ++header->scans;
        // Entropy-coded data: FF 00 is a data byte and FF D0..D7 a restart; any other FF starts a marker.
        while (at + 1 < bytes.size() &&
               !(byte(at) == 0xff && byte(at + 1) != 0 && !(byte(at + 1) >= 0xd0 && byte(at + 1) <= 0xd7)))
            ++at;
    }
    return header;
}

}  // namespace

std::optional<Picture::Header> Picture::ReadHeader(std::string_view bytes) {
    if (!LooksLikeJpegOrPng(bytes)) return std::nullopt;
    return static_cast<unsigned char>(bytes[0]) == 0x89 ? ReadPngHeader(bytes) : ReadJpegHeader(bytes);
}

// Stricter than Decode in one point: a picture that is cut off is refused here, whereas Decode
// still hands it to the decoder.
bool Picture::Acceptable(std::string_view bytes, std::string_view context) {
    const std::optional<Header> header = ReadHeader(bytes);
    if (!header) {
        spdlog::warn("{}: not a JPEG or PNG picture", context);
        return false;
    }
    if (header->width > maxSide || header->height > maxSide) {
        spdlog::warn("{}: a picture of {}x{}, larger than {} a side", context, header->width, header->height,
                     maxSide);
        return false;
    }
    if (header->scans > maxScans) {
        spdlog::warn("{}: a picture of {} scans, more than {}", context, header->scans, maxScans);
        return false;
    }
    if (!header->whole) {
        spdlog::warn("{}: the picture is cut off", context);
        return false;
    }
    return true;
}

std::shared_ptr<Picture> Picture::Decode(std::string_view bytes, std::string_view context) {
    const size_t hash = std::hash<std::string_view>{}(bytes);
    // A hit skips the checks below, since a picture is kept only after passing them. Failures are
    // not kept, so the same bad bytes are examined and logged again on each call.
    if (auto picture = FindDecoded(bytes, hash)) return picture;
    const std::optional<Header> header = ReadHeader(bytes);
    if (!header) {
        spdlog::warn("{}: not a JPEG or PNG picture", context);
        return nullptr;
    }
    if (header->width > maxSide || header->height > maxSide) {
        spdlog::warn("{}: a picture of {}x{} is not decoded, larger than {} a side", context, header->width,
                     header->height, maxSide);
        return nullptr;
    }
    if (header->scans > maxScans) {
        spdlog::warn("{}: a picture of {} scans is not decoded, more than {}", context, header->scans,
                     maxScans);
        return nullptr;
    }
    // Decoded as the type its header walk found, never by what else the bytes may look like (an
    // SVG inside a JPEG's segment would be drawn at the size it declares).
    auto picture =
        static_cast<unsigned char>(bytes[0]) == 0x89 ? DecodePng(bytes, context) : DecodeJpeg(bytes, context);
    if (!picture) return nullptr;
    // Stamped before KeepDecoded makes the picture visible to other threads.
    picture->version = nextVersion++;
    KeepDecoded(bytes, hash, picture);
    return picture;
}

// Red is in the highest byte of `rgba` and alpha in the lowest: 0xff8000ff is written as ff 80 00
// ff, an opaque orange. A colour of 0 skips the loop, as resize has already filled the pixels with
// zeros.
std::shared_ptr<Picture> Picture::Solid(int width, int height, uint32_t rgba) {
    auto picture = std::make_shared<Picture>();
    picture->width = width;
    picture->height = height;
    picture->rgba.resize(static_cast<size_t>(width) * height * 4);  // clear already
    for (size_t i = 0; rgba != 0 && i < picture->rgba.size(); i += 4) {
        picture->rgba[i] = (rgba >> 24) & 0xff;
        picture->rgba[i + 1] = (rgba >> 16) & 0xff;
        picture->rgba[i + 2] = (rgba >> 8) & 0xff;
        picture->rgba[i + 3] = rgba & 0xff;
    }
    picture->version = nextVersion++;
    return picture;
}

namespace {

// A surface over the picture's pixels, or a converted copy of them with three channels.
SDL_Surface* SurfaceOf(const Picture& picture, Picture::Channels channels) {
    // This surface borrows the picture's pixels, so the picture has to outlive it. SDL takes a
    // non-const pointer, hence the cast. The caller frees the surface in either case.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.rgba.data()), picture.width,
                                           picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (surface && channels == Picture::Channels::Rgb) {
        // The conversion has pixels of its own, so the borrowing surface can go at once. When it
        // fails, null is returned like any other failure.
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(surface);
        surface = rgb;
    }
    return surface;
}

// A stream that appends what is written to a string.
SDL_RWops* StringWriter(std::string& out) {
    // The stream holds only a pointer to `out`, which has to outlive it. The call-backs capture
    // nothing, because SDL takes plain function pointers, and reach the string through data1.
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    // Can only tell the position, which is the string's end because writes append. Any other move
    // fails with -1.
    rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        const auto size = static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
        return offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END) ? size : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items written, not of bytes.
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

}  // namespace

std::optional<std::string> Picture::EncodePng(Channels channels) const {
    SDL_Surface* surface = SurfaceOf(*this, channels);
    std::string bytes;
    SDL_RWops* rw = surface ? StringWriter(bytes) : nullptr;
    // The 1 makes SDL_image close the stream, which frees it through the close call-back above, so
    // it must not be closed again here.
    const bool ok = rw && IMG_SavePNG_RW(surface, rw, 1) == 0;
    if (!ok) spdlog::error("cannot make a PNG picture: {}", surface ? IMG_GetError() : SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    if (!ok) return std::nullopt;
    return bytes;
}

bool Picture::SavePng(const std::string& path) const {
    // The overload below trusts the sizes it is given, so a buffer that does not match them is
    // stopped here, before libpng could read past its end.
    if (rgba.size() != static_cast<size_t>(width) * height * 4) {
        spdlog::error("cannot save {}: no pixels", path);
        return false;
    }
    return SavePng(path, width, height, rgba.data(), width * 4, Order::Rgba);
}

bool Picture::SavePng(const std::string& path, int width, int height, const void* pixels, int stride,
                      Order order) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = order == Order::Bgra ? PNG_FORMAT_BGRA : PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // A side of zero or less or null pixels end the test before libpng is called; its message is
    // then empty and the log says "no pixels". libpng counts the stride in components, which for
    // these 8-bit formats equals bytes.
    const bool ok = width > 0 && height > 0 && pixels &&
                    png_image_write_to_file(&image, path.c_str(), 0, pixels, stride, nullptr) != 0;
    if (!ok) spdlog::error("cannot save {}: {}", path, image.message[0] ? image.message : "no pixels");
    png_image_free(&image);
    return ok;
}

}  // namespace engine
