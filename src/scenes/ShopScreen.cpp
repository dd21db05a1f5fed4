/*
 * Builds the free-offers shop and its header as object trees and wires their parts into the
 * controllers that run them. Two tables drive the list: sectionTitles gives the sections and their
 * order, offerRows the buttons within them. BuildShopScreen walks the sections, adds each title
 * row followed by its matching offers, and hands the controller a record for each. Texts are
 * created empty and mostly registered with InterfaceLabels, which takes the text ids. Both the
 * screen and the header are left inactive, to be switched on by other code.
 */
#include "scenes/ShopScreen.h"

#include <memory>
#include <optional>
#include <string>

#include "economy/HeartAnimScript.h"
#include "economy/ShopHeaderController.h"
#include "economy/ShopScreenController.h"
#include "foundation/InterfaceText.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Button.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScrollLayout.h"
#include "platform/engine/Text.h"
#include "scenes/HeaderParts.h"
#include "scenes/InterfaceLabels.h"
#include "scenes/QuestionAreaParts.h"
#include "scenes/SceneKit.h"
#include "scenes/Theme.h"

using engine::RectTransform;
using QuestionAreaParts::TopLeft;

namespace {

using Shop = ShopScreenController;
using Category = Shop::OfferCategory;
using Type = Shop::OfferType;

// 1080 - 2 * 48 = 984, the width shared by title rows and offer buttons.
constexpr float rowWidth = 1080 - 2 * Theme::margin;
constexpr float offerHeight = 170;
constexpr float sectionTitleHeight = 100;
constexpr float prizeWidth = 200;

// One offer of the list: what it is, its texts and what it pays.
struct OfferRow {
    // Selects the section the offer is listed under and, except for the video offer, its icon.
    Category category;
    Type type;
    int title;            // interface text of the button
    const char* appName;  // shown under the title; nullptr: none
    // Passed to the controller in the OfferClass record; OfferButton does not write it into the
    // prize label.
    int32_t reward;
};

// Order within a category is the order on screen. A row whose category has no entry in
// sectionTitles is never built, and the type also names the button's object, so each type should
// appear once.
const OfferRow offerRows[] = {
    {Category::WATCH_VIDEO_AND_FREE_OFFERS, Type::watch_video, InterfaceText::WatchVideo, nullptr, 2},
    {Category::WATCH_VIDEO_AND_FREE_OFFERS, Type::InviteFriendsOnGoogle, InterfaceText::InviteFriends,
     nullptr, 3},
    {Category::WATCH_VIDEO_AND_FREE_OFFERS, Type::DefaultShare, InterfaceText::ShareWithFriends, nullptr, 2},
    {Category::WATCH_VIDEO_AND_FREE_OFFERS, Type::VisitGamePage, InterfaceText::LikeOurPage, "Facebook", 2},
    {Category::SHARE, Type::ShareOnFacebook, InterfaceText::ShareWithFriends, "Facebook", 3},
    {Category::SHARE, Type::ShareOnTwitter, InterfaceText::ShareWithFriends, "Twitter", 3},
    {Category::SHARE, Type::ShareOnInstagram, InterfaceText::ShareWithFriends, "Instagram", 3},
    {Category::FOLLOW, Type::VisitCompanyPage, InterfaceText::LikeOurPage, "Facebook", 2},
    {Category::FOLLOW, Type::SubscribeOnYT, InterfaceText::FollowUs, "YouTube", 2},
    {Category::FOLLOW, Type::FollowOnTwitter, InterfaceText::FollowUs, "Twitter", 2},
    {Category::FOLLOW, Type::FollowOnViber, InterfaceText::FollowUs, "Viber", 2},
    {Category::FOLLOW, Type::FollowOnVk, InterfaceText::FollowUs, "VK", 2},
    {Category::FOLLOW, Type::FollowOnInstagram, InterfaceText::FollowUs, "Instagram", 2},
    {Category::FOLLOW, Type::FollowOnTelegram, InterfaceText::FollowUs, "Telegram", 2},
};

struct SectionTitle {
    Category category;
    std::optional<int> text;  // none: the controller writes it
};

// Sections appear in this order. The numbers are interface text ids, handed to InterfaceLabels as
// they stand.
const SectionTitle sectionTitles[] = {
    {Category::WATCH_VIDEO_AND_FREE_OFFERS, std::nullopt},
    {Category::SHARE, 98},
    {Category::FOLLOW, 93},
};

// A short press pulse, replayed on every press.
std::shared_ptr<const engine::AnimatorController> OfferPressAnimation() {
    using engine::AnimationTrack;
    auto controller = std::make_shared<engine::AnimatorController>();
    // The button drops to 94% at once and grows back to full size in 0.25 s. The last key sits at
    // the state's full length and at scale 1, so the button comes to rest at its normal size.
    controller->AddState("Press", 0.25f)
        .Track(AnimationTrack::ForScale("", {{0, {0.94f, 0.94f}}, {0.25f, {1, 1}}}));
    return controller;
}

// One beat of the header's heart, which then switches its animation off.
std::shared_ptr<const engine::AnimatorController> HeartBeatAnimation() {
    using engine::AnimationTrack;
    auto controller = std::make_shared<engine::AnimatorController>();
    // Swells to 1.4 within 0.2 s and settles back to 1 by 0.6 s. Ending at scale 1 matters because
    // the animation is switched off afterwards and the heart keeps the size it has then.
    controller->AddState("Beat", 0.6f)
        .Track(AnimationTrack::ForScale("", {{0, {1, 1}}, {0.2f, {1.4f, 1.4f}}, {0.6f, {1, 1}}}))
        .Behaviour<HeartAnimScript>();
    return controller;
}

engine::Text& SectionLabel(engine::SceneObject& list, Category category) {
    // Position 0, 0 is only a start: the row is a child of the list, whose ScrollLayout arranges
    // it. The returned text is a direct child of this row, and BuildShopScreen relies on that to
    // reach the row through parent().
    engine::SceneObject& row =
        SceneKit::Child(list, "SectionTitle" + std::to_string(static_cast<int>(category)),
                        TopLeft(0, 0, rowWidth, sectionTitleHeight));
    engine::Text& label = SceneKit::Label(row, "Label", RectTransform::Fill(), "", Theme::textSmall,
                                          Theme::textDark, engine::TextAlign::Left);
    label.bold = true;
    label.bestFit = true;
    label.minFontSize = Theme::textMin;
    return label;
}

// Builds one offer button with icon, title, optional app name and prize pill, then returns the
// record through which the controller finds it. The record points at the button, so it is good
// only as long as the button exists.
Shop::OfferClass OfferButton(engine::SceneObject& list, const OfferRow& row, InterfaceLabels& labels) {
    const bool video = row.type == Type::watch_video;
    engine::Button& button = SceneKit::PlainButton(
        list, std::string("Offer_") + Shop::OfferTypeName(row.type), TopLeft(0, 0, rowWidth, offerHeight),
        video ? Theme::go : Theme::backgroundDeep, Theme::cornerButton);
    engine::SceneObject& object = button.object();
    // The animator is on the button's own object, so the pulse scales the icon, texts and prize
    // along with it.
    object.AddComponent<engine::Animator>(OfferPressAnimation());

    // The video test comes first, then the category decides. VisitGamePage therefore gets the
    // share icon although its title is LikeOurPage, since it is listed among the free offers and
    // not under FOLLOW.
    const char* icon = video                              ? "ui/star.png"
                       : row.category == Category::FOLLOW ? "ui/heart.png"
                                                          : "ui/share.png";
    engine::Image& iconImage =
        SceneKit::Picture(object, "btn_bg_playColor", TopLeft(30, 35, 100, 100), icon, Theme::textLight);
    iconImage.raycastTarget = false;

    // 984 - 160 - 200 - 30 = 594: the texts start at 160, right of the icon, and end at 754, short
    // of the prize pill.
    const float textWidth = rowWidth - 160 - prizeWidth - 30;
    // A title alone sits at 35, centred in the 170 high row (35 + 100 + 35). With an app name it
    // moves up to 15, making room for the second line at 105 to 160.
    engine::Text& name =
        SceneKit::Label(object, "btn_name", TopLeft(160, row.appName ? 15 : 35, textWidth, 100), "",
                        Theme::textButton, Theme::textLight, engine::TextAlign::Left);
    name.bold = true;
    name.bestFit = true;
    name.minFontSize = Theme::textMin;
    labels.AddInCapitals(name, row.title);
    if (row.appName) {
        engine::Text& app = SceneKit::Label(object, "btn_app", TopLeft(160, 105, textWidth, 55), row.appName,
                                            Theme::textSmall, Theme::textLight, engine::TextAlign::Left);
        app.bestFit = true;
        app.minFontSize = Theme::textMin;
    }

    RectTransform prizePlace = TopLeft(-20, 35, prizeWidth, 100);
    // With anchors and pivot at 1, the x of -20 counts from the row's right edge: the pill spans
    // 764 to 964 of 984, 10 clear of the texts.
    prizePlace.anchorMin.x = prizePlace.anchorMax.x = prizePlace.pivot.x = 1;  // at the row's end
    engine::Image& prize =
        SceneKit::Panel(object, "prize_image", prizePlace, Theme::headerBar, Theme::cornerPill);
    // Panel leaves touches on, so without this the pill would catch presses meant for the offer
    // button.
    prize.raycastTarget = false;
    SceneKit::Picture(prize.object(), "Heart", TopLeft(15, 15, 70, 70), "ui/heart.png", Theme::heart)
        .raycastTarget = false;
    engine::Text& reward = SceneKit::Label(prize.object(), "text_label", TopLeft(90, 0, 100, 100), "",
                                           Theme::textButton, Theme::textLight, engine::TextAlign::Left);
    reward.bold = true;
    // The values are matched to OfferClass by position, so their order must follow that type.
    return {row.category, row.type, &button, row.reward};
}

}  // namespace

ShopScreenController& BuildShopScreen(engine::SceneObject& canvas, InterfaceLabels& labels) {
    engine::SceneObject& object =
        SceneKit::Child(canvas, "Shop", RectTransform::Column(Theme::readableWidth));
    // Switched off before the controller and children are added, so the whole screen is put
    // together while hidden.
    object.SetActive(false);
    auto& shop = object.AddComponent<ShopScreenController>();
    RectTransform cardRect = RectTransform::Fill();
    // The card is 170 + 48 = 218 shorter than the screen and moved down by 85. That leaves 194
    // above it, the header plus 24, and 24 below (109 - 85).
    cardRect.anchoredPosition = {0, Theme::headerHeight / 2};
    cardRect.sizeDelta = {-Theme::margin, -Theme::headerHeight - Theme::margin};
    engine::Image& card = SceneKit::Panel(object, "Card", cardRect, Theme::card, Theme::cornerCard);
    labels.Add(SceneKit::Label(card.object(), "Title", RectTransform::At({0.5f, 0}, {0, 80}, {900, 110}), "",
                               Theme::textHeading, Theme::textDark),
               InterfaceText::FreeOffers);

    RectTransform listRect = RectTransform::Fill();
    listRect.anchorMin = {0, 0};
    listRect.pivot = {0.5f, 0};
    // Pivot and offset fix the top edge 160 below the card's top, under the title, which ends at
    // 135. The height loses that 160 plus a margin of 48 at the bottom.
    listRect.anchoredPosition = {0, 160};
    listRect.sizeDelta = {-Theme::margin, -160 - Theme::margin};
    engine::SceneObject& list = SceneKit::Child(card.object(), "Offers", listRect);
    // Clips rows that scroll past the list's edges, which would otherwise be drawn over the card's
    // title.
    list.AddComponent<engine::RectMask>();
    auto& scroll = list.AddComponent<engine::ScrollLayout>();
    scroll.spacing = Theme::spacing / 2;
    scroll.paddingBottom = Theme::spacing;

    for (const SectionTitle& section : sectionTitles) {
        // The title is added before its offers because the list stacks its children in the order
        // they were created.
        engine::Text& title = SectionLabel(list, section.category);
        if (section.text)
            labels.AddInCapitals(title, *section.text);
        else
            shop.WathVideo_FreeOfferSectionLabelTxt = &title;
        // Registers the whole title row, not just its text, so the controller can treat the row as
        // one unit.
        shop.HedersForOfferCategories.push_back({section.category, title.object().parent()});
        for (const OfferRow& row : offerRows)
            if (row.category == section.category) shop.ShopOffers.push_back(OfferButton(list, row, labels));
    }

    // A child of the card and not of the list, so it stays centred and does not scroll. It starts
    // hidden, and the controller gets its object to show when needed.
    engine::Text& none = SceneKit::Label(card.object(), "NoOffersAvailable",
                                         RectTransform::At({0.5f, 0.5f}, {0, 0}, {800, 200}), "",
                                         Theme::textBody, Theme::textMuted);
    labels.Add(none, InterfaceText::NoConnection);
    shop.NoOffersAvailableScreen = &none.object();
    none.object().SetActive(false);
    return shop;
}

ShopHeaderController& BuildShopHeader(engine::SceneObject& parent, InterfaceLabels& labels) {
    engine::SceneObject& object = HeaderBar(parent, "ShopHeader");
    auto& header = object.AddComponent<ShopHeaderController>();
    header.leftHeaderBtn = &HeaderIconButton(object, "BackBtn", HeaderSide::Start, "ui/back.png");
    engine::Image& heart = HeaderLives(object, header);
    // The animator starts disabled, so the heart rests until other code enables it;
    // HeartAnimScript is attached to the beat to switch it off again.
    heart.object().AddComponent<engine::Animator>(HeartBeatAnimation()).SetEnabled(false);
    header.HeartImage = &heart.object();

    // The bonus area starts at 420 and is 1080 - 420 - 48 = 612 wide, ending one margin short of
    // the 1080 design width.
    BuildHeaderBonusArea(object, header, 420, 1080 - 420 - Theme::margin, labels);
    object.SetActive(false);
    return header;
}
