#pragma once

namespace engine {
class SceneObject;
}

// The main menu's statistics strip: the line of what is left, the bar of what is done and the
// milestone gifts on it.
void BuildStatisticsStrip(engine::SceneObject& menu);
