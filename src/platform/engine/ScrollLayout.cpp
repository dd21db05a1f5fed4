#include "platform/engine/ScrollLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace engine {

namespace {

// The speed at letting go is the distance of the drag's last moments over their length.
constexpr double speedWindow = 0.1;

// How far each scrolling key goes, in lines and in pages; Home and End go all the way.
struct KeyStep {
    const char* key;
    float lines;
    float pages;
};
constexpr float all = std::numeric_limits<float>::infinity();
constexpr KeyStep keySteps[] = {
    {"Up", -1, 0}, {"Down", 1, 0}, {"PageUp", 0, -1}, {"PageDown", 0, 1}, {"Home", 0, -all}, {"End", 0, all},
};

double Now() {
    return Engine::Get().time().unscaledTime();
}

}  // namespace

float ScrollLayout::contentHeight() const {
    float height = paddingTop + paddingBottom;
    int shown = 0;
    for (const auto& child : object().children()) {
        if (!child->activeSelf()) continue;
        height += child->rect().sizeDelta.y;
        ++shown;
    }
    return height + spacing * std::max(0, shown - 1);
}

float ScrollLayout::maxOffset() const {
    return std::max(0.f, contentHeight() - object().WorldPlacement().local.height);
}

void ScrollLayout::ScrollTo(float offset) {
    scrollOffset_ = std::clamp(offset, 0.f, maxOffset());
}

void ScrollLayout::BeginDrag() {
    dragging_ = true;
    velocity_ = 0;
    samples_.clear();
}

void ScrollLayout::Drag(float dy) {
    ScrollTo(scrollOffset_ - dy);
    Record();
}

void ScrollLayout::EndDrag() {
    if (!dragging_) return;
    dragging_ = false;
    // The speed over the drag's last moments; none when the finger rested before letting go.
    if (samples_.empty()) return;
    const Sample last = samples_.back();
    auto from = samples_.begin();
    for (auto it = samples_.begin(); it != samples_.end() && it->time <= last.time - speedWindow; ++it)
        from = it;
    const double span = last.time - from->time;
    const bool rested = Now() - last.time > speedWindow;
    velocity_ = span > 0 && !rested ? float((last.offset - from->offset) / span) : 0.f;
    samples_.clear();
}

void ScrollLayout::Record() {
    const double now = Now();
    samples_.push_back({now, scrollOffset_});
    // Keep one sample older than the window: it is where the window starts.
    while (samples_.size() > 2 && samples_[1].time <= now - speedWindow) samples_.pop_front();
}

void ScrollLayout::Jump(float offset) {
    velocity_ = 0;
    ScrollTo(offset);
}

void ScrollLayout::Wheel(float notches) {
    Jump(scrollOffset_ - notches * lineStep);
}

bool ScrollLayout::ScrollKey(const std::string& key) {
    const float page = std::max(lineStep, object().WorldPlacement().local.height - lineStep);
    for (const KeyStep& step : keySteps)
        if (key == step.key) {
            Jump(scrollOffset_ + step.lines * lineStep + step.pages * page);
            return true;
        }
    return false;
}

void ScrollLayout::LateUpdate() {
    if (!dragging_ && velocity_ != 0) {
        const float dt = float(Engine::Get().time().unscaledDeltaTime());
        const float wanted = scrollOffset_ + velocity_ * dt;
        ScrollTo(wanted);
        // A glide that reaches an end stops there.
        if (scrollOffset_ != wanted) velocity_ = 0;
        velocity_ *= std::pow(decelerationRate, dt);
        if (std::abs(velocity_) < stopSpeed) velocity_ = 0;
    }
    ScrollTo(scrollOffset_);
    float y = paddingTop - scrollOffset_;
    for (const auto& child : object().children()) {
        if (!child->activeSelf()) continue;
        RectTransform& r = child->rect();
        float height = r.sizeDelta.y;
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 0};
        r.pivot = {0.5f, 0};
        r.sizeDelta = {0, height};
        r.anchoredPosition = {0, y};
        y += height + spacing;
    }
}

void ScrollLayout::OnDisable() {
    dragging_ = false;
    velocity_ = 0;
    samples_.clear();
}

}  // namespace engine
