/*
 * Carries the game's host calls to the page's script and turns the text answers back into typed
 * values. Call sends the method name, a comma-separated list of argument types and a JSON array of
 * the values, then reads back a kind and a value parted by a newline.
 */
#include "web/PageHost.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string_view>

#include "app/JsonText.h"
#include "platform/host/HostCallError.h"

namespace {

// Asks the page's host script; its answer is "kind\nvalue": kind is none, text, int32, bool, int64
// or error. The caller frees the answer.
EM_JS(char*, PageCall, (const char* method, const char* types, const char* args), {
    return stringToNewUTF8(Module.page.call(UTF8ToString(method), UTF8ToString(types), UTF8ToString(args)));
});

}  // namespace

PageHost* PageHost::current_ = nullptr;

PageHost::PageHost() {
    current_ = this;
}

PageHost::~PageHost() {
    if (current_ == this) current_ = nullptr;
}

std::optional<engine::HostValue> PageHost::Call(const std::string& method, const engine::HostArgs& args) {
    std::string types;
    std::string values = "[";
    for (const auto& arg : args) {
        types += (types.empty() ? "" : ",") + std::string(engine::HostValueTypeName(engine::TypeOf(arg)));
        // The array already holds its opening bracket, so a length above 1 means that an earlier
        // value needs a comma after it.
        values += (values.size() > 1 ? "," : "") + engine::JsonText::Value(arg);
    }
    values += "]";
    char* raw = PageCall(method.c_str(), types.c_str(), values.c_str());
    // Copied and freed at once, so the throw further down cannot leak the script's buffer.
    const std::string answer(raw);
    std::free(raw);

    const size_t split = answer.find('\n');
    // Without a newline the split is npos and the whole answer is the kind. Only the first newline
    // counts: "text\na\nb" yields the value "a\nb".
    const std::string_view kind = std::string_view(answer).substr(0, split);
    const std::string value = split == std::string::npos ? std::string() : answer.substr(split + 1);
    if (kind == "error") throw engine::HostCallError(method + ": " + value);
    if (kind == "text") return value;
    if (kind == "bool") return value == "true";
    if (kind == "int32") return static_cast<int32_t>(std::strtol(value.c_str(), nullptr, 10));
    if (kind == "int64") return static_cast<int64_t>(std::strtoll(value.c_str(), nullptr, 10));
    // Reached for "none" and also for a kind not listed above.
    return std::nullopt;
}
