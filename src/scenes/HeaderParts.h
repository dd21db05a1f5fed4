#pragma once

#include "scenes/Theme.h"

class AbstractHeaderController;
class BonusHeaderController;
class InterfaceLabels;
namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

// The parts every header is made of, one look for all of them.

// The header's bar along the top of `parent`.
engine::SceneObject& HeaderBar(engine::SceneObject& parent, const char* name);

// A round icon button of the bar, a margin in from its start or its end: at the screen's edge
// however wide the screen.
inline constexpr float headerIconSize = 120;
enum class HeaderSide { Start, End };
engine::Button& HeaderIconButton(engine::SceneObject& bar, const char* name, HeaderSide side,
                                 const char* icon);

// The heart and the lives count beside it, wired to the header; yields the heart.
engine::Image& HeaderLives(engine::SceneObject& bar, AbstractHeaderController& header);

// The hourly bonus of a header: the collect part and the countdown part, one over the other in
// the same pill from `left`, `width` wide, wired to the header's fields.
void BuildHeaderBonusArea(engine::SceneObject& headerObject, BonusHeaderController& header, float left,
                          float width, InterfaceLabels& labels);
