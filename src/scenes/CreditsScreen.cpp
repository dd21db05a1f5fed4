/*
 * Builds the credits overlay once, hidden, and hands its working parts to CreditsScreenController.
 * The tree is a full-screen backdrop, a header bar with its own controller and a clipped,
 * scrolling list that starts out empty. No question rows are made here: the controller gets the
 * list object, the music credit and the Row function, which makes one row and returns its
 * component with the labels and buttons already wired. Texts are created empty; the title gets its
 * words through InterfaceLabels.
 */
#include "scenes/CreditsScreen.h"

#include "foundation/InterfaceText.h"
#include "platform/engine/Button.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScrollLayout.h"
#include "platform/engine/Text.h"
#include "scenes/InterfaceLabels.h"
#include "scenes/QuestionAreaParts.h"
#include "scenes/SceneKit.h"
#include "scenes/Theme.h"
#include "social/CreditsHeaderController.h"
#include "social/CreditsScreenController.h"
#include "social/QuestionCreditsController.h"

using engine::RectTransform;
using QuestionAreaParts::TopLeft;

namespace {

constexpr float rowHeight = 150;
// Matches the list's inner width on a canvas 1080 wide, since the list is narrowed by the same two
// margins.
constexpr float rowWidth = 1080 - 2 * Theme::margin;
constexpr float numberWidth = 300;
// Two links fill a row: the first spans 6 to 72, the second 78 to 144, which leaves 6 of the row's
// 150 below. A taller link needs a taller row.
constexpr float linkHeight = 66;
constexpr float backSize = 120;
// Links read dark blue on the card, pressed too.
constexpr engine::Color linkColor = Theme::headerBar;

// A text link: a plain button the colour of the card, carrying its text.
engine::Button& Link(engine::SceneObject& row, const char* name, const RectTransform& rect,
                     engine::Text*& label) {
    engine::Button& button = SceneKit::PlainButton(row, name, rect, Theme::card, 0);
    // A link with no address to open reads as plain text, not as a greyed-out button.
    button.colors.disabledColor = button.colors.normalColor;
    // The text is handed back through the reference parameter, because the caller stores the
    // button and its label in separate fields.
    label = &SceneKit::Label(button.object(), "Label", RectTransform::Fill(), "", Theme::textSmall, linkColor,
                             engine::TextAlign::Left);
    return button;
}

// One row: the number on the left; the author above the licence on the right.
QuestionCreditsController& Row(engine::SceneObject& parent) {
    // The row is made at the origin with a fixed size; its place among the other rows is not
    // decided here.
    engine::SceneObject& row = SceneKit::Child(parent, "QuestionCredits", TopLeft(0, 0, rowWidth, rowHeight));
    auto& credits = row.AddComponent<QuestionCreditsController>();
    credits.questionNumLabel = &SceneKit::Label(row, "Number", TopLeft(0, 0, numberWidth, rowHeight), "",
                                                Theme::textBody, Theme::textDark, engine::TextAlign::Left);
    credits.questionNumLabel->bold = true;
    // The right column starts after the number and one spacing, and takes all the width that is
    // left.
    const float x = numberWidth + Theme::spacing, width = rowWidth - x;
    credits.authorBtn =
        &Link(row, "AuthorBtn", TopLeft(x, 6, width, linkHeight), credits.questionAuthorLabel);
    credits.licenceBtn = &Link(row, "LicenceBtn", TopLeft(x, 6 + linkHeight + 6, width, linkHeight),
                               credits.questionLicenceLabel);
    return credits;
}

}  // namespace

void BuildCreditsScreen(engine::SceneObject& canvas, InterfaceLabels& labels) {
    engine::SceneObject& screen = SceneKit::Child(canvas, "Credits", RectTransform::Fill());
    // Switched off before the controller is added, so its fields are filled in while the screen is
    // inactive.
    screen.SetActive(false);
    auto& controller = screen.AddComponent<CreditsScreenController>();
    // The backdrop has the same colour as the link buttons, which is why those show up only as
    // text.
    controller.backgroundDimBtn = &SceneKit::Blocker(screen, "Background", Theme::card);

    RectTransform barRect;
    // Anchored to both sides of the top edge, so a width delta of 0 means exactly as wide as the
    // screen; only the height is fixed.
    barRect.anchorMin = {0, 0};
    barRect.anchorMax = {1, 0};
    barRect.pivot = {0.5f, 0};
    barRect.sizeDelta = {0, Theme::headerHeight};
    engine::Image& bar = SceneKit::Panel(screen, "CreditsHeader", barRect, Theme::headerBar);
    auto& header = bar.object().AddComponent<CreditsHeaderController>();
    // Centred in the header's height; a corner radius of half the size makes the button round.
    header.leftHeaderBtn = &SceneKit::PlainButton(
        bar.object(), "BackBtn",
        TopLeft(Theme::margin, (Theme::headerHeight - backSize) / 2, backSize, backSize),
        Theme::backgroundDeep, backSize / 2);
    SceneKit::Picture(header.leftHeaderBtn->object(), "Icon",
                      RectTransform::At({0.5f, 0.5f}, {0, 0}, {72, 72}), "ui/back.png", Theme::textLight)
        .raycastTarget = false;
    // 1080 - 4 * 120 leaves 600 for the title, centred, so it keeps 240 free on each side of a
    // 1080-wide bar for the back button.
    labels.Add(SceneKit::Label(bar.object(), "Title",
                               RectTransform::At({0.5f, 0.5f}, {0, 0}, {1080 - 4 * backSize, 110}), "",
                               Theme::textHeading, Theme::textLight),
               InterfaceText::Credits);

    // The rows scroll under the header, clipped to the space below it.
    RectTransform listRect = RectTransform::Fill();
    listRect.anchorMin = {0, 0};
    listRect.pivot = {0.5f, 0};
    // The top edge moves down by the header's height and the size below shrinks by the same
    // amount, so the bottom edge stays on the screen's. Change the two together.
    listRect.anchoredPosition = {0, Theme::headerHeight};
    listRect.sizeDelta = {-2 * Theme::margin, -Theme::headerHeight};
    engine::SceneObject& list = SceneKit::Child(screen, "Rows", listRect);
    list.AddComponent<engine::RectMask>();
    auto& scroll = list.AddComponent<engine::ScrollLayout>();
    scroll.spacing = Theme::spacing / 2;
    scroll.paddingTop = Theme::spacing;
    scroll.paddingBottom = Theme::spacing;
    controller.VerticalLayoutParrent = &list;
    // A function, not a finished row: the controller can call it with a parent for each row it
    // needs.
    controller.rowTemplate = Row;
    // The music is the game's own: its row has no addresses to open.
    controller.musicCredit = {"Trail Loop", "Trivia Trail developers", "", "(the game's own)", ""};
}
