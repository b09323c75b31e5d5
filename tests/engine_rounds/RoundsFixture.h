#pragma once
// A fight set up on the real fight controller for the round flow's tests: the rules'
// small stage, the fight screen with a recording HUD, both teams, and fighters on the
// fighter test movie (two for each side, the second waiting in its team slot). Screen
// transitions call back at once; tests drive the controller's round steps frame by frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ctrl/StateCtrl.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "ctrl/game_ctrls/GameEndCtrl.h"
#include "ctrl/game_ctrls/GameStartCtrl.h"
#include "data/GameMode.h"
#include "engine_fighter/FighterMovie.h"
#include "engine_fightscreen/support/FightScreenFixtures.h"
#include "engine_rules/RulesFixture.h"
#include "events/GameEvent.h"
#include "fighter/FighterActionState.h"
#include "state/GameState.h"
#include "support/HeadlessApp.h"
#include "support/StartedGame.h"

namespace rounds_test {

inline std::shared_ptr<qarn::FighterVO> record(const std::string& id, int comicType) {
    auto vo = rt::make<qarn::FighterVO>();
    vo->id = id;
    vo->comicType = comicType;
    vo->startFrame = 1;
    return vo;
}

class RoundsTest : public rules_test::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // The fight's end moves on through the started game's screen operations.
        testsupport::startedGame(testsupport::headlessApp());
        qarn::StateCtrl::I()->transEnabled = false;
        qarn::GameMode::currentMode = mode();
        ctrl->teamMap()->clear();
        for (const auto& t : qarn::GameMode::getTeams()) ctrl->teamMap()->add(rt::make<qarn::TeamVO>(t.id, t.name));
        run->reset();
        run->p1FighterGroup->fighter1 = a1.fighter;
        run->p1FighterGroup->fighter2 = a2.fighter;
        run->p1FighterGroup->currentFighter = a1.fighter;
        run->p2FighterGroup->fighter1 = b1.fighter;
        run->p2FighterGroup->fighter2 = b2.fighter;
        run->p2FighterGroup->currentFighter = b1.fighter;

        screen = rt::make<qarn::GameState>();
        screen->build();
        ui = rt::make<qarn::testing_support::TestGameUI>();
        screen->gameUI = ui;
        ctrl->gameState = screen;
        ctrl->addFighter(1, a1.fighter);
        ctrl->addFighter(2, b1.fighter);
        screen->initFight(run->p1FighterGroup, run->p2FighterGroup, stage);
        ctrl->initFighterEvents();
        for (const char* type : {qarn::GameEvent::ROUND_END, qarn::GameEvent::ROUND_START, qarn::GameEvent::FIGHT_BEGIN,
                                 qarn::GameEvent::GAME_END})
            qarn::GameEvent::addEventListener(type, busListener);
    }
    void TearDown() override {
        // A screen the fight's end switched to (continue, stage won) is left first.
        testsupport::startedGame(testsupport::headlessApp())->stageCtrl()->clean();
        for (const char* type : {qarn::GameEvent::ROUND_END, qarn::GameEvent::ROUND_START, qarn::GameEvent::FIGHT_BEGIN,
                                 qarn::GameEvent::GAME_END})
            qarn::GameEvent::removeEventListener(type, busListener);
        ctrl->destoryRoundCtrls();
        for (const auto& group : {run->p1FighterGroup, run->p2FighterGroup}) group->destoryFighters();
        // Fighters taken out of their slots by a rotation.
        for (const auto* b : {&a1, &a2, &b1, &b2})
            if (!b->fighter->isDestoryed()) b->fighter->destory(true);
        run->continueLoser = nullptr;
        run->clear();
        screen->destory();
        ctrl->gameState = nullptr;
        ctrl->actionEnable = false;
        ctrl->autoEndRoundAble = true;
        ctrl->fightFinished = false;
        qarn::StateCtrl::I()->transEnabled = true;
        RulesTest::TearDown();
    }
    virtual int mode() const { return qarn::GameMode::SINGLE_VS_CPU; }

    std::shared_ptr<qarn::testing_support::FakeHud> hud() const { return ui->hud; }
    const qarn::FighterMainPtr& p1() const { return run->p1FighterGroup->currentFighter; }
    const qarn::FighterMainPtr& p2() const { return run->p2FighterGroup->currentFighter; }

    // Steps the running intro until it is over, ending intro clips and the HUD's start
    // clip as they come; the frames it took.
    int finishIntro(int limit = 2000) {
        for (int frame = 1; frame <= limit; ++frame) {
            for (const auto& f : {p1(), p2()})
                if (f && f->actionState == qarn::FighterActionState::KAI_CHANG) f->actionState = 0;
            if (auto back = std::exchange(hud()->startBack, nullptr)) back();
            if (ctrl->renderStartCtrl()) return frame;
        }
        ADD_FAILURE() << "the intro did not end";
        return -1;
    }
    // Steps the running round end until it is over, the HUD's end display calling back at
    // once.
    void finishRoundEnd(int limit = 2000) {
        for (int frame = 0; frame < limit && ctrl->endCtrl(); ++frame) {
            if (auto back = std::exchange(hud()->endBack, nullptr)) back();
            ctrl->renderEndCtrl();
        }
        EXPECT_FALSE(ctrl->endCtrl()) << "the round end did not finish";
    }
    // Events of the bus seen so far, in order.
    std::vector<std::string> bus;
    rt::Listener busListener = [this](rt::Event& e) { bus.push_back(e.type()); };

    qarn::GameCtrl* ctrl = qarn::GameCtrl::I();
    const qarn::GameRunDataVOPtr& run = ctrl->gameRunData;
    fmovie::Bound a1{record("a1", 1)}, a2{record("a2", 1)}, b1{record("b1", 1)}, b2{record("b2", 2)};
    qarn::GameStatePtr screen;
    std::shared_ptr<qarn::testing_support::TestGameUI> ui;
    testsupport::TraceCapture trace;
};

}  // namespace rounds_test
