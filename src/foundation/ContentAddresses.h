#pragma once

#include <map>
#include <string>

// Where the game fetches its content: the question file of each language, the geolocation
// service and the picture host. Read once from the packed file config/addresses.json;
// tests and tools may replace any of them.
struct ContentAddresses {
    std::map<std::string, std::string> questionFiles;  // by language name
    std::string geolocation;
    std::string pictureHost;
    std::string profiles;  // the accounts of the desktop's social login

    // The addresses in use; loaded from the packed settings on first use.
    static ContentAddresses& Current();
    // Parses the settings text; missing or ill-typed members are left empty (logged).
    static ContentAddresses Parse(const std::string& json);
};
