/*
 * Builds one logger and makes it spdlog's default, so that spdlog's free functions write through
 * it; the duplicate filter stands before the real sinks and serves them all.
 */
#include "app/GameLog.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/dup_filter_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <memory>

bool GameLog::Start(const std::string& level, const std::filesystem::path& file) {
    auto sinks = std::make_shared<spdlog::sinks::dup_filter_sink_mt>(std::chrono::seconds(repeatSeconds));
    sinks->add_sink(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    if (!file.empty()) {
        try {
            sinks->add_sink(std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string()));
        } catch (const spdlog::spdlog_ex&) {
            // Leaves before the default logger is replaced, so the earlier one stays in use.
            return false;
        }
    }
    auto logger = std::make_shared<spdlog::logger>("trivia-trail", sinks);
    // A level name unknown to spdlog gives "off".
    logger->set_level(spdlog::level::from_str(level));
    logger->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%^%l%$] %v");
    spdlog::set_default_logger(logger);
    return true;
}
