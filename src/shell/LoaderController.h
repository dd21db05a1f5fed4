#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Moving.h"
#include "platform/engine/Routine.h"

namespace engine {
class Animator;
class Button;
class Image;
class SceneObject;
class Text;
class WebRequest;
}  // namespace engine

// The loading screen and every way into the main scene: refreshes and parses the question file,
// starts the picture download, loads the main scene and, on the first pass of a process, waits
// for the player's continue.
class LoaderController : public engine::Component, public engine::Moving {
public:
    static LoaderController* loaderController;

    static bool FirstEntryInMainScene;
    static bool appEntry;
    static int numOfEntries;

    float FillAmountForSimulatingProgressOfRequest = 0.3f;
    float speedForSimulatingProgress = 1;
    float maxTimeForJsonRequest = 5;

    engine::Text* QuizNameTextForLocalization = nullptr;
    engine::Text* ContinueTextForLocalization = nullptr;
    engine::Image* totalLoadingProgress = nullptr;
    engine::Button* continueBtn = nullptr;
    engine::Animator* continueBtnAnimator = nullptr;
    engine::Button* userClickBlockerBtn = nullptr;
    engine::Button* backgroundUpperForClick = nullptr;
    engine::Button* bacgrounLowerForClick = nullptr;
    engine::SceneObject* preloader = nullptr;

    std::string scenePath;
    bool requestInProgress = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    bool InMotion() const override { return totalLoadingProgress && (requestInProgress || sceneLoading_); }

    void ActivateScene(const std::string& scenePath);
    void LoadAppropriateLevel();
    void ContinueToMainScene();
    void ContinueBtnClicked(bool isBacgroundClicked);
    void DaectivateLoaderScreen();
    void ContinueBtnAnimFinished();
    void FormSpecificQuestionsBonusArrayList();
    static bool CheckIfThisEntryShouldStartRate(int entryNum);

    // Whether the loading screen covers the game now.
    static bool LoadingScreenShown();
    // The main scene is being loaded.
    bool sceneLoading() const { return sceneLoading_; }

private:
    engine::Routine jsonRefresher();
    engine::Routine CallToJsonrequestTimeChecker();
    engine::Routine LoadMainScene();
    engine::Routine HideLoaderAfterEntryAnimation();
    void SetFill(float fill);

    engine::RoutineId refresher_ = 0;
    engine::RoutineId timeChecker_ = 0;
    std::shared_ptr<engine::WebRequest> www_;
    bool sceneLoading_ = false;
};
