#pragma once

namespace engine {
class SceneObject;
}
class ChurnRewardAppNotif;
class InterfaceLabels;

// The churn gift's notice: a card that slides down under the header with a beating heart and
// the lives count; it takes no touch.
ChurnRewardAppNotif& BuildChurnRewardAppNotif(engine::SceneObject& canvas, InterfaceLabels& labels);
