// The game's long lists scroll under the finger as on a phone: the credits down to the music row,
// the shop without taking the offer a drag starts on.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "economy/ShopScreenController.h"
#include "platform/engine/Button.h"
#include "platform/engine/Input.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScrollLayout.h"
#include "platform/engine/Text.h"
#include "social/CreditsScreenController.h"
#include "social/QuestionCreditsController.h"
#include "support/PlayedGame.h"

namespace {

using engine::Vec2;

Vec2 Middle(const engine::SceneObject& object) {
    const engine::Rect r = object.WorldRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

bool Within(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.y >= outer.y - 0.5f && inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

class ListScroll : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        // Every app is on the phone: the shop shows all its offers.
        played.host.Answer("CheckIfAppIsInstaled", true);
        played.Start();
        played.ReachMainMenu();
        played.game.Advance(1);
    }
    engine::Input& input() { return played.game.engine().input(); }
    // A finger put down at `from`, moved to `to` over `frames` frames and lifted there.
    void Swipe(Vec2 from, Vec2 to, int frames) {
        input().PointerDown(from);
        played.game.Frame();
        for (int f = 1; f <= frames; ++f) {
            input().PointerMove(from + (to - from) * (float(f) / frames));
            played.game.Frame();
        }
        input().PointerUp(to);
        played.game.Frame();
    }
    void OpenCredits() {
        played.game.Click("Screens/MainMenu/MainMenueHeader/SettingsBtn");
        played.game.Advance(0.5);
        played.game.Click("Screens/MainMenu/SettingsSlide/CreditsBtn");
        played.game.Advance(0.5);
        ASSERT_TRUE(played.game.Shown("Overlays/Credits"));
    }
    engine::SceneObject& CreditRows() {
        return *CreditsScreenController::creditsScreenController->VerticalLayoutParrent;
    }
    // The music row, the last, shows whole inside the list.
    bool MusicRowShown() {
        engine::SceneObject& rows = CreditRows();
        const engine::SceneObject& music = *rows.children().back();
        return music.activeInHierarchy() && Within(music.WorldRect(), rows.WorldRect());
    }

    PlayedGame played;
};

TEST_F(ListScroll, FlicksOverTheLinksScrollTheCreditsDownToTheMusicRow) {
    OpenCredits();
    engine::SceneObject& rows = CreditRows();
    const engine::Rect list = rows.WorldRect();
    auto& scroll = *rows.GetComponent<engine::ScrollLayout>();
    ASSERT_GT(scroll.maxOffset(), 20 * list.height) << "hundreds of rows";
    const QuestionCreditsController& music =
        *rows.children().back()->GetComponent<QuestionCreditsController>();
    EXPECT_EQ(music.questionNumLabel->text,
              CreditsScreenController::creditsScreenController->musicCredit.title + ":");
    EXPECT_FALSE(MusicRowShown());

    // Each flick starts on an author's link, where a tap would open the author's page.
    int flicks = 0;
    while (!MusicRowShown() && flicks < 400) {
        const Vec2 from{list.x + list.width * 0.75f, list.y + list.height * 0.8f};
        Swipe(from, {from.x, list.y + list.height * 0.2f}, 6);
        played.game.Advance(0.3);
        ++flicks;
    }
    played.RunUntil([&] { return scroll.velocity() == 0; }, 10);
    EXPECT_TRUE(MusicRowShown()) << "after " << flicks << " flicks";
    EXPECT_FLOAT_EQ(scroll.scrollOffset(), scroll.maxOffset());
    EXPECT_TRUE(played.game.device().openedUrls.empty()) << "no flick opened a link";

    // Back at the top with the wheel, then the End key goes straight to the music.
    input().Wheel(Middle(rows), 1e6f);
    played.game.Frame();
    EXPECT_EQ(scroll.scrollOffset(), 0);
    EXPECT_FALSE(MusicRowShown());
    input().Key("End");
    played.game.Frame();
    EXPECT_TRUE(MusicRowShown());

    // A tap on a link still opens it.
    const QuestionCreditsController& first =
        *rows.children().front()->GetComponent<QuestionCreditsController>();
    input().Key("Home");
    played.game.Frame();
    input().Tap(Middle(first.authorBtn->object()));
    played.game.Frame();
    EXPECT_EQ(played.game.device().openedUrls.size(), 1u);
}

TEST_F(ListScroll, AShortDragOnAShopOfferScrollsTheListAndATapTakesTheOffer) {
    played.game.Click("Screens/MainMenu/Buttons/ShopBtn");
    played.game.Advance(0.5);
    ASSERT_TRUE(played.game.Shown("Screens/Shop"));
    engine::SceneObject& list = *played.game.Find("Screens/Shop/Card/Offers");
    auto& scroll = *list.GetComponent<engine::ScrollLayout>();
    ASSERT_GT(scroll.maxOffset(), 0) << "the offers are more than the card shows";
    // Every offer counts its presses beside the shop's own handling.
    std::map<engine::Button*, int> taken;
    for (const auto& offer : ShopScreenController::shopScreenController->ShopOffers)
        offer.OfferButton->AddListener([&taken, button = offer.OfferButton] { ++taken[button]; });
    auto firstShown = [&]() -> engine::Button* {
        for (const auto& offer : ShopScreenController::shopScreenController->ShopOffers)
            if (offer.OfferButton->object().activeInHierarchy() &&
                Within(offer.OfferButton->object().WorldRect(), list.WorldRect()))
                return offer.OfferButton;
        return nullptr;
    };

    // A short drag up from an offer: the list follows the finger, the offer is not taken.
    engine::Button* dragged = firstShown();
    ASSERT_NE(dragged, nullptr);
    const Vec2 from = Middle(dragged->object());
    Swipe(from, from + Vec2{0, -80}, 8);
    EXPECT_GE(scroll.scrollOffset(), 80);
    EXPECT_TRUE(played.RunUntil([&] { return scroll.velocity() == 0; }, 5)) << "the glide stops";
    EXPECT_TRUE(taken.empty());
    EXPECT_FALSE(dragged->pressed());
    EXPECT_TRUE(played.game.device().openedUrls.empty());

    // A tap takes an offer.
    engine::Button* tapped = firstShown();
    ASSERT_NE(tapped, nullptr);
    input().Tap(Middle(tapped->object()));
    played.game.Frame();
    EXPECT_EQ(taken, (std::map<engine::Button*, int>{{tapped, 1}}));
}

}  // namespace
