#include "quiz/BoxColiderSizeFitter.h"

#include <spdlog/spdlog.h>

#include "platform/engine/SceneObject.h"

void BoxColiderSizeFitter::OnEnable() {
    StartRoutine(FitAtEndOfFrame());
}

engine::Routine BoxColiderSizeFitter::FitAtEndOfFrame() {
    co_await engine::Wait::EndOfFrame();
    if (!touchArea) {
        spdlog::warn("{}: no touch area to fit", object().Path());
        co_return;
    }
    const float width = object().WorldPlacement().local.width;
    // A touch area stretched by its anchors gets its width through the size delta.
    engine::RectTransform& area = touchArea->rect();
    const float parentWidth = touchArea->parent() ? touchArea->parent()->WorldPlacement().local.width : 0;
    area.sizeDelta.x = width - (area.anchorMax.x - area.anchorMin.x) * parentWidth;
}
