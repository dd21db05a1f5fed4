#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "economy/PodesavanjePoljaNaTocku.h"
#include "economy/WheelOfFortuneScreenController.h"
#include "economy_wheel/WheelGame.h"
#include "platform/engine/SceneObject.h"

namespace {

struct FieldCase {
    float degrees;
    int field;
};

// The rotation's whole degrees over 45-degree sectors, on both sides of every boundary, and angles
// outside one turn.
TEST(WheelField, FollowsTheRotationInSectorsOf45Degrees) {
    const FieldCase cases[] = {
        {0, 0},   {44.9f, 0},  {45.0f, 1}, {89.9f, 1},  {90, 2},     {134.9f, 2}, {135, 3}, {179.9f, 3},
        {180, 4}, {224.9f, 4}, {225, 5},   {269.9f, 5}, {270, 6},    {314.9f, 6}, {315, 7}, {359.9f, 7},
        {360, 0}, {405, 1},    {-0.5f, 7}, {-45, 7},    {-45.5f, 6}, {1125, 1},
    };
    for (const FieldCase& c : cases)
        EXPECT_EQ(WheelOfFortuneScreenController::FieldForRotation(c.degrees), c.field)
            << c.degrees << " degrees";
}

// Whatever rotation the wheel rests at, the field that pays is the one the pointer on top shows.
TEST(WheelField, TheFieldThatPaysStandsUnderThePointer) {
    WheelGame g;
    auto& wheel = WheelGame::Wheel();
    ASSERT_EQ(wheel.polja.size(), 8u);
    ASSERT_GE(wheel.RewardsList.size(), wheel.polja.size());
    for (float rotation = 0.5f; rotation < 360; rotation += 7.5f) {
        const int field = WheelOfFortuneScreenController::FieldForRotation(rotation);
        // Where the field's middle stands on screen, in degrees clockwise from the top.
        float onScreen = std::fmod(wheel.polja[field]->object().rect().rotation + rotation + 720, 360.f);
        if (onScreen > 180) onScreen -= 360;
        EXPECT_LE(std::abs(onScreen), 22.5f) << "rotation " << rotation << " pays field " << field;
    }
}

TEST(WheelField, ShowsItsReward) {
    WheelGame g;
    PodesavanjePoljaNaTocku& field = *WheelGame::Wheel().polja[3];
    field.SetUpRewardForFiled(4);
    EXPECT_EQ(field.NumOfBonusHearts(), 4);
    EXPECT_EQ(field.bonusHeartsLabel->text, "x4");
    field.SetUpRewardForFiled(0);
    EXPECT_EQ(field.bonusHeartsLabel->text, "x0");
}

}  // namespace
