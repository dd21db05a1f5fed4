/*
 * Tests reading a picture's header, deciding from it whether the picture is acceptable, and
 * decoding it to RGBA pixels. Helpers build the inputs in memory: real PNGs and JPEGs, cut ones,
 * ones that declare a false size, a JPEG with repeated scans and an SVG wrapped in JPEG markers.
 * Many tests send the same bytes through ReadHeader, Acceptable and Decode to compare the cheap
 * check with the full decode. Others compare returned pointers to show that pixels already decoded
 * are reused, both for repeated bytes and for packed artwork.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "PictureDownloadFixture.h"
#include "platform/files/PackedFiles.h"
#include "platform/media/Picture.h"
#include "platform/media/PictureLoader.h"

namespace pictures {
namespace {

using engine::Picture;

// A JPEG made by SDL_image's own encoder.
std::string EncodedJpeg(int width, int height) {
    TempFolder folder;
    const auto picture = Picture::Solid(width, height, 0x4080c0ff);
    // The surface borrows the pixels of `picture` instead of copying them, so the picture has to
    // outlive the surface. The pitch is width * 4 because rows are packed with four bytes a pixel.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(picture->rgba.data(), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_ABGR8888);
    const std::string path = (folder.path() / "p.jpg").string();
    EXPECT_EQ(IMG_SaveJPG(surface, path.c_str(), 80), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    return ReadFile(path);
}

// The shipped JPEG with the size of its frame header changed.
std::string JpegDeclaringWidth(int width) {
    std::string bytes = JpegBytes();
    // Walks the segments after the two-byte start marker. Each begins with 0xff, a marker byte and
    // a big-endian length that counts its own two bytes but not the marker, hence the step of 2 +
    // length. The bound keeps the last width byte, at + 8, inside the string.
    for (size_t at = 2; at + 9 < bytes.size();) {
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        const size_t length =
            static_cast<unsigned char>(bytes[at + 2]) << 8 | static_cast<unsigned char>(bytes[at + 3]);
        if (marker == 0xc0 || marker == 0xc2) {
            // In a frame header the marker and length take four bytes, the sample precision one
            // and the height two, so the width is the two bytes from offset 7. The height keeps
            // its shipped value, which the size cases rely on.
            PutBigEndian(bytes, at + 7, static_cast<uint32_t>(width), 2);
            return bytes;
        }
        at += 2 + length;
    }
    ADD_FAILURE() << "the shipped JPEG has no frame header";
    return bytes;
}

std::string Half(std::string bytes) {
    bytes.resize(bytes.size() / 2);
    return bytes;
}

struct HeaderCase {
    const char* name;
    std::string bytes;
    // The scan count is not compared in these cases; the test of repeated scans checks it.
    std::optional<Picture::Header> header;  // nothing: no JPEG or PNG header
    bool acceptable;
};

TEST(PictureHeader, TheSizeAndWholenessAreReadWithoutDecoding) {
    // The shipped JPEG's size is taken from a full decode, so the header reading is compared with
    // what the decoder itself finds.
    const auto shipped = Picture::Decode(JpegBytes(), "shipped");
    ASSERT_NE(shipped, nullptr);
    // A readable size and an acceptable picture are separate results: a cut file still reports 64
    // x 64 but is not whole, and an oversized one is whole but refused. The 16-byte PNG has no
    // size at all, since the signature takes 8 bytes and the first chunk's length and type take 8
    // more, ending just before the width.
    const std::vector<HeaderCase> cases = {
        {"png", PngBytes(7, 3, 0x102030ff), Picture::Header{7, 3, true}, true},
        {"shipped jpeg", JpegBytes(), Picture::Header{shipped->width, shipped->height, true}, true},
        {"encoded jpeg", EncodedJpeg(40, 30), Picture::Header{40, 30, true}, true},
        {"png at the limit", PngBytes(Picture::maxSide, 1, 0x102030ff),
         Picture::Header{Picture::maxSide, 1, true}, true},
        {"png wider than the limit", PngBytes(Picture::maxSide + 1, 1, 0x102030ff),
         Picture::Header{Picture::maxSide + 1, 1, true}, false},
        {"png taller than the limit", PngBytes(1, Picture::maxSide + 1, 0x102030ff),
         Picture::Header{1, Picture::maxSide + 1, true}, false},
        {"png declaring 20000 x 20000", PngDeclaring(20000, 20000), Picture::Header{20000, 20000, true},
         false},
        {"jpeg declaring 20000 wide", JpegDeclaringWidth(20000),
         Picture::Header{20000, shipped->height, true}, false},
        {"png cut in half", Half(PngBytes(64, 64, 0x102030ff)), Picture::Header{64, 64, false}, false},
        {"jpeg cut in half", Half(EncodedJpeg(64, 64)), Picture::Header{64, 64, false}, false},
        {"png header only", PngBytes(4, 4, 0x102030ff).substr(0, 16), std::nullopt, false},
        {"png declaring no width", PngDeclaring(0, 5), std::nullopt, false},
        {"text", "not a picture", std::nullopt, false},
        {"empty", "", std::nullopt, false},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto header = Picture::ReadHeader(c.bytes);
        // Stops the test on a mismatch, so that the block below can read `c.header` without
        // finding it empty.
        ASSERT_EQ(header.has_value(), c.header.has_value());
        if (header) {
            EXPECT_EQ(header->width, c.header->width);
            EXPECT_EQ(header->height, c.header->height);
            EXPECT_EQ(header->whole, c.header->whole);
        }
        EXPECT_EQ(Picture::Acceptable(c.bytes, c.name), c.acceptable);
    }
}

TEST(PictureHeader, ABrokenBodyBehindASoundHeaderPassesTheCheckButDoesNotDecode) {
    const std::string broken = PngWithBrokenBody(16, 16);
    const auto header = Picture::ReadHeader(broken);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->width, 16);
    EXPECT_TRUE(header->whole);
    EXPECT_TRUE(Picture::Acceptable(broken, "broken body"));
    EXPECT_EQ(Picture::Decode(broken, "broken body"), nullptr);
}

TEST(PictureHeader, APictureAboveTheLimitIsNeverDecoded) {
    // Decoded whole, the first would take 1.6 GB of pixels.
    for (const std::string& bytes :
         {PngDeclaring(20000, 20000), PngBytes(Picture::maxSide + 1, 2, 0x102030ff),
          JpegDeclaringWidth(20000)})
        EXPECT_EQ(Picture::Decode(bytes, "hostile"), nullptr);
    // The limit is inclusive: a side of exactly maxSide still decodes, while maxSide + 1 above
    // does not.
    const auto atTheLimit = Picture::Decode(PngBytes(Picture::maxSide, 2, 0x102030ff), "at the limit");
    ASSERT_NE(atTheLimit, nullptr);
    EXPECT_EQ(atTheLimit->width, Picture::maxSide);
}

TEST(PictureHeader, ALargePictureShownTwiceInARowIsDecodedOnce) {
    // 2048 x 1024 pixels take 8 MB, more than the memory of decoded artwork keeps for one picture.
    const std::string large = PngBytes(2048, 1024, 0x336699ff);
    const auto card = Picture::Decode(large, "card");
    ASSERT_NE(card, nullptr);
    // Compares pointers, not pixels: a second decode would give equal pixels at another address.
    // The label differs between the calls, so reuse cannot depend on it.
    EXPECT_EQ(Picture::Decode(large, "fun fact"), card) << "the same pixels, not a second decode";
    const std::string next = PngBytes(2048, 1024, 0x996633ff);
    const auto nextCard = Picture::Decode(next, "next card");
    ASSERT_NE(nextCard, nullptr);
    EXPECT_NE(nextCard, card);
    EXPECT_EQ(Picture::Decode(next, "next fun fact"), nextCard);
}

// An encoded JPEG with its one scan repeated until it has `scans` of them: each costs a pass of
// the decoder over the whole picture, as the scans of a progressive JPEG do.
std::string JpegOfScans(int scans) {
    const std::string one = EncodedJpeg(64, 64);
    const size_t scan = one.find("\xff\xda");
    EXPECT_NE(scan, std::string::npos);
    // The body runs from the scan marker up to the two-byte end marker, which is left out so that
    // copies can follow one another.
    const std::string body = one.substr(scan, one.size() - 2 - scan);
    std::string bytes = one.substr(0, one.size() - 2);
    bytes.reserve(bytes.size() + body.size() * static_cast<size_t>(scans));
    // Starts at 1 because `bytes` already holds the first scan; with `scans` = 3 two copies are
    // added. The end marker goes on once, after the last copy.
    for (int i = 1; i < scans; ++i) bytes += body;
    return bytes + "\xff\xd9";
}

TEST(PictureHeader, AJpegOfMoreScansThanTheLimitIsRefusedAndNeverDecoded) {
    struct Case {
        int scans;
        bool acceptable;
    };
    for (const Case c : {Case{1, true}, Case{Picture::maxScans, true}, Case{Picture::maxScans + 1, false},
                         Case{20'000, false}}) {
        SCOPED_TRACE(c.scans);
        const std::string bytes = JpegOfScans(c.scans);
        const auto header = Picture::ReadHeader(bytes);
        ASSERT_TRUE(header);
        // The full number is expected even far above the limit, so counting does not stop at
        // maxScans.
        EXPECT_EQ(header->scans, c.scans);
        EXPECT_TRUE(header->whole);
        EXPECT_EQ(Picture::Acceptable(bytes, "scans"), c.acceptable);
        if (!c.acceptable) EXPECT_EQ(Picture::Decode(bytes, "scans"), nullptr);
    }
}

// A JPEG's start and a 16x16 frame header around an SVG document (over 255 bytes, so that no zero
// byte of its segment's length stops a search for "<svg"): the header walk takes it for a small
// JPEG; it is decoded as one, and never drawn as the SVG it holds.
std::string SvgInsideAJpeg(int side) {
    std::string bytes = "\xff\xd8";
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(side) +
                            "\" height=\"" + std::to_string(side) + "\"><circle cx=\"5\" cy=\"5\" r=\"4\"/>" +
                            std::string(300, ' ') + "</svg>";
    bytes += "\xff\xe1";
    // The segment length is big-endian and includes its own two bytes. For a side of 3000 the SVG
    // has 402 characters, so 404 is written as 0x01 0x94.
    bytes += static_cast<char>((svg.size() + 2) >> 8);
    bytes += static_cast<char>((svg.size() + 2) & 0xff);
    bytes += svg;
    // The explicit length of 13 is needed because the bytes contain zeros, at which a plain
    // literal would end. The height and width are both 0x0010, giving the 16 x 16 that the header
    // reports.
    bytes += std::string("\xff\xc0\x00\x0b\x08\x00\x10\x00\x10\x01\x01\x11\x00", 13);
    bytes += std::string("\xff\x01\xff\xd9", 4);
    return bytes;
}

TEST(PictureHeader, APictureIsDecodedAsTheTypeItsHeaderSaysAndNothingElse) {
    const std::string hostile = SvgInsideAJpeg(3000);
    const auto header = Picture::ReadHeader(hostile);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->width, 16);
    // Treated as a JPEG, the bytes hold a frame header but no scan, so there are no pixels to
    // decode. A picture coming back would mean that the SVG had been drawn.
    EXPECT_EQ(Picture::Decode(hostile, "svg inside a jpeg"), nullptr);
    // Real pictures of both types still decode.
    EXPECT_NE(Picture::Decode(JpegBytes(), "jpeg"), nullptr);
    EXPECT_NE(Picture::Decode(PngBytes(3, 3, 0x10203040), "png"), nullptr);
}

TEST(PictureHeader, EncodedPngBytesDecodeToTheSamePixels) {
    auto picture = Picture::Solid(5, 3, 0x11223344);
    // Makes the first pixel's red differ from the solid colour, so the checks below can tell the
    // first pixel from the second.
    picture->rgba[0] = 0xee;
    for (const auto channels : {Picture::Channels::Rgba, Picture::Channels::Rgb}) {
        const auto bytes = picture->EncodePng(channels);
        ASSERT_TRUE(bytes);
        ASSERT_GT(bytes->size(), 26u);
        // The colour type follows the 8-byte signature, 8 bytes of chunk length and type, two
        // 4-byte sides and the bit depth: 8 + 8 + 8 + 1 = 25. Type 2 is colour without alpha and 6
        // is colour with alpha.
        EXPECT_EQ((*bytes)[25], channels == Picture::Channels::Rgb ? 2 : 6) << "the header's colour type";
        const auto decoded = Picture::Decode(*bytes, "encoded");
        ASSERT_NE(decoded, nullptr);
        EXPECT_EQ(decoded->width, 5);
        EXPECT_EQ(decoded->height, 3);
        EXPECT_EQ(decoded->rgba[0], 0xee);
        EXPECT_EQ(decoded->rgba[4], 0x11);
        // Byte 7 is the second pixel's alpha. Encoding as Rgb drops it, so it reads back as opaque
        // 0xff instead of 0x44.
        EXPECT_EQ(decoded->rgba[7], channels == Picture::Channels::Rgb ? 0xff : 0x44);
    }
}

// The four pixels of a 2x2 PNG of each colour type libpng writes, as the game reads them back.
struct PngTypeCase {
    const char* name;
    png_uint_32 format;
    std::vector<uint8_t> pixels;  // as the format lays them out
    // Four bytes an entry, and empty for formats without a palette. In the palette case the pixels
    // 0, 1, 1, 0 are indices into it, so the first and last pixels read back as 200, 100, 50, 255.
    std::vector<uint8_t> colormap;
    std::vector<uint8_t> rgba;  // read back
};

TEST(PictureHeader, EveryPngColourTypeDecodesToItsRgbaPixels) {
    const std::vector<PngTypeCase> cases = {
        {"grey",
         PNG_FORMAT_GRAY,
         {0, 80, 160, 255},
         {},
         {0, 0, 0, 255, 80, 80, 80, 255, 160, 160, 160, 255, 255, 255, 255, 255}},
        {"grey and alpha",
         PNG_FORMAT_GA,
         {10, 0, 20, 128, 30, 255, 40, 64},
         {},
         {10, 10, 10, 0, 20, 20, 20, 128, 30, 30, 30, 255, 40, 40, 40, 64}},
        {"colour",
         PNG_FORMAT_RGB,
         {255, 0, 0, 0, 255, 0, 0, 0, 255, 1, 2, 3},
         {},
         {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 1, 2, 3, 255}},
        {"colour and alpha",
         PNG_FORMAT_RGBA,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 255},
         {},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 255}},
        {"palette with a clear entry",
         PNG_FORMAT_RGBA | PNG_FORMAT_FLAG_COLORMAP,
         {0, 1, 1, 0},
         {200, 100, 50, 255, 0, 0, 0, 0},
         {200, 100, 50, 255, 0, 0, 0, 0, 0, 0, 0, 0, 200, 100, 50, 255}},
    };
    for (const PngTypeCase& c : cases) {
        SCOPED_TRACE(c.name);
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = 2;
        image.height = 2;
        image.format = c.format;
        image.colormap_entries = static_cast<png_uint_32>(c.colormap.size() / 4);
        png_alloc_size_t size = 0;
        // This libpng macro takes `image` and `size` themselves, not their addresses, and only
        // measures the output. The write below then fills a buffer of that size and sets `size` to
        // the bytes written.
        ASSERT_TRUE(png_image_write_get_memory_size(image, size, 0, c.pixels.data(), 0,
                                                    c.colormap.empty() ? nullptr : c.colormap.data()));
        std::string bytes(size, '\0');
        ASSERT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, c.pixels.data(), 0,
                                              c.colormap.empty() ? nullptr : c.colormap.data()))
            << image.message;
        bytes.resize(size);
        const auto picture = Picture::Decode(bytes, c.name);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->width, 2);
        EXPECT_EQ(picture->height, 2);
        // Clear pixels carry no colour to compare.
        const auto visible = [](std::vector<uint8_t> pixels) {
            // Works on its own copy and zeroes the colour of pixels with zero alpha. Applied to
            // both sides, it makes 10, 10, 10, 0 and 0, 0, 0, 0 compare equal, while alpha itself
            // is still checked.
            for (size_t i = 0; i + 3 < pixels.size(); i += 4)
                if (pixels[i + 3] == 0) std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(i), 3, 0);
            return pixels;
        };
        EXPECT_EQ(visible(picture->rgba), visible(c.rgba));
    }
}

TEST(PictureHeader, PackedArtworkIsDecodedOnceAndKeptWhileOtherPicturesComeAndGo) {
    TempFolder packed;
    WriteFile(packed.path() / "ui" / "heart.png", PngBytes(8, 8, 0xff0000ff));
    engine::PackedFiles files(packed.path().string());
    const auto heart = engine::PictureLoader::Load(files, "ui/heart.png");
    ASSERT_NE(heart, nullptr);
    // More pictures than the memory of decoded pictures holds pass through it.
    for (uint32_t i = 0; i < 8; ++i)
        ASSERT_NE(Picture::Decode(PngBytes(1024, 1024, 0x10203000u + i), "question picture"), nullptr);
    // The eight pictures differ in their alpha byte, 0x00 to 0x07, so none repeats another's
    // bytes, and at 4 MB each they decode to 32 MB. Getting the same pointer afterwards shows that
    // they did not push the heart out.
    EXPECT_EQ(engine::PictureLoader::Load(files, "ui/heart.png"), heart) << "kept, not decoded again";
    EXPECT_EQ(engine::PictureLoader::Load(files, "ui/none.png"), nullptr);
    EXPECT_EQ(engine::PictureLoader::Load(files, "ui/none.png"), nullptr) << "a missing one stays missing";
}

}  // namespace
}  // namespace pictures
