/*
 * Keeps a short list of notifications in memory and mirrors it to a JSON file. The constructor
 * fills the list from the file, and each change afterwards rewrites the file whole. Entries from
 * the file and from callers pass the same bounds check, and an identifier occurs at most once in
 * the list.
 */
#include "app/ScheduledNotifications.h"

#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>

#include "app/JsonText.h"

#include <simdjson.h>

namespace engine {

ScheduledNotifications::ScheduledNotifications(std::filesystem::path dataFolder)
    : file_(std::move(dataFolder) / fileName) {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    // A folder or an unreadable size sets ec and is refused along with a file that is too large.
    if (const uintmax_t bytes = std::filesystem::file_size(file_, ec); ec || bytes > maxFileBytes) {
        spdlog::warn("kept notifications {} are over {} bytes or not a file; none are kept", file_.string(),
                     maxFileBytes);
        return;
    }
    simdjson::dom::parser parser;
    simdjson::dom::array list;
    if (parser.load(file_.string()).get_array().get(list)) {
        spdlog::warn("kept notifications {} are not a JSON list; none are kept", file_.string());
        return;
    }
    for (simdjson::dom::element entry : list) {
        int64_t id = 0;
        int64_t dueSeconds = 0;
        std::string_view text;
        // The range test on the identifier must come before the casts below, which would otherwise
        // cut it to another number.
        if (entry["id"].get_int64().get(id) || entry["due"].get_int64().get(dueSeconds) ||
            entry["text"].get_string().get(text) || id < INT32_MIN || id > INT32_MAX) {
            spdlog::warn("a kept notification in {} is not readable; dropped", file_.string());
            continue;
        }
        if (!Keeps(static_cast<int32_t>(id), text, dueSeconds)) continue;
        // Of two entries with the same identifier, the later one in the file wins.
        std::erase_if(pending_, [id](const Notification& n) { return n.id == id; });
        pending_.push_back({static_cast<int32_t>(id), std::string(text),
                            std::chrono::system_clock::time_point(std::chrono::seconds(dueSeconds))});
    }
}

bool ScheduledNotifications::Keeps(int32_t id, std::string_view text, int64_t dueSeconds) const {
    // A replacement needs no extra room: with 64 pending, a new identifier is dropped but a known
    // one is still accepted.
    const bool replaces = std::ranges::any_of(pending_, [id](const Notification& n) { return n.id == id; });
    // The upper bound on the seconds also keeps their conversion to a clock time from overflowing.
    if (text.size() > maxTextBytes || dueSeconds < 0 || dueSeconds > maxDueSeconds ||
        (!replaces && pending_.size() >= maxPending)) {
        spdlog::warn("notification {} ({} bytes, due at {} s) is past the bounds of {}; dropped", id,
                     text.size(), dueSeconds, file_.string());
        return false;
    }
    return true;
}

void ScheduledNotifications::Schedule(int32_t id, std::string text,
                                      std::chrono::system_clock::time_point due) {
    if (!Keeps(id, text, std::chrono::duration_cast<std::chrono::seconds>(due.time_since_epoch()).count()))
        return;
    std::erase_if(pending_, [id](const Notification& n) { return n.id == id; });
    pending_.push_back({id, std::move(text), due});
    Save();
}

void ScheduledNotifications::Cancel(int32_t id) {
    // Cancelling an unknown identifier leaves the file untouched.
    if (std::erase_if(pending_, [id](const Notification& n) { return n.id == id; }) > 0) Save();
}

std::vector<ScheduledNotifications::Notification> ScheduledNotifications::TakeDue(
    std::chrono::system_clock::time_point now) {
    std::vector<Notification> due;
    for (const auto& n : pending_)
        if (n.due <= now) due.push_back(n);
    if (due.empty()) return due;
    std::erase_if(pending_, [now](const Notification& n) { return n.due <= now; });
    // Stable, so notifications due at the same moment keep their order in the list.
    std::stable_sort(due.begin(), due.end(),
                     [](const Notification& a, const Notification& b) { return a.due < b.due; });
    // Saved before they are returned, so a later start does not show them again.
    Save();
    return due;
}

void ScheduledNotifications::Save() const {
    std::string json = "[";
    for (const auto& n : pending_) {
        // Whole seconds only: one due at 12.9 s is read back as due at 12 s.
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(n.due.time_since_epoch()).count();
        json += fmt::format("{}\n  {{\"id\": {}, \"text\": {}, \"due\": {}}}", json.size() > 1 ? "," : "",
                            n.id, JsonText::Quote(n.text), seconds);
    }
    json += "\n]\n";
    // A failed write is only logged; the list in memory stays as it is.
    std::ofstream out(file_, std::ios::trunc);
    out << json;
    if (!out) spdlog::warn("could not keep the notifications in {}", file_.string());
}

}  // namespace engine
