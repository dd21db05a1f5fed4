#pragma once

#include <spdlog/spdlog.h>

#include <functional>
#include <type_traits>
#include <utility>

// Calls a link to a part of the game that lives on a higher floor, or logs that the part is not
// there and skips the step. A missing link that must answer answers with a value-initialised
// result (nullptr, false, 0, an empty text).
template <class Result, class... Params, class... Args>
Result Reach(const char* what, const std::function<Result(Params...)>& link, Args&&... args) {
    if (link) return link(std::forward<Args>(args)...);
    spdlog::warn("{}: the part that handles it is not there; skipped", what);
    if constexpr (!std::is_void_v<Result>) return Result{};
}
