#pragma once

#include <string>
#include <string_view>

// The file name of a question's picture in the picture cache, made from the question's identity
// so that no identity can name a file outside the cache folder.
class PictureFileName {
public:
    // The identity with every byte outside [A-Za-z0-9_.-] written as %XX (upper-case hex), and
    // with the dots of "." and ".." written as %2E; an ordinary identity stays as it is.
    // Different identities give different names.
    static std::string Encode(std::string_view questionID);

    // Encode(questionID) + ".jpg".
    static std::string ForQuestion(std::string_view questionID);
};
