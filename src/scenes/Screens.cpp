#include "scenes/Screens.h"

#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "scenes/InterfaceLabels.h"
#include "scenes/SceneKit.h"
#include "scenes/ShopScreen.h"
#include "scenes/Theme.h"
#include "shell/UpdateController.h"
#include "social/CertificateScreenController.h"
#include "social/DiplomaExplanationScreenController.h"

using engine::RectTransform;

namespace {

// A screen's object, hidden, with a white card and a title from the interface texts.
template <class Screen>
Screen& TitledScreen(engine::SceneObject& canvas, const char* name, int titleIndex, InterfaceLabels& labels) {
    engine::SceneObject& object = SceneKit::Child(canvas, name, RectTransform::Fill());
    object.SetActive(false);
    auto& screen = object.AddComponent<Screen>();
    RectTransform card = RectTransform::Fill();
    card.sizeDelta = {-2 * Theme::margin, -2 * Theme::headerHeight};
    engine::Image& panel = SceneKit::Panel(object, "Card", card, Theme::card, Theme::cornerCard);
    labels.Add(SceneKit::Label(panel.object(), "Title", RectTransform::At({0.5f, 0}, {0, 120}, {900, 130}),
                               "", Theme::textHeading, Theme::textDark),
               titleIndex);
    return screen;
}

}  // namespace

void BuildScreens(engine::SceneObject& canvas, InterfaceLabels& labels) {
    namespace L = InterfaceText;
    BuildShopScreen(canvas, labels);
    TitledScreen<CertificateScreenController>(canvas, "Certificate", L::QuizName, labels);
    auto& explanation =
        TitledScreen<DiplomaExplanationScreenController>(canvas, "DiplomaExplanation", L::QuizName, labels);
    labels.Add(SceneKit::Label(*explanation.object().Find("Card"), "Text",
                               RectTransform::At({0.5f, 0}, {0, 420}, {880, 300}), "", Theme::textBody,
                               Theme::textMuted),
               L::DiplomaExplanation);
    auto& update = TitledScreen<UpdateController>(canvas, "Update", L::QuizName, labels);
    update.updateButton = &SceneKit::LabelButton(
        *update.object().Find("Card"), "UpdateBtn",
        RectTransform::At({0.5f, 1}, {0, -220}, {640, Theme::buttonHeight}), Theme::go, "", Theme::textLight);
    labels.Add(*update.updateButton->object().Find("Label")->GetComponent<engine::Text>(), L::Ok);
}
