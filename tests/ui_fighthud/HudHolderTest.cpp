/*
 * Checks how the holder picks its HUD when a fight starts: a HUD of another kind is destroyed and
 * replaced by a fight HUD, while a fight HUD already in place is kept for the next round.
 */
#include <gtest/gtest.h>

#include "data/ConfigVO.h"
#include "data/GameData.h"
#include "rt/Sprite.h"
#include "ui_fighthud/HudFixture.h"

namespace {

// A HUD that is not the fight HUD: it only remembers being destroyed.
struct OtherHud : qarn::IGameUI {
    void setVolume(double) override {}
    void destory() override { destroyed = true; }
    rt::Ref<rt::DisplayObject> getUI() override { return display; }
    void render() override {}
    void renderAnimate() override {}
    void fadIn(bool) override {}
    void fadOut(bool) override {}
    void showHits(int, int) override {}
    void hideHits(int) override {}
    void showStart(std::function<void()>, rt::ObjectPtr) override {}
    void showEnd(std::function<void()>, rt::ObjectPtr) override {}
    void clearStartAndEnd() override {}
    void pause() override {}
    void resume() override {}
    // A real display object, so that the holder has something of this HUD's to hand out.
    rt::SpritePtr display = rt::make<rt::Sprite>();
    bool destroyed = false;
};

using HudHolderTest = hud_test::HudTest;

}  // namespace

TEST_F(HudHolderTest, AHudOfAnotherKindGivesWayToAFightHudAtTheCurrentVolume) {
    auto other = rt::make<OtherHud>();
    holder->setUI(other);
    ASSERT_EQ(holder->getUIDisplay(), other->display);

    // A reference into the shared config, so the old value is put back straight after the HUD is
    // made, before an assertion can end the test early.
    auto& volume = qarn::GameData::I()->config->soundVolume;
    const double kept = volume;
    volume = 0.3;
    holder->initFight(run->p1FighterGroup, run->p2FighterGroup);
    volume = kept;

    EXPECT_TRUE(other->destroyed);
    auto fresh = std::dynamic_pointer_cast<qarn::FightUI>(holder->getUI());
    ASSERT_TRUE(fresh) << "the holder makes a fight HUD in its place";
    EXPECT_NE(fresh, hud);
    EXPECT_DOUBLE_EQ(fresh->ui->soundTransform.volume, 0.3);
    EXPECT_EQ(holder->getUIDisplay(), fresh->ui);
    // It was handed both sides: its HP bar follows player 1's fighter.
    f1->hp = 500;
    // Only the holder's render is needed: it alone eases the bar towards 500 / 1000.
    for (int i = 0; i < 30; ++i) holder->render();
    EXPECT_NEAR(fresh->fightBar().hpBar(1).ui()->getChildByName("bar")->scaleX, 0.5, 0.02);

    // The next round keeps it.
    holder->initFight(run->p1FighterGroup, run->p2FighterGroup);
    // The same object must come back, not merely another fight HUD.
    EXPECT_EQ(holder->getUI(), fresh);
    fresh->destory();
}
