#pragma once

#include <string>
#include <utility>

#include "platform/engine/Component.h"

class QuestionScreenController;
namespace engine {
class SceneObject;
}

// Makes the picture of the question on screen that the ask-a-friend dialog shares, and runs the
// sequence from the help bar's button to that dialog.
class AskFriendImageGeneratorController : public engine::Component {
public:
    static AskFriendImageGeneratorController* askFriendImageGeneratorController;
    static constexpr double secondsBeforePicture = 1;

    // What the picture maker's camera sees: the question screens and their header, not the layer
    // that covers them while the picture is made.
    engine::SceneObject* cameraView = nullptr;
    // Where the answers stand in the picture, in place of the hidden help bar.
    float answersPositionForPicture = 0;

    void Awake() override;
    void OnDestroy() override;

    // Covers the question, stops its clock, takes the picture after a second and goes on to the
    // dialog; does nothing while no question shows or a picture is already being made.
    void GenerateAskFriendImageForShare();
    static std::string GenerateAskFriendTempImagePath();
    // The picture's pixel size on a screen: the screen's own, or 1080 high with its shape.
    static std::pair<int, int> PictureSize(int screenWidth, int screenHeight);
    // Tells the player that there is no picture to share.
    static void ShowNoPictureNotice();

private:
    engine::Routine TakeAskFriendPicture(QuestionScreenController* screen);
    // Renders the camera's view and writes it as a PNG; false when that failed (logged).
    bool RenderAskFriendPicture();
    void SetUpForPicture(QuestionScreenController& screen, bool forPicture) const;
};
