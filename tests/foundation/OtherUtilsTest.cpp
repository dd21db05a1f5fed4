/*
 * Checks small helpers for the network state, the logged funnel steps and the colour of a disabled
 * button. The online and funnel helpers take no engine or store, and follow whatever harness is
 * alive, so a test creates one before calling them. The button is built through a scene, because
 * it is a component and needs an object to belong to.
 */
#include "foundation/OtherUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Button.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/Store.h"
#include "support/GameHarness.h"

namespace {

using engine::NetworkReachability;

TEST(OtherUtilsTest, IsOnlineFollowsTheReportedReachability) {
    GameHarness game;
    const std::vector<std::pair<NetworkReachability, bool>> cases = {
        {NetworkReachability::ReachableViaLocalAreaNetwork, true},
        {NetworkReachability::ReachableViaCarrierDataNetwork, true},
        {NetworkReachability::NotReachable, false},
    };
    for (const auto& [reachability, online] : cases) {
        // The reported state is changed between calls on the same harness, so a helper that
        // remembered its first answer would fail.
        game.device().reachability = reachability;
        EXPECT_EQ(OtherUtils::IsOnline(), online) << static_cast<int>(reachability);
    }
}

// Pairs a stored key with the helper that reads it. The key is held by reference, so it must name
// a string that outlives the table.
struct FunnelCheck {
    const std::string& key;
    std::function<bool()> check;
};

TEST(OtherUtilsTest, EachFunnelCheckIsTrueOnlyWhenItsKeyHoldsOne) {
    using K = PlayerPrefsKeys;
    const std::vector<FunnelCheck> checks = {
        {K::FTU1_STEP1_LOADING_SCREEN_IMP, OtherUtils::IsLoadingScreenImpLogged},
        {K::FTU1_STEP1_CONTINUE_BTN_IMP, OtherUtils::IsContinueBtnImpLogged},
        {K::FTU1_STEP2_LOADING_CONTINUE_BTN_CLICK, OtherUtils::IsContinueBtnClickLogged},
        {K::FTU1_STEP2_LOADING_BACKGROUND_CLICK, OtherUtils::IsBackgroundClickLogged},
        {K::FTU1_STEP2_CON_OR_BG_CLICK, OtherUtils::IsContinueOrBgClickLogged},
        {K::FTU1_STEP3_INTERSTITIAL_IMP, OtherUtils::IsInterstitialImpLogged},
        {K::FTU1_STEP3_INTERSTITIAL_CLICK, OtherUtils::IsInterstitialClickLogged},
        {K::FTU1_STEP4_BONUS_BTN_CLICK, OtherUtils::IsBonusBtnClickLogged},
        {K::FTU1_STEP4_PLAY_BTN_CLICK, OtherUtils::IsPlayBtnClickLogged},
        {K::FTU1_STEP4_SHOP_BTN_CLICK, OtherUtils::IsShopBtnClickLogged},
    };
    for (const auto& tested : checks) {
        // A fresh harness for each entry keeps the key set in the previous round from showing up
        // as present.
        GameHarness game;
        engine::Store& store = game.engine().store();
        EXPECT_FALSE(tested.check()) << tested.key << " absent";
        // Only the value 1 counts as logged, so 2 rules out a helper that merely asks whether the
        // key exists or is not zero.
        store.SetInt(tested.key, 2);
        EXPECT_FALSE(tested.check()) << tested.key << " = 2";
        store.SetInt(tested.key, 1);
        EXPECT_TRUE(tested.check()) << tested.key << " = 1";
        // Only its own key counts.
        for (const auto& other : checks) {
            // Entries are told apart by their address in the table, so the tested one is skipped.
            // Ten entries give ninety cross-checks, which catch two helpers reading the same key.
            if (&other != &tested) {
                EXPECT_FALSE(other.check()) << other.key << " after setting " << tested.key;
            }
        }
    }
}

TEST(OtherUtilsTest, SetButtonDisabledColorStateReplacesOnlyTheDisabledColour) {
    GameHarness game;
    engine::Button* built = nullptr;
    // The builder stores the address of the button it creates. The pointer stays null until the
    // scene is loaded, so it may be dereferenced only after LoadScene.
    game.engine().scenes().SetBuildScene(0, "Start", [&](engine::SceneObject& root) {
        built = &root.AddChild("Answer").AddComponent<engine::Button>();
    });
    game.engine().scenes().LoadScene(0);
    engine::Button& button = *built;
    // Distinct values are set first, so a helper that reset the colours, the interactable flag or
    // the tag would be noticed.
    button.colors.normalColor = engine::Color::Rgb(0x102030);
    button.colors.pressedColor = engine::Color::Rgb(0x405060);
    button.SetInteractable(false);
    button.tag = "answer";
    // A copy, not a reference, since the comparison needs the colours as they were before the
    // call.
    const engine::ColorBlock before = button.colors;

    // An alpha other than 1 shows that transparency is carried over along with the colour.
    const engine::Color correct = engine::Color::Rgb(0x22aa22, 0.75f);
    OtherUtils::SetButtonDisabledColorState(button, correct);

    EXPECT_EQ(button.colors.disabledColor, correct);
    EXPECT_EQ(button.colors.normalColor, before.normalColor);
    EXPECT_EQ(button.colors.highlightedColor, before.highlightedColor);
    EXPECT_EQ(button.colors.pressedColor, before.pressedColor);
    EXPECT_EQ(button.colors.selectedColor, before.selectedColor);
    EXPECT_FALSE(button.interactable());
    EXPECT_EQ(button.tag, "answer");
}

}  // namespace
