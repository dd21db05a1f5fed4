#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Device.h"
#include "questions/QuestionModel.h"
#include "questions/QuestionsController.h"
#include "quiz/QuestionScreens.h"
#include "shell/DialogsController.h"
#include "support/PlayedGame.h"

namespace connectivity {

using Mode = DialogsController::DialogMode;
using engine::NetworkReachability;

constexpr const char* dialogsPath = "DialogLayer/Dialogs/";
constexpr const char* playButton = "Screens/MainMenu/Buttons/PlayBtn";

inline std::string PackedBytes(const std::string& path) {
    std::ifstream in(std::string(TT_ASSETS_DIR) + "/" + path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A started game at its main menu on the network `network`, whose data folder may be shared with
// a later game.
class ConnectivityGame {
public:
    explicit ConnectivityGame(NetworkReachability network, const std::filesystem::path& dataFolder = {})
        : played(Options(dataFolder)) {
        played.game.device().reachability = network;
        played.Start();
        played.ReachMainMenu();
        played.game.Advance(1);  // the entry animation has played
    }

    // Takes the picture of the question at schedule position `position` off the device; the
    // loopback server has it, and answers after a moment of real time.
    void PictureMissing(int position) {
        const std::string id = QuestionsController::questionSchedule.at(position);
        QuestionModel& question = *QuestionsController::questionsDictionary.at(id).question;
        const std::string path = "/s512/" + id + ".png";
        played.server.Route(
            path, {.body = PackedBytes("ui/heart.png"), .contentType = "image/png", .delaySeconds = 0.5});
        question.question_ImageUrl = QuestionsController::questionTexts.Keep(played.server.Url(path));
        question.Question_ImageState(QuestionImageState::QuestionImageNotDownloaded);
    }
    QuestionImageState PictureState(int position) const {
        return QuestionsController::questionsDictionary.at(QuestionsController::questionSchedule.at(position))
            .question->Question_ImageState();
    }

    void Network(NetworkReachability network) { played.game.device().reachability = network; }
    bool Shows(Mode mode) const { return DialogsController::dialogsController->IsShown(mode); }
    bool QuestionShown() const {
        return QuestionScreens::questionScreens && QuestionScreens::questionScreens->ShownScreen();
    }
    // Clicks a button of a dialog's card once its opening animation has played.
    void ClickOnCard(const std::string& dialog, const std::string& button) {
        played.game.Advance(0.4);
        played.game.Click(std::string(dialogsPath) + dialog + "/DialogWrap/" + button);
    }
    bool ShownOnCard(const std::string& dialog, const std::string& part) const {
        return played.game.Shown(std::string(dialogsPath) + dialog + "/DialogWrap/" + part);
    }

    PlayedGame played;

private:
    static PlayedGame::Options Options(const std::filesystem::path& dataFolder) {
        PlayedGame::Options options;
        options.harness.dataFolder = dataFolder;
        return options;
    }
};

}  // namespace connectivity
