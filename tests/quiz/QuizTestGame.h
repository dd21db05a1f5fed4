#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/CommunicationController.h"
#include "foundation/EventLogger.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/Store.h"
#include "questions/JsonController.h"
#include "questions/Language.h"
#include "questions/QuestionsController.h"
#include "questions/XmlParserController.h"
#include "support/GameHarness.h"
#include "support/ScriptedHost.h"

// A headless game for the quiz rules: the store, the host bridge and the event logger on a
// start scene, a scripted host, and the screens' links recorded as text.
class QuizTestGame {
public:
    QuizTestGame() {
        auto& links = ShellLinks::links;
        links.activateMainScreen = [this] { shown.push_back("MainScreen"); };
        links.activateCertificateScreen = [this] { shown.push_back("CertificateScreen"); };
        links.activateQuestionScreen = [this](QuestionScreenMode mode, bool withCardAnimation) {
            shown.push_back("QuestionScreen " + std::to_string(static_cast<int>(mode)) +
                            (withCardAnimation ? " animated" : ""));
        };
        links.activateDialog = [this](DialogMode dialog) {
            shown.push_back(dialog == DialogMode::NoInternetConnection ? "NoInternetConnection"
                                                                       : "Permission3G");
        };
    }
    ~QuizTestGame() { ShellLinks::links = {}; }

    // Puts the host bridge and the event logger on a start scene, as the game has them.
    void StartBridge() {
        game.engine().scenes().SetBuildScene(0, "Start", [](engine::SceneObject& root) {
            root.AddChild("Bridge").AddComponent<CommunicationController>();
            root.AddChild("EventLogger").AddComponent<EventLogger>();
        });
        game.engine().scenes().LoadScene(0);
        host.ClearCalls();
    }

    // Caches a question file for English, the selected language, and parses it.
    void Parse(const std::string& json) {
        JsonController::StoreJsonInMemory("ENGLISH", json);
        QuestionsController::ParseAllQuestionsFromJson();
    }

    // A file of `count` true/false questions scheduled in order, trueFalse_JSON_ID_0 first; their
    // pictures are already on the device unless `picturesMissing`.
    void ParseSeries(int count, bool picturesMissing = false) {
        std::string schedule, questions;
        for (int i = 0; i < count; ++i) {
            const std::string key = std::to_string(i);
            schedule += (i ? ", \"" : "\"") + std::string("trueFalse_JSON_ID_") + key + "\"";
            questions += (i ? ", \"" : "\"") + key + "\": {\"answers\": [{\"answer\": \"" +
                         (i % 2 ? "false" : "true") + "\"}], \"verzija_slike\": 1}";
            if (!picturesMissing) store().SetInt("trueFalse_JSON_ID_" + key + "_questionImageState", 0);
        }
        Parse("{\"schedule\": [" + schedule + "], \"trueFalse_JSON\": {" + questions + "}}");
    }

    // Stores the four outcome counters.
    void SetFinished(int32_t correct, int32_t incorrect = 0, int32_t skipped = 0, int32_t timedOut = 0) {
        store().SetInt("NUM_OF_CORRECTLY_ANSWERED_QUESTIONS", correct);
        store().SetInt("NUM_OF_INCORRECTLY_ANSWERED_QUESTIONS", incorrect);
        store().SetInt("NUM_OF_SKIPED_QUESTIONS", skipped);
        store().SetInt("NUM_OF_TIMED_OUT_QUESTIONS", timedOut);
        store().Save();
    }

    // The texts of the analytics events sent through the host's Firebase channel.
    std::vector<std::string> FirebaseEvents() const {
        std::vector<std::string> events;
        for (const auto& call : host.CallsTo("LogEventUsingFirebase"))
            events.push_back(std::get<std::string>(call.args.at(0)));
        return events;
    }

    engine::Store& store() { return game.engine().store(); }

    ScriptedHost host;  // before the game, so that the bridge never outlives it
    GameHarness game;
    std::vector<std::string> shown;
};
