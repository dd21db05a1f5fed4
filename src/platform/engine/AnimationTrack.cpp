/*
 * Builds keyframe tracks and writes their value at a given time into a scene object. Each For...
 * function sorts its keys and pairs a property with the matching key type; Apply relies on that
 * pairing when it takes the keys out of the variant, then samples them and writes the result. A
 * track holds only the path of its target, so the caller finds the object and passes it in.
 */
#include "platform/engine/AnimationTrack.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>

#include "platform/engine/Graphic.h"
#include "platform/engine/SceneObject.h"

namespace engine {

namespace {

float Blend(float a, float b, float t) {
    return a + (b - a) * t;
}
Vec2 Blend(Vec2 a, Vec2 b, float t) {
    return Lerp(a, b, t);
}
Color Blend(Color a, Color b, float t) {
    return Lerp(a, b, t);
}

// Needs sorted keys and at least one of them, which Sorted ensures. With keys 10 at 0 s and 20 at
// 2 s, time 0.5 gives a fraction of 0.25 and the value 12.5.
template <class T>
T Sample(const std::vector<Keyframe<T>>& keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key strictly later than the time. The two checks above guarantee that it
    // exists and has a key before it, and the strict comparison keeps the division below from
    // being by zero when keys share a time.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe<T>& key) { return t < key.time; });
    auto previous = next - 1;
    // A flag has nothing between its two values, so the earlier key holds until the next one is
    // reached.
    if constexpr (std::is_same_v<T, bool>) {
        return previous->value;
    } else {
        float fraction = (time - previous->time) / (next->time - previous->time);
        return Blend(previous->value, next->value, fraction);
    }
}

template <class T>
std::vector<Keyframe<T>> Sorted(std::vector<Keyframe<T>> keys, const std::string& target) {
    // Sample reads the first and last key without a check, so an empty track is refused here.
    if (keys.empty()) throw std::invalid_argument("animation track without keys for '" + target + "'");
    // Stable, so keys with equal times keep their given order and can form a jump.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return keys;
}

}  // namespace

AnimationTrack::AnimationTrack(Property property, std::string target, Keys keys)
    : property_(property), target_(std::move(target)), keys_(std::move(keys)) {}

AnimationTrack AnimationTrack::ForPosition(std::string target, std::vector<Keyframe<Vec2>> keys) {
    // Sorting is a statement of its own because its error text needs the target, which the next
    // line moves away.
    auto sorted = Sorted(std::move(keys), target);
    return {Property::Position, std::move(target), std::move(sorted)};
}

AnimationTrack AnimationTrack::ForScale(std::string target, std::vector<Keyframe<Vec2>> keys) {
    auto sorted = Sorted(std::move(keys), target);
    return {Property::Scale, std::move(target), std::move(sorted)};
}

AnimationTrack AnimationTrack::ForRotation(std::string target, std::vector<Keyframe<float>> keys) {
    auto sorted = Sorted(std::move(keys), target);
    return {Property::Rotation, std::move(target), std::move(sorted)};
}

AnimationTrack AnimationTrack::ForColor(std::string target, std::vector<Keyframe<Color>> keys) {
    auto sorted = Sorted(std::move(keys), target);
    return {Property::Color, std::move(target), std::move(sorted)};
}

AnimationTrack AnimationTrack::ForAlpha(std::string target, std::vector<Keyframe<float>> keys) {
    auto sorted = Sorted(std::move(keys), target);
    return {Property::Alpha, std::move(target), std::move(sorted)};
}

AnimationTrack AnimationTrack::ForActive(std::string target, std::vector<Keyframe<bool>> keys) {
    auto sorted = Sorted(std::move(keys), target);
    return {Property::Active, std::move(target), std::move(sorted)};
}

bool AnimationTrack::CanAnimate(const SceneObject& object) const {
    if (property_ == Property::Color || property_ == Property::Alpha)
        return object.GetComponent<Graphic>() != nullptr;
    return true;
}

// A new property must take the key type its For... function stored, or std::get throws.
void AnimationTrack::Apply(SceneObject& object, float time) const {
    using Vec2Keys = std::vector<Keyframe<Vec2>>;
    using FloatKeys = std::vector<Keyframe<float>>;
    switch (property_) {
        case Property::Position:
            object.rect().anchoredPosition = Sample(std::get<Vec2Keys>(keys_), time);
            break;
        case Property::Scale:
            object.rect().scale = Sample(std::get<Vec2Keys>(keys_), time);
            break;
        case Property::Rotation:
            object.rect().rotation = Sample(std::get<FloatKeys>(keys_), time);
            break;
        case Property::Color:
            if (auto* graphic = object.GetComponent<Graphic>())
                graphic->color = Sample(std::get<std::vector<Keyframe<engine::Color>>>(keys_), time);
            break;
        case Property::Alpha:
            // Writes only the alpha, so a colour track on the same graphic keeps its red, green
            // and blue.
            if (auto* graphic = object.GetComponent<Graphic>())
                graphic->color.a = Sample(std::get<FloatKeys>(keys_), time);
            break;
        case Property::Active: {
            bool active = Sample(std::get<std::vector<Keyframe<bool>>>(keys_), time);
            // Runs on every step, so SetActive is called only when the flag really changes.
            if (object.activeSelf() != active) object.SetActive(active);
            break;
        }
    }
}

// Counts keys, not values: two keys with the same value still count as movement.
bool AnimationTrack::Moves() const {
    return std::visit([](const auto& keys) { return keys.size() > 1; }, keys_);
}

}  // namespace engine
