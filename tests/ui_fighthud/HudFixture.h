#pragma once
// The bench of the fight HUD's tests: the UI movies on a headless stage, two fighters
// without movies on the fight controller's two sides (1000 HP each, a 60 s round), the
// fight controller running on a bare fight screen, and the real HUD made by that screen's
// real holder, on the stage, paced by the holder: `frames` runs the holder's render and
// one stage frame at a time.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/GameConfig.h"
#include "ctrl/EffectCtrl.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameMode.h"
#include "data/TeamVO.h"
#include "engine_rules/RulesFixture.h"
#include "rt/TextField.h"
#include "state/GameState.h"
#include "ui/GameUI.h"
#include "ui/fight/FightUI.h"
#include "ui_dialogs/DialogsTestSupport.h"

namespace hud_test {

// The text of the first text field under d, depth first.
inline std::string textOf(const rt::DisplayObjectPtr& d) {
    if (auto txt = std::dynamic_pointer_cast<rt::TextField>(d)) return txt->text();
    if (auto c = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(d))
        for (const auto& child : c->children())
            if (auto t = textOf(child); !t.empty()) return t;
    return {};
}

class HudTest : public ::testing::Test {
protected:
    void SetUp() override {
        loadAssets();
        qarn::GameConfig::setGameFps(60);
        qarn::GameUI::BITMAP_UI = bitmapUI();
        qarn::FightUI::QI_BAR_MODE = qarn::FightUI::QI_BAR_AUTO;
        qarn::GameMode::currentMode = mode();
        run->round = 1;
        run->gameTimeMax = timeLimit();
        run->gameTime = timeLimit();
        run->isTimerOver = false;
        for (const auto& f : {f1, f2}) {
            f->hp = f->hpMax = 1000;
            f->qi = 0;
            f->fzqi = 100;
        }
        f1->team(team1);
        f2->team(team2);
        run->p1FighterGroup->currentFighter = f1;
        run->p2FighterGroup->currentFighter = f2;
        holder = rt::make<qarn::GameUI>();
        screen->gameUI = holder;
        qarn::GameCtrl::I()->initlize(screen);
        holder->initFight(run->p1FighterGroup, run->p2FighterGroup);
        hud = std::dynamic_pointer_cast<qarn::FightUI>(holder->getUI());
        ASSERT_TRUE(hud);
        app().stage()->addChild(hud->ui);
        // The bars show the fighters' HP at once on their first render; the tests then ease
        // them from there.
        for (int side : {1, 2}) hud->fightBar().hpBar(side).render();
    }
    void TearDown() override {
        if (hud && hud->ui) app().stage()->removeChild(hud->ui);
        holder->destory();
        qarn::GameCtrl::I()->resume(true);
        qarn::GameCtrl::I()->destory();
        run->gameTimeMax = 0;
        run->isTimerOver = false;
        qarn::EffectCtrl::I()->freezeEnabled = true;
        qarn::EffectCtrl::I()->slowDownResume();
        qarn::GameMode::currentMode = 0;
        qarn::GameUI::BITMAP_UI = true;
        app().step();
    }
    virtual int timeLimit() const { return 60; }
    virtual int mode() const { return qarn::GameMode::SINGLE_VS_CPU; }
    virtual bool bitmapUI() const { return true; }

    // n frames of the fight screen: the holder's HUD pass, then a stage frame.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            holder->render();
            app().step();
        }
    }

    // Frames until the condition holds, counting the frame it came in; -1 when it does
    // not within the limit.
    int until(const std::function<bool()>& done, int limit = 2000) {
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (done()) return i;
        }
        return -1;
    }

    const qarn::GameRunDataVOPtr& run = qarn::GameCtrl::I()->gameRunData;
    qarn::TeamVOPtr team1 = rt::make<qarn::TeamVO>(1, "P1");
    qarn::TeamVOPtr team2 = rt::make<qarn::TeamVO>(2, "P2");
    qarn::FighterMainPtr f1 = rules_test::makeFighter();
    qarn::FighterMainPtr f2 = rules_test::makeFighter();
    qarn::GameStatePtr screen = rt::make<qarn::GameState>();
    qarn::GameUIPtr holder;
    qarn::FightUIPtr hud;
};

}  // namespace hud_test
