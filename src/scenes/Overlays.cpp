/*
 * Builds the overlays in one canvas: the fun-fact and credits screens come from their own files,
 * and the language chooser is made here. The chooser is a hidden full-screen object with a dimmer,
 * a card and a two-column grid generated from the language table. One pass over that table feeds
 * two places: the buttons go to the chooser's controller, while the names and flags go to the text
 * controller. The card's height follows from the table's length, so a new entry makes room for
 * itself.
 */
#include "scenes/Overlays.h"

#include <iterator>
#include <memory>
#include <string>

#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/PictureLoader.h"
#include "questions/XmlParserController.h"
#include "questions/languagesEnum.h"
#include "scenes/CreditsScreen.h"
#include "scenes/FunFactScreen.h"
#include "scenes/InterfaceLabels.h"
#include "scenes/SceneKit.h"
#include "scenes/Theme.h"
#include "shell/ChooseLanguagesScreenController.h"
#include "ui/SoundsController.h"

using engine::RectTransform;

namespace {

// `ownName` is a bare pointer and isn't copied, which suits the string literals in the table
// below.
struct LanguageEntry {
    languagesEnum language;
    const char* ownName;
};

// Each language as it names itself, in the chooser's order.
const LanguageEntry languages[] = {
    {languagesEnum::ENGLISH, "English"},
    {languagesEnum::FRENCH, "Français"},
    {languagesEnum::SPANISH, "Español"},
    {languagesEnum::RUSSIAN, "Русский"},
    {languagesEnum::PORTUGUESE, "Português"},
    {languagesEnum::GERMAN, "Deutsch"},
    {languagesEnum::ARABIC, "العربية"},
    {languagesEnum::ITALIAN, "Italiano"},
    {languagesEnum::THAI, "ไทย"},
    {languagesEnum::POLISH, "Polski"},
    {languagesEnum::SERBIAN, "Srpski"},
    {languagesEnum::CROATIAN, "Hrvatski"},
    {languagesEnum::CHINESE, "中文"},
    {languagesEnum::BULGARIAN, "Български"},
    {languagesEnum::TURKISH, "Türkçe"},
    {languagesEnum::KOREAN, "한국어"},
    {languagesEnum::JAPANESE, "日本語"},
};

// The file name is built from the enum's name, so a language added to the table also needs a
// picture of that name under ui/flags/ in the packed files.
engine::PictureHandle Flag(languagesEnum language) {
    std::string path = "ui/flags/" + std::string(languagesEnumName(language)) + ".png";
    return engine::PictureLoader::Load(engine::Engine::Get().packedFiles(), path);
}

// A hidden overlay covering the screen, dimmed behind a card.
engine::SceneObject& Overlay(engine::SceneObject& canvas, const char* name) {
    // Makes just the empty, inactive object; the dimmer and the card are added by the caller.
    engine::SceneObject& object = SceneKit::Child(canvas, name, RectTransform::Fill());
    object.SetActive(false);
    return object;
}

// The centre is 70 in from the card's top right corner and half the side is 55, which leaves 15 to
// both edges. The corner radius of 55 is also half the side, so the button comes out round.
engine::Button& CornerClose(engine::SceneObject& card) {
    engine::Button& close = SceneKit::PlainButton(
        card, "CloseXBtn", RectTransform::At({1, 0}, {-70, 70}, {110, 110}), Theme::neutral, 55);
    SceneKit::Picture(close.object(), "Icon", RectTransform::At({0.5f, 0.5f}, {0, 0}, {64, 64}),
                      "ui/cross.png", Theme::textDark);
    return close;
}

// Fills the controller's fields and adds one entry per language to `texts`. Calling it twice with
// the same `texts` would list each language twice.
void BuildLanguageChooser(engine::SceneObject& canvas, InterfaceLabels& labels, XmlParserController& texts) {
    engine::SceneObject& overlay = Overlay(canvas, "LanguageChooser");
    auto& chooser = overlay.AddComponent<ChooseLanguagesScreenController>();
    // Must be made before the card: it fills the screen and would otherwise cover it.
    chooser.dimmedBackground =
        &SceneKit::PlainButton(overlay, "Dim", RectTransform::Fill(), Theme::dimmer, 0);
    constexpr int columns = 2;
    constexpr float rowHeight = 150, rowGap = 12, top = 240, columnWidth = 440;
    // Rounds up so that an odd last language still gets a row: 17 languages in 2 columns give (17
    // + 1) / 2 = 9 rows. The card is then 240 + 9 * 162 - 12 = 1686 high plus the margin; the
    // subtraction drops the gap after the last row.
    constexpr int rows = (std::size(languages) + columns - 1) / columns;
    // Tall enough for every row of buttons and a margin under the last.
    constexpr float cardHeight = top + rows * (rowHeight + rowGap) - rowGap + Theme::margin;
    engine::Image& card =
        SceneKit::Panel(overlay, "Card", RectTransform::At({0.5f, 0.5f}, {0, 0}, {1000, cardHeight}),
                        Theme::card, Theme::cornerCard);
    // Gives the card a button of its own, so that a press on its empty parts stops there instead
    // of reaching the dimmer behind it.
    chooser.whiteClickBlockers.push_back(&card.object().AddComponent<engine::Button>());
    labels.Add(SceneKit::Label(card.object(), "Title", RectTransform::At({0.5f, 0}, {0, 100}, {760, 110}), "",
                               Theme::textHeading, Theme::textDark),
               InterfaceText::ChooseLanguage);
    chooser.closeButtons.push_back(&CornerClose(card.object()));
    // The sounds are passed in as functions that capture nothing, so they stay valid after this
    // builder returns.
    chooser.playClickSound = [] { SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK); };
    chooser.playLockedButtonSound = [] { SoundsController::Play(SOUND_IDS::LOCKED_BUTTON_CLICK); };

    engine::SceneObject& layout = SceneKit::Child(card.object(), "FullLayout", RectTransform::Fill());
    chooser.fullLayout = &layout;
    int i = 0;
    for (const LanguageEntry& entry : languages) {
        // Columns 0 and 1 become -0.5 and +0.5 steps from the card's middle. With `i` = 16 the
        // button stands in the left column of row 8, its centre at 240 + 8 * 162 + 75 = 1611.
        float x = (i % columns - 0.5f) * (columnWidth + Theme::spacing);
        float y = top + (i / columns) * (rowHeight + rowGap) + rowHeight / 2;
        engine::Button& button = SceneKit::PlainButton(
            layout, std::string("Lang_") + std::string(languagesEnumName(entry.language)),
            RectTransform::At({0.5f, 0}, {x, y}, {columnWidth, rowHeight - 10}), Theme::cardMuted,
            Theme::cornerButton);
        // A see-through tint over the whole button, made before the flag and the name so that they
        // stay on top. It ignores touches, as the flag does, so that a press reaches the button.
        SceneKit::Panel(button.object(), "LangActiveState", RectTransform::Fill(),
                        Theme::primary.WithAlpha(0.45f), Theme::cornerButton)
            .raycastTarget = false;
        // No picture is set here; the flag is loaded into the entry for `texts` below. Keeping the
        // aspect fits flags of other proportions inside the 100 by 75 box.
        auto& flag =
            SceneKit::Child(button.object(), "image", RectTransform::At({0, 0.5f}, {80, 0}, {100, 75}))
                .AddComponent<engine::Image>();
        flag.preserveAspect = true;
        flag.raycastTarget = false;
        // Left empty like the flag, and shifted 50 to the right of the middle to make room for it.
        SceneKit::Label(button.object(), "language_localized_name",
                        RectTransform::At({0.5f, 0.5f}, {50, 0}, {300, 100}), "", Theme::textBody,
                        Theme::textDark);
        // The button and the text entry are added in the same step, so both lists grow in the
        // table's order. Keep the two together when changing the loop.
        chooser.fullLayoutButtons.push_back(&button);
        texts.languageLocalizedLabelAndFlagMapper.push_back(
            {entry.language, entry.ownName, Flag(entry.language)});
        ++i;
    }
}

}  // namespace

// The order of the calls is the stacking order: the language chooser comes last and lies over the
// other two.
void BuildOverlays(engine::SceneObject& canvas, InterfaceLabels& labels, XmlParserController& texts) {
    BuildFunFactScreen(canvas, labels);

    BuildCreditsScreen(canvas, labels);

    BuildLanguageChooser(canvas, labels, texts);
}
