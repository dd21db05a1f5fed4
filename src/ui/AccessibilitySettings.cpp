/*
 * Keeps three accessibility switches in static fields, mirrored in the store. A setter changes its
 * field first and then calls Store, which saves the value and runs Apply to push the fields into
 * the engine. Load fills the fields from the store and applies them in one go.
 */
#include "ui/AccessibilitySettings.h"

#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/store/Store.h"

bool AccessibilitySettings::largerText = false;
bool AccessibilitySettings::reducedMotion = false;
bool AccessibilitySettings::answerMarks = false;

namespace {
// Registers the reset during static initialisation, so that a process reset also puts the engine's
// text scale and motion flag back.
const bool resetRegistered = engine::ProcessState::AddReset(&AccessibilitySettings::ResetStaticState);
}

void AccessibilitySettings::ResetStaticState() {
    largerText = reducedMotion = answerMarks = false;
    Apply();
}

void AccessibilitySettings::Load(engine::Store& store) {
    // A missing key reads as 0 and so as off; the setters write 1 or 0.
    largerText = store.GetInt(PlayerPrefsKeys::SETTINGS_LARGER_TEXT, 0) > 0;
    reducedMotion = store.GetInt(PlayerPrefsKeys::SETTINGS_REDUCED_MOTION, 0) > 0;
    answerMarks = store.GetInt(PlayerPrefsKeys::SETTINGS_ANSWER_MARKS, 0) > 0;
    Apply();
}

void AccessibilitySettings::SetLargerText(bool on) {
    largerText = on;
    Store(PlayerPrefsKeys::SETTINGS_LARGER_TEXT, on);
}

void AccessibilitySettings::SetReducedMotion(bool on) {
    reducedMotion = on;
    Store(PlayerPrefsKeys::SETTINGS_REDUCED_MOTION, on);
}

void AccessibilitySettings::SetAnswerMarks(bool on) {
    answerMarks = on;
    Store(PlayerPrefsKeys::SETTINGS_ANSWER_MARKS, on);
}

void AccessibilitySettings::ShowAnswerMark(engine::SceneObject& answer, bool right) {
    // Both marks go first, so an answer object used again cannot show tick and cross together, and
    // none remains when the switch is off.
    HideAnswerMarks(answer);
    if (!answerMarks) return;
    if (engine::SceneObject* mark = answer.Find(right ? rightMarkName : wrongMarkName)) mark->SetActive(true);
}

void AccessibilitySettings::HideAnswerMarks(engine::SceneObject& answer) {
    for (const char* name : {rightMarkName, wrongMarkName})
        if (engine::SceneObject* mark = answer.Find(name)) mark->SetActive(false);
}

void AccessibilitySettings::Apply() {
    // Assigned, not multiplied, so repeated calls do not add up: 1.15 when on, 1 when off. Answer
    // marks need no step here because ShowAnswerMark reads its switch at each call.
    engine::Text::scale = largerText ? largerTextScale : 1;
    engine::Animator::reducedMotion = reducedMotion;
}

void AccessibilitySettings::Store(const std::string& key, bool on) {
    engine::Store& store = engine::Engine::Get().store();
    store.SetInt(key, on ? 1 : 0);
    store.Save();
    Apply();
}
