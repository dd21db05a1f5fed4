/*
 * Builds a hidden black layer with a canvas of its own that fills its parent and catches touches,
 * and returns it for the caller to switch on.
 */
#include "scenes/InterstitialCover.h"

#include "platform/engine/Button.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/SceneObject.h"
#include "scenes/SceneKit.h"

namespace {
constexpr int coverSortingOrder = 500;  // above the loading screen (100), below the host's overlays
constexpr engine::Color black = engine::Color::Rgb(0x000000);
}  // namespace

engine::SceneObject& BuildInterstitialCover(engine::SceneObject& parent) {
    engine::SceneObject& cover =
        SceneKit::Child(parent, "BlackBackgroundForPreInterstitialState", engine::RectTransform::Fill());
    // With its own canvas the cover is sorted by this number, wherever its parent stands in the
    // tree.
    cover.AddComponent<engine::Canvas>().sortingOrder = coverSortingOrder;
    SceneKit::Blocker(cover, "Black", black);
    cover.SetActive(false);
    return cover;
}
