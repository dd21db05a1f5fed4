#pragma once

#include <cstddef>
#include <string_view>

#include "platform/media/Picture.h"

namespace engine {

class DataFiles;
class PackedFiles;

// Reads pictures packed with the app, such as the artwork under "ui/", and pictures of the data
// folder. A picture with a side above Picture::maxSide is refused from its header, never decoded.
class PictureLoader {
public:
    // The decoded picture at a packed path, or nullptr when it is missing or not a picture (logged).
    // Packed pictures are the app's own artwork: each is read and decoded once and kept for the
    // process, every object that shows it sharing the one picture.
    static PictureHandle Load(const PackedFiles& files, std::string_view path);
    // The decoded picture of a file of the data folder, or nullptr when it is missing, larger than
    // maxBytes or not a picture (the last two logged).
    static PictureHandle Load(const DataFiles& files, std::string_view path, size_t maxBytes);
};

}  // namespace engine
