/*
 * Builds the object trees for a diploma poster and the places that show it: a screen with share
 * buttons, an explanation screen and a full-size layout for making a picture. One template,
 * BuildDiploma, draws the sheet for each variant type and stores its texts and images in that
 * component. The code here just lays things out and wires them: builders write the created objects
 * into the controllers' fields and pair captions with an InterfaceText key through
 * InterfaceLabels. The screens, the layout, the touch blocker and the header are left switched
 * off. Positions are offsets from an anchor, with y growing downwards.
 */
#include "scenes/DiplomaScreens.h"

#include <string>
#include <type_traits>

#include "economy/CertificateHeaderController.h"
#include "foundation/InterfaceText.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/media/PictureLoader.h"
#include "scenes/HeaderParts.h"
#include "scenes/InterfaceLabels.h"
#include "scenes/SceneKit.h"
#include "scenes/Theme.h"
#include "social/CertificateScreenController.h"
#include "social/DiplomaExplanationScreenController.h"
#include "social/DiplomaExplanation_NoLogin.h"
#include "social/DiplomaExplanation_WithLogin.h"
#include "social/DiplomaScreenNoLogin.h"
#include "social/DiplomaScreenWithLogin.h"
#include "social/TakeDiplomaScreenShoot.h"
#include "social/UserShareDiplomaBlocker.h"

using engine::RectTransform;

namespace {

// The diploma is drawn at the layout's full design size, a poster that shares well from a phone;
// the screens show it scaled down.
constexpr float diplomaWidth = 1080;
constexpr float diplomaHeight = 1920;

// Parchment and gold.
constexpr engine::Color parchment = engine::Color::Rgb(0xfff8e6);
constexpr engine::Color parchmentDeep = engine::Color::Rgb(0xf6e7c1);
constexpr engine::Color gold = engine::Color::Rgb(0xc9961a);
constexpr engine::Color goldLight = engine::Color::Rgb(0xf2c94c);
constexpr engine::Color ink = engine::Color::Rgb(0x3a2a0c);
constexpr engine::Color ribbon = engine::Color::Rgb(0x1f4fb8);

// Anchored to the parent's top centre. The position is that of the rect's centre, so half the
// height is added to a top edge: FromTop(150, 860, 260) has its centre at 280 and covers 150 to
// 410.
RectTransform FromTop(float top, float width, float height) {
    return RectTransform::At({0.5f, 0}, {0, top + height / 2}, {width, height});
}

// On a filling rect sizeDelta is added to the parent's size, so taking off twice `by` leaves a
// border of `by` on all four sides: Inset(22) inside 1080 by 1920 gives 1036 by 1876.
RectTransform Inset(float by) {
    RectTransform inset = RectTransform::Fill();
    inset.sizeDelta = {-2 * by, -2 * by};
    return inset;
}

engine::Image& Disc(engine::SceneObject& parent, const char* name, const RectTransform& rect,
                    engine::Color color) {
    engine::Image& disc = SceneKit::Picture(parent, name, rect, "ui/disc.png", color);
    return disc;
}

// A gold medal with a star: the middle of the diploma without login.
void Medal(engine::SceneObject& parent, const char* name, const RectTransform& rect) {
    // The insets are fractions of the medal's width, so rect must carry a fixed size in sizeDelta;
    // a filling rect would not do. At 440 the face is inset by 30.8 to 378.4 across, and the star
    // by a further 79.2 to 220.
    engine::Image& rim = Disc(parent, name, rect, gold);
    engine::Image& face = Disc(rim.object(), "Face", Inset(rect.sizeDelta.x * 0.07f), goldLight);
    SceneKit::Picture(face.object(), "Star", Inset(rect.sizeDelta.x * 0.18f), "ui/star.png", parchment);
}

// Two gold rules with a star between them, along the foot of the sheet.
void FootOrnament(engine::SceneObject& parent) {
    // Anchor y 1 is the bottom edge, so the negative offset lifts the centre 170 above it. The
    // rules run from 80 to 340 on either side of the middle and the star reaches 45, leaving a gap
    // of 35 on each side.
    engine::SceneObject& foot =
        SceneKit::Child(parent, "Foot", RectTransform::At({0.5f, 1}, {0, -170}, {700, 90}));
    SceneKit::Panel(foot, "RuleLeft", RectTransform::At({0.5f, 0.5f}, {-210, 0}, {260, 6}), gold, 3);
    SceneKit::Panel(foot, "RuleRight", RectTransform::At({0.5f, 0.5f}, {210, 0}, {260, 6}), gold, 3);
    SceneKit::Picture(foot, "Star", RectTransform::At({0.5f, 0.5f}, {0, 0}, {90, 90}), "ui/star.png", gold);
}

// `top` is the upper edge of the row. The centres lie at -140, 0 and 140; the middle star fills
// the row's height of 110, and the outer ones, 80 high, start 15 lower.
void Stars(engine::SceneObject& parent, float top) {
    engine::SceneObject& row = SceneKit::Child(parent, "Stars", FromTop(top, 420, 110));
    const float sizes[] = {80, 110, 80};
    for (int i = 0; i < 3; ++i)
        SceneKit::Picture(row, "Star" + std::to_string(i),
                          RectTransform::At({0.5f, 0.5f}, {(i - 1) * 140.0f, 0}, {sizes[i], sizes[i]}),
                          "ui/star.png", goldLight);
}

// One diploma: a parchment sheet in a double gold frame, the app-name line as its title, the
// player's status on a ribbon over three stars; in the middle the player's picture and name with
// login, a medal without.
template <class Variant>
Variant& BuildDiploma(engine::SceneObject& parent, const char* name, const RectTransform& rect) {
    // Settled at compile time from the component type. A further type with login has to be added
    // here, or it would get the medal and its picture and name fields would stay unset.
    constexpr bool withLogin = std::is_same_v<Variant, DiplomaScreenWithLogin> ||
                               std::is_same_v<Variant, DiplomaExplanation_WithLogin>;
    engine::Image& sheet = SceneKit::Panel(parent, name, rect, gold, 36);
    sheet.raycastTarget = false;
    engine::SceneObject& object = sheet.object();
    auto& variant = object.AddComponent<Variant>();
    engine::Image& paper = SceneKit::Panel(object, "Paper", Inset(22), parchment, 24);
    engine::Image& line = SceneKit::Panel(paper.object(), "Line", Inset(26), gold, 12);
    engine::Image& inner = SceneKit::Panel(line.object(), "Inner", Inset(6), parchment, 8);
    engine::SceneObject& page = inner.object();
    for (engine::Image* part : {&paper, &line, &inner}) part->raycastTarget = false;

    // Corner ornaments.
    const engine::Vec2 corners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        // Points from the corner into the page, whichever corner it is: for the top right, {1, 0},
        // it is {-70, 70}. A star 70 wide then stays 35 clear of both edges.
        const engine::Vec2 inward{corners[i].x == 0 ? 70.0f : -70.0f, corners[i].y == 0 ? 70.0f : -70.0f};
        SceneKit::Picture(page, "Corner" + std::to_string(i), RectTransform::At(corners[i], inward, {70, 70}),
                          "ui/star.png", gold);
    }

    engine::Text& title = SceneKit::Label(page, "appName", FromTop(150, 860, 260), "", Theme::textTitle, ink);
    title.bold = true;
    variant.appName = &title;
    SceneKit::Panel(page, "Divider", FromTop(440, 560, 8), gold, 4);

    // Top of the ribbon. With login the picture ends at 900 and the name at 1050, so the ribbon
    // starts at 1110; the medal alone ends at 960, and the ribbon moves up to 1040.
    float statusTop = 1110;
    // This has to be `if constexpr`: the branch not taken is not instantiated, so the types
    // without login need not have the picture and name fields.
    if constexpr (withLogin) {
        engine::Image& frame = Disc(page, "PictureFrame", FromTop(500, 400, 400), gold);
        engine::Image& back = Disc(frame.object(), "PictureBack", Inset(16), parchmentDeep);
        // The square picture is 252 wide inside a disc 368 across. Its diagonal is about 356, so
        // even its corners stay within the disc; a smaller inset would soon push them over the
        // rim.
        auto& picture =
            SceneKit::Child(back.object(), "UserFbImage", Inset(58)).AddComponent<engine::Image>();
        picture.preserveAspect = true;
        picture.raycastTarget = false;
        variant.UserFbImage = &picture;
        // The star is only stored here as the component's ProfileImageEmpty; UserFbImage itself is
        // given no picture at this point.
        variant.ProfileImageEmpty =
            engine::PictureLoader::Load(engine::Engine::Get().packedFiles(), "ui/star.png");
        engine::Text& userName =
            SceneKit::Label(page, "UseFBName", FromTop(930, 860, 120), "", Theme::textHeading, ink);
        userName.bold = true;
        variant.UseFBName = &userName;
    } else {
        Medal(page, "Medal", FromTop(520, 440, 440));
        statusTop = 1040;
    }

    // A corner radius of 100 is half the band's height, which makes its ends round.
    engine::Image& band = SceneKit::Panel(page, "Ribbon", FromTop(statusTop, 900, 200), ribbon, 100);
    band.raycastTarget = false;
    RectTransform statusBox = Inset(0);
    // Replaces the even inset with 40 at each side and 15 above and below, so the text gets 820 by
    // 170 and keeps off the round ends.
    statusBox.sizeDelta = {-80, -30};
    engine::Text& status =
        SceneKit::Label(band.object(), "playerStatus", statusBox, "", Theme::textTitle, Theme::textLight);
    status.bold = true;
    variant.playerStatus = &status;
    // The ribbon is 200 high, so the stars start 40 below it in both variants.
    Stars(page, statusTop + 240);

    FootOrnament(page);
    return variant;
}

// The diploma as a screen shows it: centred in the room between the header and `bottomRoom`.
float OnScreenCentre(float bottomRoom) {
    // The result is an offset from the middle of the screen, so the screen's height cancels out.
    // With a header of, say, 200 and a bottomRoom of 500 it is -150, that is 150 above the middle.
    return (Theme::headerHeight - bottomRoom) / 2;
}

// Shrinks through rect.scale and keeps the size at 1080 by 1920, so the offsets inside
// BuildDiploma hold at any scale.
RectTransform OnScreen(float bottomRoom, float scale) {
    RectTransform rect =
        RectTransform::At({0.5f, 0.5f}, {0, OnScreenCentre(bottomRoom)}, {diplomaWidth, diplomaHeight});
    rect.scale = {scale, scale};
    return rect;
}

// Expects a button made by SceneKit::LabelButton, whose text is on a child named "Label".
engine::Text& LabelOf(engine::Button& button) {
    return *button.object().Find("Label")->GetComponent<engine::Text>();
}

// A brand's share button: the app's name on its colour.
engine::Button& TargetButton(engine::SceneObject& parent, const char* name, float x, float y,
                             engine::Color color, const char* appName) {
    // `x` and `y` place the button's centre from the bottom middle of the parent, so `y` is
    // negative. A width of 310 with centres 330 apart leaves 20 between neighbours.
    return SceneKit::LabelButton(parent, name, RectTransform::At({0.5f, 1}, {x, y}, {310, 130}), color,
                                 appName, Theme::textLight);
}

constexpr float shareRoom = 500;  // below the diploma: the share title and two rows of buttons
// Gives a sheet of about 680 by 1210 on the screen.
constexpr float certificateScale = 0.63f;

void BuildCertificateScreen(engine::SceneObject& canvas, InterfaceLabels& labels) {
    engine::SceneObject& object = SceneKit::Child(canvas, "Certificate", RectTransform::Fill());
    object.SetActive(false);
    auto& screen = object.AddComponent<CertificateScreenController>();
    // Both variants get the same rect and would cover each other if shown together; the controller
    // holds a pointer to each so that they can be switched separately.
    screen.DilomaNoLogin =
        &BuildDiploma<DiplomaScreenNoLogin>(object, "DilomaNoLogin", OnScreen(shareRoom, certificateScale))
             .object();
    screen.DilomaWithLogin = &BuildDiploma<DiplomaScreenWithLogin>(object, "DilomaWithLogin",
                                                                   OnScreen(shareRoom, certificateScale))
                                  .object();

    engine::Text& title =
        SceneKit::Label(object, "ShareTitle", RectTransform::At({0.5f, 1}, {0, -(shareRoom - 50)}, {960, 80}),
                        "", Theme::textBody, Theme::textLight);
    title.bold = true;
    labels.Add(title, InterfaceText::DiplomaShareTitle);

    // Counts up from the bottom edge: 50 of margin, the main row, a spacing, then 65 as half of a
    // brand button's height of 130. A change to that height in TargetButton must be followed here.
    const float targetsY = -(50 + Theme::buttonHeight + Theme::spacing + 65);
    screen.shareDiploma_InstagramBtn =
        &TargetButton(object, "InstagramBtn", -330, targetsY, engine::Color::Rgb(0xb5307a), "Instagram");
    screen.shareDiploma_FacebookBtn =
        &TargetButton(object, "FacebookBtn", 0, targetsY, engine::Color::Rgb(0x1b5fc7), "Facebook");
    screen.shareDiploma_TwitterBtn =
        &TargetButton(object, "TwitterBtn", 330, targetsY, engine::Color::Rgb(0x136b9e), "Twitter");

    const float mainY = -(50 + Theme::buttonHeight / 2);
    screen.shareDiploma_DefaultBtn = &SceneKit::LabelButton(
        object, "ShareBtn", RectTransform::At({0.5f, 1}, {-250, mainY}, {460, Theme::buttonHeight}),
        Theme::primary, "", Theme::textDark);
    engine::Text& shareLabel = LabelOf(*screen.shareDiploma_DefaultBtn);
    shareLabel.bold = true;
    // Makes room for the icon. The label moves 40 to the right and starts 110 from the button's
    // left edge, while the icon covers 38 to 102.
    shareLabel.object().rect() =
        RectTransform::At({0.5f, 0.5f}, {40, 0}, {320, Theme::buttonHeight - Theme::spacing});
    labels.Add(shareLabel, InterfaceText::Share);
    SceneKit::Picture(screen.shareDiploma_DefaultBtn->object(), "Icon",
                      RectTransform::At({0, 0.5f}, {70, 0}, {64, 64}), "ui/share.png", Theme::textDark);
    screen.shareDiploma_SaveBtn = &SceneKit::LabelButton(
        object, "SaveBtn", RectTransform::At({0.5f, 1}, {250, mainY}, {460, Theme::buttonHeight}), Theme::go,
        "", Theme::textLight);
    LabelOf(*screen.shareDiploma_SaveBtn).bold = true;
    labels.Add(LabelOf(*screen.shareDiploma_SaveBtn), InterfaceText::SaveToGallery);
}

void BuildExplanationScreen(engine::SceneObject& canvas, InterfaceLabels& labels) {
    engine::SceneObject& object = SceneKit::Child(canvas, "DiplomaExplanation", RectTransform::Fill());
    object.SetActive(false);
    auto& screen = object.AddComponent<DiplomaExplanationScreenController>();
    // The diploma and the text card under it stand together in the middle of the screen.
    constexpr float textRoom = 380, scale = 0.66f, cardHeight = 300;
    screen.DiplomaExplanation_NoLoginObject =
        &BuildDiploma<DiplomaExplanation_NoLogin>(object, "DiplomaExplanation_NoLogin",
                                                  OnScreen(textRoom, scale))
             .object();
    screen.DiplomaExplanation_WithLoginObject =
        &BuildDiploma<DiplomaExplanation_WithLogin>(object, "DiplomaExplanation_WithLogin",
                                                    OnScreen(textRoom, scale))
             .object();
    // Starts from the diploma's own centre, adds half its scaled height (0.66 * 1920 / 2 = 633.6)
    // to reach its lower edge, then a spacing and half the card. It must use the same textRoom and
    // scale as the two diplomas, or the card would overlap them or drift away.
    const float cardCentre =
        OnScreenCentre(textRoom) + scale * diplomaHeight / 2 + Theme::spacing + cardHeight / 2;
    RectTransform box =
        RectTransform::At({0.5f, 0.5f}, {0, cardCentre}, {1080 - 2 * Theme::margin, cardHeight});
    engine::Image& card = SceneKit::Panel(object, "Card", box, Theme::card, Theme::cornerCard);
    card.raycastTarget = false;
    RectTransform textBox = Inset(Theme::spacing);
    labels.Add(SceneKit::Label(card.object(), "Text", textBox, "", Theme::textBody, Theme::textDark),
               InterfaceText::DiplomaExplanation);
}

}  // namespace

void BuildDiplomaScreens(engine::SceneObject& canvas, InterfaceLabels& labels) {
    BuildCertificateScreen(canvas, labels);
    BuildExplanationScreen(canvas, labels);
}

void BuildDiplomaScreenShoot(engine::SceneObject& overlays) {
    engine::SceneObject& object = SceneKit::Child(overlays, "TakeDiplomaScreenShoot", RectTransform::Fill());
    object.SetActive(false);
    auto& screenShoot = object.AddComponent<TakeDiplomaScreenShoot>();
    screenShoot.canvasForScreenShoot =
        &SceneKit::Child(object, "canvasForScreenShoot", RectTransform::Fill());
    // At the layout's lower-left corner, below everything the player sees: the diploma is drawn
    // on its own, and the layout shows only for the frame in which it is.
    RectTransform corner = RectTransform::At({0, 1}, {0, 0}, {diplomaWidth, diplomaHeight});
    // Puts the sheet's own lower-left corner on the anchor. With a centred pivot three quarters of
    // the sheet would lie outside the layout. No scale is set, so the diploma keeps its full 1080
    // by 1920.
    corner.pivot = {0, 1};
    engine::SceneObject& layout = *screenShoot.canvasForScreenShoot;
    screenShoot.DiplomaNoLogin =
        &BuildDiploma<DiplomaScreenNoLogin>(layout, "DiplomaNoLogin", corner).object();
    screenShoot.DiplomaWithLogin =
        &BuildDiploma<DiplomaScreenWithLogin>(layout, "DiplomaWithLogin", corner).object();

    // A sibling of the layout under `overlays`, not its child, so each has an active state of its
    // own.
    engine::Button& blocker =
        SceneKit::Blocker(overlays, "UserShareDiplomaBlocker", engine::Color::Rgb(0, 0.0f));
    blocker.object().SetActive(false);
    blocker.object().AddComponent<UserShareDiplomaBlocker>().BackgroundButton = &blocker;
}

CertificateHeaderController& BuildCertificateHeader(engine::SceneObject& parent, InterfaceLabels& labels) {
    engine::SceneObject& object = HeaderBar(parent, "CertificateHeader");
    auto& header = object.AddComponent<CertificateHeaderController>();
    header.leftHeaderBtn = &HeaderIconButton(object, "BackBtn", HeaderSide::Start, "ui/back.png");
    header.rightHeaderBtn = &HeaderIconButton(object, "ShopBtn", HeaderSide::End, "ui/coin.png");
    header.HeartImage = &HeaderLives(object, header).object();
    BuildHeaderBonusArea(object, header, 420, 470, labels);
    // The header is returned switched off, so whoever shows it has to activate its object.
    object.SetActive(false);
    return header;
}
