#pragma once

#include <string_view>

#include "platform/media/Picture.h"

namespace engine {

class PackedFiles;

// Reads pictures packed with the app, such as the artwork under "ui/".
class PictureLoader {
public:
    // The decoded picture at a packed path, or nullptr when it is missing or not a picture (logged).
    static PictureHandle Load(const PackedFiles& files, std::string_view path);
};

}  // namespace engine
