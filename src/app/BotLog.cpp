/*
 * Turns events of the bot's play into lines of JSON. The public methods format their own fields as
 * a JSON fragment and pass it to Write, which adds the common fields and puts the line in the
 * file. Lives and Hints go through Count first. The session number they share changes only in
 * SessionStart, so lines written before it carry the earlier number.
 */
#include "app/BotLog.h"

#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include "app/JsonText.h"
#include "platform/engine/WallClock.h"

using engine::JsonText;

BotLog::BotLog(const std::filesystem::path& file, const engine::WallClock& clock, int sessions)
    : clock_(clock), session_(sessions) {
    if (file.empty()) return;
    // With `sessions` at 3 the file is appended to and the next SessionStart makes it session 4;
    // with 0 any old content is cleared.
    out_.open(file, sessions > 0 ? std::ios::app : std::ios::trunc);
    if (!out_) spdlog::warn("cannot write the bot's log to {}", file.string());
}

void BotLog::Write(std::string_view event, const std::string& fields) {
    // Covers both an empty path and a file that failed to open: events are dropped silently.
    if (!out_.is_open()) return;
    // Doubled braces print as single ones. `fields` follows the event directly, hence its leading
    // comma.
    out_ << fmt::format(R"({{"t": {:.3f}, "session": {}, "event": {}{}}})", clock_.SecondsSinceEpoch(),
                        session_, JsonText::Quote(event), fields)
         << '\n';
    // Flushed per line, so lines already written outlast a crash of the process.
    out_.flush();
}

void BotLog::SessionStart() {
    ++session_;
    Write("session_start");
}

void BotLog::ColdStart() {
    Write("cold_start");
}

void BotLog::SessionEnd() {
    Write("session_end");
}

void BotLog::Question(int number, std::string_view kind, std::string_view outcome) {
    Write("question", fmt::format(R"(, "number": {}, "kind": {}, "outcome": {})", number,
                                  JsonText::Quote(kind), JsonText::Quote(outcome)));
}

void BotLog::Count(const char* name, const char* counted, int delta, int count, std::string_view why) {
    // Lives(-1, 4, "x") appends "delta": -1, "lives": 4, "cause": "x"; a zero delta also gets
    // "cause".
    Write(name, fmt::format(R"(, "delta": {}, "{}": {}, "{}": {})", delta, counted, count,
                            delta > 0 ? "source" : "cause", JsonText::Quote(why)));
}

void BotLog::Lives(int delta, int lives, std::string_view why) {
    Count("lives", "lives", delta, lives, why);
}

void BotLog::Hints(int delta, int hints, std::string_view why) {
    Count("hints", "hints", delta, hints, why);
}

void BotLog::Interstitial(std::string_view placement) {
    Write("interstitial", fmt::format(R"(, "placement": {})", JsonText::Quote(placement)));
}

void BotLog::Churned(double chance) {
    Write("churned", fmt::format(R"(, "chance": {:.4f})", chance));
}

void BotLog::Video(std::string_view placement, bool watched) {
    Write("video", fmt::format(R"(, "placement": {}, "watched": {})", JsonText::Quote(placement),
                               watched ? "true" : "false"));
}

void BotLog::Milestone(int number) {
    Write("milestone", fmt::format(R"(, "number": {})", number));
}

void BotLog::LivesEmpty() {
    Write("lives_empty");
}

void BotLog::Diploma() {
    Write("diploma");
}

void BotLog::ShopOffer(std::string_view offer) {
    Write("shop_offer", fmt::format(R"(, "offer": {})", JsonText::Quote(offer)));
}
