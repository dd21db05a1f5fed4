/*
 * Plays the desktop game from start to finish inside the test process and reads its logs back
 * afterwards. The constructor fills the options, a test may then alter them and set the callbacks,
 * and Run hands both to DesktopGame::PlayThrough. The log readers open files in the run's data
 * folder, so they have something to tell once a run has written there.
 */
#include "app_simulated/SimulatedRun.h"

#include <gtest/gtest.h>
#include <simdjson.h>

#include <fstream>
#include <sstream>

#include "app/BotLog.h"
#include "app/DesktopGame.h"
#include "app/DesktopHost.h"
#include "app/HostSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"

namespace {

class FrameListener : public engine::Component {
public:
    std::function<void()> call;
    void Update() override {
        if (call) call();
    }
};

// A file that can't be opened gives empty text, so a log that was not written reads as one without
// lines.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::string BotLogLine::Text(const std::string& key) const {
    auto it = fields.find(key);
    return it == fields.end() ? std::string{} : it->second;
}

// Unlike Text, this throws when the field is absent or does not start with a number.
double BotLogLine::Number(const std::string& key) const {
    return std::stod(fields.at(key));
}

// folder_ is declared before data_, so its path exists by the time data_ is built from it.
SimulatedRun::SimulatedRun() : data_(folder_.path() / "data") {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    options.dataDir = data_;
    options.contentBase = server.Url("");
    options.headless = true;
    options.fast = true;
    options.startTime = startTime;
    options.screenWidth = 360;
    options.screenHeight = 780;
    options.seed = 11;
}

int SimulatedRun::Run() {
    // Lets one SimulatedRun play twice: process state starts afresh, while the data folder keeps
    // what the first run stored.
    engine::ProcessState::ResetAll();
    if (!hostSettings.empty()) {
        std::filesystem::create_directories(data_);
        // The temporary stream closes at the end of this statement, so the settings are on disk
        // before the game starts.
        std::ofstream(data_ / engine::HostSettings::fileName) << hostSettings;
    }
    return DesktopGame::PlayThrough(
        options,
        [this](DesktopGame& game) {
            auto& listener = engine::Engine::Get()
                                 .scenes()
                                 .keepAliveRoot()
                                 .AddChild("FrameListener")
                                 .AddComponent<FrameListener>();
            listener.call = [this, &game] {
                if (everyFrame) everyFrame(game);
            };
        },
        [this](DesktopGame& game) {
            if (afterRun) afterRun(game);
        });
}

std::string SimulatedRun::BotLogText() const {
    return ReadAll(data_ / BotLog::fileName);
}

std::vector<BotLogLine> SimulatedRun::BotLog() const {
    std::vector<BotLogLine> lines;
    simdjson::dom::parser parser;
    std::istringstream in(BotLogText());
    for (std::string text; std::getline(in, text);) {
        simdjson::dom::object object;
        if (parser.parse(text).get(object) != simdjson::SUCCESS) {
            ADD_FAILURE() << "not a JSON object: " << text;
            continue;
        }
        BotLogLine line;
        // The parser reuses its memory for the next line, so keys and values are copied into
        // strings here.
        for (auto [key, value] : object) {
            std::string field;
            if (value.is_string())
                field = std::string(value.get_string().value());
            else
                field = simdjson::minify(value);
            line.fields.emplace(std::string(key), field);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

int SimulatedRun::HostLogLinesWith(const std::string& text) const {
    std::istringstream in(ReadAll(data_ / engine::DesktopHost::logFile));
    int count = 0;
    // The comparison adds 0 or 1, so a line holding the text twice still counts once.
    for (std::string line; std::getline(in, line);) count += line.find(text) != std::string::npos;
    return count;
}
