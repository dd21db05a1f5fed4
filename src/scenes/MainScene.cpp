/*
 * Builds the scene's object tree in one pass: first an object holding the controllers, then four
 * canvases stacked by sorting order, each filled by builders from other files. Within a canvas the
 * builders' order matters too, since later children draw over earlier ones. Results of early steps
 * feed later ones: the menu is passed on to the wheel screen, and a local collector of labels
 * travels through the builders until its contents are handed to the text controller at the very
 * end.
 */
#include "scenes/MainScene.h"

#include "economy/CertificateHeaderController.h"
#include "economy/ShopHeaderController.h"
#include "platform/engine/Button.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "questions/XmlParserController.h"
#include "quiz/QuestionsHeaderController.h"
#include "scenes/AskFriendScreen.h"
#include "scenes/CardDeck.h"
#include "scenes/ChurnRewardNotice.h"
#include "scenes/Dialogs.h"
#include "scenes/DiplomaScreens.h"
#include "scenes/InterfaceLabels.h"
#include "scenes/MainMenuScreen.h"
#include "scenes/NativeAdView.h"
#include "scenes/Overlays.h"
#include "scenes/QuestionArea.h"
#include "scenes/SceneKit.h"
#include "scenes/Screens.h"
#include "scenes/ShopScreen.h"
#include "scenes/Theme.h"
#include "scenes/WheelScreen.h"
#include "shell/DialogsController.h"
#include "shell/EscapeController.h"
#include "shell/HeaderController.h"
#include "shell/MainMenueScreenController.h"
#include "shell/ScreenController.h"
#include "social/FacebookController.h"

using engine::RectTransform;

namespace {
// Canvases from the bottom up.
constexpr int screensOrder = 0;
constexpr int overlaysOrder = 10;
constexpr int dialogsOrder = 20;
// A full-screen ad covers the dialogs and whatever screen asked for it, the loading screen (100)
// too, under the interstitial cover (500).
constexpr int nativeAdOrder = 200;

// Makes a full-size child of `root` with its own canvas. The sorting order ranks whole canvases,
// so anything in the dialogs' canvas (20) covers anything in the overlays' (10), whatever order
// their objects were made in.
engine::SceneObject& CanvasObject(engine::SceneObject& root, const char* name, int sortingOrder) {
    engine::SceneObject& canvas = SceneKit::Child(root, name, RectTransform::Fill());
    canvas.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return canvas;
}
}  // namespace

void BuildMainScene(engine::SceneObject& root) {
    engine::SceneObject& controllers = root.AddChild("Controllers");
    controllers.AddComponent<ScreenController>();
    auto& dialogs = controllers.AddComponent<DialogsController>();
    controllers.AddComponent<EscapeController>();
    controllers.AddComponent<FacebookController>();
    auto& texts = controllers.AddComponent<XmlParserController>();
    // Lives only as long as this function. Builders add their labels to it, and the two Take calls
    // at the end pass on what it gathered.
    InterfaceLabels labels;

    engine::SceneObject& screens = CanvasObject(root, "Screens", screensOrder);
    // Made first so that it lies behind the other screens, and stretched to the canvas so that no
    // bare edges show when the screen's proportions differ from the picture's.
    SceneKit::Picture(screens, "Background", RectTransform::Fill(), "ui/background.png").preserveAspect =
        false;
    MainMenueScreenController& menu = BuildMainMenuScreen(screens, labels);
    // The language button belongs to the menu, so this link can be set only once the menu is
    // built.
    texts.LanguageBtn = &menu.LanguageBtn->object();
    BuildQuestionScreens(screens);
    BuildCardDeck(screens);  // above the question screens, below the headers
    BuildScreens(screens, labels);
    // The headers draw over every screen; their notices reach them through this object.
    auto& headers =
        SceneKit::Child(screens, "Headers", RectTransform::Fill()).AddComponent<HeaderController>();
    // The headers are made under the controller's own object, in the order questions, shop,
    // certificate.
    headers.questionsHeader = &BuildQuestionsHeader(headers.object());
    headers.shopHeader = &BuildShopHeader(headers.object(), labels);
    headers.certificateHeader = &BuildCertificateHeader(headers.object(), labels);

    engine::SceneObject& overlays = CanvasObject(root, "Overlays", overlaysOrder);
    BuildOverlays(overlays, labels, texts);
    // Takes both canvases, so the screens must already exist here.
    BuildAskFriendPart(overlays, screens, labels);
    BuildWheelScreen(overlays, labels, menu);
    BuildResumeQuestionScreen(overlays);
    BuildWrongAnswerDialog(overlays);
    BuildChurnRewardAppNotif(overlays, labels);
    BuildDiplomaScreenShoot(overlays);
    BuildUserInputBlocker(overlays);  // last: while it shows, nothing under it takes a touch

    engine::SceneObject& dialogLayer = CanvasObject(root, "DialogLayer", dialogsOrder);
    BuildDialogs(dialogLayer, dialogs, labels);

    BuildNativeAdView(CanvasObject(root, "NativeAdLayer", nativeAdOrder));

    // Must follow the last builder that receives `labels`: a label added after this point would
    // miss the list handed to the text controller.
    texts.TextListForTranslation.push_back(labels.Take());
    texts.logos = labels.TakeLogos();
}
