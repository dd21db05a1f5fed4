#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/engine/Geometry.h"

namespace engine {

class SceneObject;

template <class T>
struct Keyframe {
    float time = 0;  // seconds into the state
    T value{};
};

// One property of one object animated over a state's time by keyframes. Values between keys are
// interpolated linearly (the active flag steps); before the first key and after the last one the
// nearest key holds.
class AnimationTrack {
public:
    enum class Property { Position, Scale, Rotation, Color, Alpha, Active };

    // `target` is a path from the animator's object ("" is the object itself).
    static AnimationTrack ForPosition(std::string target,
                                      std::vector<Keyframe<Vec2>> keys);  // anchored position
    static AnimationTrack ForScale(std::string target, std::vector<Keyframe<Vec2>> keys);
    static AnimationTrack ForRotation(std::string target, std::vector<Keyframe<float>> keys);  // degrees
    static AnimationTrack ForColor(std::string target, std::vector<Keyframe<Color>> keys);  // of its graphic
    static AnimationTrack ForAlpha(std::string target, std::vector<Keyframe<float>> keys);  // of its graphic
    static AnimationTrack ForActive(std::string target, std::vector<Keyframe<bool>> keys);

    Property property() const { return property_; }
    const std::string& target() const { return target_; }

    // Whether an object has what this track writes (a graphic, for colour and alpha).
    bool CanAnimate(const SceneObject& object) const;
    // Whether the value changes over the state's time (more than one key).
    bool Moves() const;
    // Writes the track's value at `time` into the object.
    void Apply(SceneObject& object, float time) const;

private:
    using Keys = std::variant<std::vector<Keyframe<Vec2>>, std::vector<Keyframe<float>>,
                              std::vector<Keyframe<Color>>, std::vector<Keyframe<bool>>>;

    AnimationTrack(Property property, std::string target, Keys keys);

    Property property_;
    std::string target_;
    Keys keys_;
};

}  // namespace engine
