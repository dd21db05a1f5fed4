#pragma once

#include <functional>

#include "economy/HeartEmitter.h"
#include "platform/engine/Component.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

// The reward part of an in-a-row dialog: its two texts, the big reward picture with its count,
// and the row of flying icons that pays the count into the question header. The hearts and the
// hints controllers differ only in what Parts() gives.
class AndroidHintTestInRowRewardController : public engine::Component {
public:
    engine::Text* rewardText = nullptr;
    engine::Text* owwText = nullptr;
    // Its template builds the dialog's icons; target, parent, picture and label are filled in
    // when the sequence starts.
    HeartEmitter heartEmitter;
    // Runs when the last icon of the reward has arrived.
    std::function<void()> onLastArrival;

    // Fills the texts and shows the reward as it stands before any video.
    void OnEnable() override;

    // A watched video's extra: added to the count still to send, even once the icons fly.
    void AddReward(int extra);
    // Sends the count as icons; a second call while they fly changes nothing.
    void StartRewardSequence();
    bool sequenceStarted() const { return started_; }
    // Pays an amount at once, without icons (for a reward that comes after the dialog has gone).
    void PayAtOnce(int amount);

protected:
    struct Parts {
        engine::Text* countLabel = nullptr;
        engine::Image* bigPicture = nullptr;
        int* rewardCount = nullptr;  // the count still to send
        int definedReward = 0;       // the reward without a video
        int rewardTextIndex = 0;
        int owwTextIndex = 0;
        engine::SceneObject* target = nullptr;  // where the icons fly
        bool paysHints = false;                 // hints, else lives
    };
    virtual Parts GetParts() = 0;

private:
    void ShowCount(const Parts& parts) const;
    void LastIconArrived();

    bool started_ = false;
    int rowsInFlight_ = 0;  // rows whose last icon has not arrived yet
};
