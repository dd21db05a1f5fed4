#pragma once

#include <string>

namespace engine {

// How a web request ended.
struct WebResponse {
    bool networkError = false;  // no usable answer: refused, cut, timed out, too large, aborted, bad address
    long status = 0;            // the HTTP status when there was an answer
    std::string body;
    std::string error;      // what went wrong when networkError is set
    bool tooLarge = false;  // the answer was cut at the request's size limit (a network error too)

    // An answer with a 2xx status.
    bool succeeded() const { return !networkError && status >= 200 && status < 300; }
};

}  // namespace engine
