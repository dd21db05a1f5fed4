/*
 * Keeps the player's lives and hints as two integers in the store, read afresh on each call, with
 * no copy held here. A change reads the current count, stores and saves the new one, and then
 * tells the scene trees that show it, so a receiver that reads the count back gets the new value.
 * A change of lives ends with a request for a sound.
 */
#include "economy/Hint_Life_Skip_Controller.h"

#include <algorithm>
#include <string>

#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Broadcast.h"
#include "platform/engine/Engine.h"
#include "platform/store/Store.h"
#include "quiz/QuizEvents.h"

int32_t Hint_Life_Skip_Controller::initialNumberOfLives = 10;
int32_t Hint_Life_Skip_Controller::initialNumberOfHints = 10;

namespace {

// Adds to a stored count, never below 0, and saves.
void ChangeStoredCount(const std::string& key, int32_t current, int32_t changeValue) {
    engine::Store& store = engine::Engine::Get().store();
    // Summed in 64 bits so that it can't overflow before it is clamped: 3 with a change of -5
    // gives -2 and stores 0, and a sum above INT32_MAX stores INT32_MAX.
    const int64_t next = std::max<int64_t>(0, static_cast<int64_t>(current) + changeValue);
    store.SetInt(key, static_cast<int32_t>(std::min<int64_t>(next, INT32_MAX)));
    store.Save();
}

template <class Receiver, class Call>
void BroadcastTo(const char* tree, const std::function<engine::SceneObject*()>& root, Call call) {
    // The null default means that when no root is supplied for the tree, the notice is dropped.
    if (engine::SceneObject* object = QuizEvents::Ask(tree, root, static_cast<engine::SceneObject*>(nullptr)))
        engine::Broadcast<Receiver>(*object, call);
}

}  // namespace

int32_t Hint_Life_Skip_Controller::ReturnNumberOfLives() {
    // The initial number stands in until a count is stored, so a first change of -1 stores 9.
    return engine::Engine::Get().store().GetInt(PlayerPrefsKeys::LIVES_NUMBER_KEY, initialNumberOfLives);
}

int32_t Hint_Life_Skip_Controller::ReturnNumberOfHints() {
    return engine::Engine::Get().store().GetInt(PlayerPrefsKeys::HINT_NUMBER_KEY, initialNumberOfHints);
}

void Hint_Life_Skip_Controller::ChangeNumberOfLives(int32_t changeValue) {
    ChangeStoredCount(PlayerPrefsKeys::LIVES_NUMBER_KEY, ReturnNumberOfLives(), changeValue);
    BroadcastLivesNumberChanged();
    // A change of 0 counts as a loss here.
    QuizEvents::Send("lives sound", QuizEvents::playSound, changeValue > 0 ? LIFE_GAIN : LIFE_LOST);
}

void Hint_Life_Skip_Controller::ChangeNumberOfHints(int32_t changeValue) {
    ChangeStoredCount(PlayerPrefsKeys::HINT_NUMBER_KEY, ReturnNumberOfHints(), changeValue);
    BroadcastHintsNumberChanged();
}

void Hint_Life_Skip_Controller::BroadcastLivesNumberChanged() {
    const auto refresh = [](SetNumberOfLivesReceiver& receiver) { receiver.SetNumberOfLives(); };
    BroadcastTo<SetNumberOfLivesReceiver>("lives notice to the headers", QuizEvents::headerTree, refresh);
    BroadcastTo<SetNumberOfLivesReceiver>("lives notice to the main menu", QuizEvents::mainMenuTree, refresh);
}

void Hint_Life_Skip_Controller::BroadcastHintsNumberChanged() {
    BroadcastTo<HintNumChangedReceiver>("hints notice to the question screens", QuizEvents::questionScreensTree,
                                        [](HintNumChangedReceiver& receiver) { receiver.HintNumChanged(); });
}
