#pragma once

#include <functional>
#include <string>

#include "ui/ScreenPanel.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine
class QuestionCreditsController;

// The credits of every question of the bank, in play order, and of the music.
class CreditsScreenController : public ScreenPanel {
public:
    static CreditsScreenController* creditsScreenController;
    static bool creditsScreenOpend;

    // The music's credit, as the scene sets it.
    struct MusicCredit {
        std::string title, authorName, authorLink, licenceName, licenceLink;
    };

    engine::Button* backgroundDimBtn = nullptr;
    engine::SceneObject* VerticalLayoutParrent = nullptr;
    // Makes one row in the container: the row template.
    std::function<QuestionCreditsController&(engine::SceneObject& parent)> rowTemplate;
    MusicCredit musicCredit;

    void Awake() override;
    // The first time the screen is opened.
    void Start() override;
    void OnDestroy() override;

    void Activate(bool activate);
    void SetupCreditsScreen();

    int rowCount() const { return rows_; }

private:
    int rows_ = 0;
};
