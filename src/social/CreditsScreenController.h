#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/ScreenPanel.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine
class QuestionCreditsController;

// The credits of every question of the bank, in play order, then of everything else the game
// ships: the flags, the fonts, the music, the sounds and the pictures of the interface.
class CreditsScreenController : public ScreenPanel {
public:
    static CreditsScreenController* creditsScreenController;
    static bool creditsScreenOpend;

    // One row of the shipped list, in the player's language.
    struct ShippedCredit {
        std::string title, authorName, authorLink, licenceName, licenceLink;
    };

    engine::Button* backgroundDimBtn = nullptr;
    engine::SceneObject* VerticalLayoutParrent = nullptr;
    // Makes one row in the container: the row template.
    std::function<QuestionCreditsController&(engine::SceneObject& parent)> rowTemplate;
    // The packed file listing what else is shipped (assets/credits/README.md), as the scene sets it.
    std::string shippedCreditsPath;

    // The rows of a shipped list in `language`; a row without a title or an author, or a list that
    // is not one, is skipped (logged).
    static std::vector<ShippedCredit> ReadShippedCredits(std::string_view json, const std::string& language);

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
