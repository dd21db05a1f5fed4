#pragma once

class BonusHeaderController;
class InterfaceLabels;
namespace engine {
class SceneObject;
}

// The hourly bonus of a header: the collect part and the countdown part, one over the other in
// the same pill from `left`, `width` wide, wired to the header's fields.
void BuildHeaderBonusArea(engine::SceneObject& headerObject, BonusHeaderController& header, float left,
                          float width, InterfaceLabels& labels);
