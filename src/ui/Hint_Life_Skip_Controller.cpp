/*
 * Reads and changes the stored counts of lives and hints and tells the screens that show them. A
 * change goes through ChangeStoredCount, which clamps and saves, and then through a broadcast over
 * the object trees that the shell links supply. The notices carry no number: receivers read the
 * count back through the Return methods, so the store has to be written before the broadcast.
 */
#include "ui/Hint_Life_Skip_Controller.h"

#include <algorithm>
#include <string>

#include "foundation/PlayerPrefsKeys.h"
#include "foundation/Reach.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/Broadcast.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"
#include "platform/store/Store.h"
#include "ui/SoundsController.h"

int32_t Hint_Life_Skip_Controller::initialNumberOfLives = 10;
int32_t Hint_Life_Skip_Controller::initialNumberOfHints = 10;

namespace {
// Puts both starting counts back on a process reset, since they are writable and may have been
// replaced meanwhile.
const bool resetRegistered = engine::ProcessState::AddReset([] {
    Hint_Life_Skip_Controller::initialNumberOfLives = 10;
    Hint_Life_Skip_Controller::initialNumberOfHints = 10;
});
}

namespace {

// Adds to a stored count, never below 0, and saves.
void ChangeStoredCount(const std::string& key, int32_t current, int32_t changeValue) {
    engine::Store& store = engine::Engine::Get().store();
    // Summed in 64 bits so that the addition cannot overflow, then clamped at both ends: 3 with -5
    // gives 0, and INT32_MAX with 1 stays INT32_MAX.
    const int64_t next = std::max<int64_t>(0, static_cast<int64_t>(current) + changeValue);
    store.SetInt(key, static_cast<int32_t>(std::min<int64_t>(next, INT32_MAX)));
    store.Save();
}

template <class Receiver, class Call>
void BroadcastTo(const char* tree, const std::function<engine::SceneObject*()>& root, Call call) {
    // A tree that Reach cannot supply is skipped, and the stored change stands all the same.
    if (engine::SceneObject* object = Reach(tree, root)) engine::Broadcast<Receiver>(*object, call);
}

}  // namespace

int32_t Hint_Life_Skip_Controller::ReturnNumberOfLives() {
    // The default is returned but not written, so replacing initialNumberOfLives still affects a
    // player until the first change stores a count.
    return engine::Engine::Get().store().GetInt(PlayerPrefsKeys::LIVES_NUMBER_KEY, initialNumberOfLives);
}

int32_t Hint_Life_Skip_Controller::ReturnNumberOfHints() {
    return engine::Engine::Get().store().GetInt(PlayerPrefsKeys::HINT_NUMBER_KEY, initialNumberOfHints);
}

void Hint_Life_Skip_Controller::ChangeNumberOfLives(int32_t changeValue) {
    ChangeStoredCount(PlayerPrefsKeys::LIVES_NUMBER_KEY, ReturnNumberOfLives(), changeValue);
    BroadcastLivesNumberChanged();
    SoundsController::Play(changeValue > 0 ? SOUND_IDS::LIFE_GAIN : SOUND_IDS::LIFE_LOST);
}

void Hint_Life_Skip_Controller::ChangeNumberOfHints(int32_t changeValue) {
    ChangeStoredCount(PlayerPrefsKeys::HINT_NUMBER_KEY, ReturnNumberOfHints(), changeValue);
    BroadcastHintsNumberChanged();
}

void Hint_Life_Skip_Controller::BroadcastLivesNumberChanged() {
    const auto refresh = [](SetNumberOfLivesReceiver& receiver) { receiver.SetNumberOfLives(); };
    // Headers and main menu hang in separate trees, so each needs its own broadcast.
    BroadcastTo<SetNumberOfLivesReceiver>("lives notice to the headers", ShellLinks::links.headerTree,
                                          refresh);
    BroadcastTo<SetNumberOfLivesReceiver>("lives notice to the main menu", ShellLinks::links.mainMenuTree,
                                          refresh);
}

void Hint_Life_Skip_Controller::BroadcastHintsNumberChanged() {
    BroadcastTo<HintNumChangedReceiver>("hints notice to the question screens",
                                        ShellLinks::links.questionScreensTree,
                                        [](HintNumChangedReceiver& receiver) { receiver.HintNumChanged(); });
}
