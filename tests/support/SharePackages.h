#pragma once

#include <map>
#include <string>

#include "social/ShareController.h"

// The package each share target is known by on the device, as the host reports them.
inline const std::map<ShareController::ExternalShareAppIdentifier, std::string>& SharePackages() {
    using Id = ShareController::ExternalShareAppIdentifier;
    static const std::map<Id, std::string> packages = {
        {Id::FACEBOOK, "com.facebook.katana"},
        {Id::TWITTER, "com.twitter.android"},
        {Id::INSTAGRAM, "com.instagram.android"},
        {Id::LINE, "jp.naver.line.android"},
        {Id::KAKAO_TALK, "com.kakao.talk"},
        {Id::VK, "com.vkontakte.android"},
        {Id::OK, "ru.ok.android"},
        {Id::YOU_TUBE, "com.google.android.youtube"},
        {Id::VIBER, "com.viber.voip"},
        {Id::TELEGRAM, "org.telegram.messenger"},
    };
    return packages;
}
