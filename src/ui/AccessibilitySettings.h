#pragma once

#include <string>

namespace engine {
class SceneObject;
class Store;
}  // namespace engine

// The three switches for players who need them: larger text, reduced motion and marks on
// the answers that do not rely on colour. Each is kept in the store, off until switched on,
// and carried into the engine's settings when it changes.
class AccessibilitySettings {
public:
    // How much larger every text is drawn with the larger-text switch on.
    static constexpr float largerTextScale = 1.15f;

    static bool largerText;
    static bool reducedMotion;
    static bool answerMarks;

    // Reads the three switches from the store and applies them.
    static void Load(engine::Store& store);
    static void SetLargerText(bool on);
    static void SetReducedMotion(bool on);
    static void SetAnswerMarks(bool on);

    // An answer's marks are its children of these names, laid out hidden.
    static constexpr const char* rightMarkName = "RightMark";
    static constexpr const char* wrongMarkName = "WrongMark";
    // Shows the tick (right) or the cross (wrong) of an answer while the answer-mark switch is
    // on; hides both otherwise.
    static void ShowAnswerMark(engine::SceneObject& answer, bool right);
    static void HideAnswerMarks(engine::SceneObject& answer);

    static void ResetStaticState();

private:
    static void Apply();
    static void Store(const std::string& key, bool on);
};
