#pragma once

#include <string>

#include "platform/media/Picture.h"
#include "questions/languagesEnum.h"

// A language's own name for itself and its flag, as the language button and chooser show them.
struct LanguageLocalizedNameAndIconObject {
    languagesEnum LanguageID = languagesEnum::ENGLISH;
    std::string LocalizedName;
    engine::PictureHandle LanguageIcon;
};
