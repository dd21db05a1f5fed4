// A downloaded question file: the check that decides whether it is cached, the game's parse of
// an accepted one, and the shipping checker's strict reading.
#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/files/DataFiles.h"
#include "questions/JsonController.h"
#include "questions/QuestionFileChecker.h"
#include "questions/QuestionsController.h"
#include "support/GameHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (spdlog::set_level(spdlog::level::off), true);
    static GameHarness game;
    static const QuestionFileChecker checker{TT_ASSETS_DIR};
    (void)quiet;

    const std::string text(reinterpret_cast<const char*>(data), size);
    // An accepted file is cached, as the loader does but without the flush to the disk, and
    // played from the cache.
    if (JsonController::IsQuestionFile(text)) {
        game.engine().dataFiles().WriteAtomically(JsonController::CachedFileName("ENGLISH"), text,
                                                  engine::DataFiles::Flush::Never);
        QuestionsController::ParseAllQuestionsFromJson();
    }
    checker.Check(text);
    return 0;
}
