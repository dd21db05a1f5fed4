#pragma once

#include <map>
#include <string>
#include <string_view>

// Where the game fetches its content: the question file of each language, the geolocation
// service, the picture host, the accounts and the house ads. Read once from the packed file
// config/addresses.json; its base (the scheme and host they share) can be replaced as a whole,
// and tests and tools may replace any of them.
struct ContentAddresses {
    std::map<std::string, std::string> questionFiles;  // by language name
    std::string geolocation;
    std::string pictureHost;
    std::string profiles;   // the accounts of the desktop's social login
    std::string nativeAds;  // the desktop's house ads
    // The base of the picture host as packed, and as in use: the question files' picture links
    // written at the packed one move with it.
    std::string packedBase;
    std::string base;

    // Puts every address on another base ("https://cdn.example.org/trivia"); false, and nothing
    // changed, for what is not an http or https address.
    bool ReplaceBase(std::string_view newBase);
    // A link of the question file, on the base in use when it was written at the packed base.
    std::string Rebased(std::string_view link) const;
    // "scheme://host[:port]" of an http or https address; empty for anything else.
    static std::string_view BaseOf(std::string_view address);

    // The addresses in use; loaded from the packed settings on first use.
    static ContentAddresses& Current();
    // Parses the settings text; missing or ill-typed members are left empty (logged).
    static ContentAddresses Parse(const std::string& json);
};
