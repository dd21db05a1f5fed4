#pragma once

#include <array>
#include <cstdint>

#include "platform/media/Picture.h"
#include "ui/AbstractDialog.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// Explains a milestone bonus: which question reaches it and how many lives it pays.
class PackagesExplanationDialog : public AbstractDialog {
public:
    static PackagesExplanationDialog* packagesExplanationDialog;
    // The milestone to explain (0 first, 1 second); set by the gifts of the statistics screen.
    static int32_t indexOfClickedPackage;

    engine::Button* ExitBtn = nullptr;
    engine::Button* OKBtn = nullptr;
    engine::Text* DialogTitle = nullptr;
    engine::Image* packageImage = nullptr;
    // One picture per milestone.
    std::array<engine::PictureHandle, 2> packageSpritesArray{};

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void ExitClicked();
};
