#pragma once

#include <functional>
#include <string>

namespace engine {
class Component;
class SceneObject;
class Text;
}  // namespace engine
class AnimatedHeartController;

// Pays a reward as a row of flying icons, one per unit, shared by every reward screen (the
// milestone notice, the in-a-row dialogs, the wheel's reward screen).
//
// The screen owns one and sets its fields when its scene is built. Emit(owner, count) sends
// `count` icons on the owner's timer: the first after firstDelay, then one every period. While
// icons are left to send the label shows prefix and the count left ("+4"); with the last one
// the big picture hides, the label clears and that icon is marked last, so that its arrival runs
// closeSender. A count of 0 or less sends nothing and runs closeSender at once.
class HeartEmitter {
public:
    // Builds one icon under the parent given; the scene's template of the flying icon.
    std::function<AnimatedHeartController&(engine::SceneObject& parent)> heartTemplate;
    engine::SceneObject* target = nullptr;         // where the icons fly
    engine::SceneObject* parent = nullptr;         // where the icons are placed
    engine::SceneObject* rewardPicture = nullptr;  // the big picture the icons start from
    engine::Text* countLabel = nullptr;
    std::string prefix = "+";
    float firstDelay = 2;
    float period = 0.15f;
    std::function<void()> closeSender;

    void Emit(engine::Component& owner, int count);
    void Stop(engine::Component& owner);
    // One icon; the timer calls it.
    void InstantiateHeart(engine::Component& owner);

    int left() const { return left_; }

    static constexpr const char* invokeName = "InstantiateHeart";

private:
    int left_ = 0;
};
