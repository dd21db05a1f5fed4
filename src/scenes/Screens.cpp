#include "scenes/Screens.h"

#include "economy/ShopScreenController.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "scenes/Theme.h"
#include "scenes/InterfaceLabels.h"
#include "scenes/SceneKit.h"
#include "shell/UpdateController.h"
#include "social/CertificateScreenController.h"
#include "social/DiplomaExplanationScreenController.h"

using engine::RectTransform;
using engine::Theme;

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
    labels.Add(SceneKit::Label(panel.object(), "Title", RectTransform::At({0.5f, 0}, {0, 120}, {900, 130}), "",
                               Theme::textHeading, Theme::textDark),
               titleIndex);
    return screen;
}

}  // namespace

void BuildScreens(engine::SceneObject& canvas, InterfaceLabels& labels) {
    using L = InterfaceLabels;
    TitledScreen<ShopScreenController>(canvas, "Shop", L::freeOffers, labels);
    TitledScreen<CertificateScreenController>(canvas, "Certificate", L::quizName, labels);
    auto& explanation = TitledScreen<DiplomaExplanationScreenController>(canvas, "DiplomaExplanation", L::quizName, labels);
    labels.Add(SceneKit::Label(*explanation.object().Find("Card"), "Text", RectTransform::At({0.5f, 0}, {0, 420}, {880, 300}),
                               "", Theme::textBody, Theme::textMuted),
               L::diplomaExplanation);
    auto& update = TitledScreen<UpdateController>(canvas, "Update", L::quizName, labels);
    update.updateButton = &SceneKit::LabelButton(*update.object().Find("Card"), "UpdateBtn",
                                                 RectTransform::At({0.5f, 1}, {0, -220}, {640, Theme::buttonHeight}), Theme::go,
                                                 "", Theme::textLight);
    labels.Add(*update.updateButton->object().Find("Label")->GetComponent<engine::Text>(), L::ok);
}
