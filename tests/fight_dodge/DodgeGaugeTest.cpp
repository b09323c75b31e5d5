// The dodge fighter's bone gauge in a whole fight with the phone's HUD (the gauges under
// the HP strip): jumping as high as it can, player 1 never takes the gauge into the HUD's
// top band; and the continue screen, which shows the beaten fighter large, shows no gauge.
#include <gtest/gtest.h>

#include <string>

#include <pugixml.hpp>

#include "core/MainGame.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/FighterModel.h"
#include "data/GameMode.h"
#include "rt/File.h"
#include "state/GameOverState.h"
#include "support/ScreenWalk.h"
#include "support/WholeFight.h"
#include "ui/GameUI.h"
#include "ui/fight/FightUI.h"

namespace {

TEST(DodgeGauge, StaysUnderTheHudWhenTheFighterJumpsAndShowsNotOnTheContinueScreen) {
    const int barMode = qarn::FightUI::QI_BAR_MODE;
    qarn::FightUI::QI_BAR_MODE = qarn::FightUI::QI_BAR_TOP;
    {
        testsupport::WholeFight fight;
        auto text = rt::File::readText("assets/config/fighter.xml");
        pugi::xml_document doc;
        ASSERT_TRUE(text && doc.load_string(text->c_str()));
        qarn::FighterModel::I()->initByXML(doc.document_element());
        ASSERT_TRUE(fight.load(qarn::GameMode::SINGLE_VS_PEOPLE, {"dodgeFighter"}, {"dodgeFighter"}, ""));
        ASSERT_EQ(fight.start(), "");
        // The fighters' opening attack, which would end the round at once, is called off.
        ASSERT_TRUE(fight.until(
            [&] {
                for (const auto& f : {fight.p1(), fight.p2()})
                    if (auto root = f ? f->mc() : nullptr; root && root->get("yidongzhong").toNumber() == 1)
                        root->set("yidongzhong", 0);
                return fight.ctrl()->actionEnable;
            },
            1200));
        auto hud = std::dynamic_pointer_cast<qarn::FightUI>(fight.screen->gameUI->getUI());
        ASSERT_TRUE(hud);
        auto root = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(fight.p1()->mc());
        ASSERT_TRUE(root);
        auto gauge = root->getChildByName("boneGauge");
        ASSERT_TRUE(gauge);
        const auto* stage = fight.app.stage().get();
        double highest = 1e9;
        // Close to player 2, where the camera comes nearest.
        fight.keyDown("right");
        fight.until([&] { return fight.p2()->x() - fight.p1()->x() < 120; }, 300);
        fight.keyUp("right");
        for (int jump = 0; jump < 4; ++jump) {
            fight.keyDown("up");
            fight.keyDown("jump");
            for (int f = 0; f < 45; ++f) {
                fight.frames(1);
                if (f == 8) fight.keyUp("jump");
                if (f == 10) fight.keyDown("jump");  // the air jump
                const double band = hud->bandBottom();
                const rt::Rectangle b = gauge->getBounds(stage);
                ASSERT_TRUE(gauge->visible);
                EXPECT_GE(b.y, band - 0.5) << "the gauge over the HUD at " << b.toString();
                // The gauge's top had it stayed over the head (150 above the root's origin).
                const double overHead = root->localToGlobal({0, -150}).y -
                                        (gauge->localToGlobal({0, 0}).y - b.y);
                highest = std::min(highest, overHead);
                if (jump == 0 && f == 14) testsupport::screenShot(fight.app, "fight_dodge", "gauge_jumping");
            }
            fight.keyUp("jump");
            fight.keyUp("up");
            fight.frames(20);
        }
        EXPECT_LT(highest, hud->bandBottom()) << "the jumps took the place over the head into the band";

        // The continue screen with player 1 beaten.
        fight.ctrl()->gameRunData->continueLoser = fight.p1();
        qarn::MainGame::I()->goContinue();
        auto screen = testsupport::waitForScreen<qarn::GameOverState>(fight.app, 120);
        ASSERT_TRUE(screen);
        fight.frames(60);
        ASSERT_TRUE(root->stage()) << "the continue screen shows the fighter";
        testsupport::screenShot(fight.app, "fight_dodge", "gauge_continue");
        EXPECT_FALSE(gauge->visible) << "no gauge outside the fight";
    }
    qarn::FightUI::QI_BAR_MODE = barMode;
}

}  // namespace
