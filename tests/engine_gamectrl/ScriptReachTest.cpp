// The handles movie scripts reach the fight through: a member used through one that holds
// nothing (outside a fight, after a fighter was destroyed, without a target or an owner)
// raises a script error, so only the calling script ends.
#include <gtest/gtest.h>

#include <functional>

#include "ctrl/EffectCtrl.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "engine_fighter/FighterMovie.h"
#include "fighter/Assister.h"
#include "fighter/ctrler/AssisiterCtrler.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "map/MapMain.h"
#include "rt/ScriptError.h"
#include "state/GameState.h"
#include "ui/GameUI.h"
#include "state/GameCamera.h"

namespace {

using namespace qarn;

// A bare clip to build an assist on. Its one method keeps the controller it is given as a field of
// the clip.
struct AssistRoot : rt::MovieClip {
    RT_CLASS("test.gamectrl::AssistRoot")
    AssistRoot() : MovieClip(3) {
        method("setAssistCtrler", [this](const rt::Value& c) { set("$assist_ctrler", c); });
    }
};

// Three kinds of empty handle are prepared: a fighter alone without fight or target, a fighter
// already destroyed, and a game screen and assist that were created but never put into a fight.
TEST(ScriptReach, MembersUsedOnNoneRaiseAScriptError) {
    fmovie::Bound lone;
    lone.init();
    fmovie::Bound gone;
    gone.init();
    gone.fighter->destory(true);
    auto screen = rt::make<GameState>();
    auto assist = rt::make<Assister>(rt::make<AssistRoot>());
    auto assistCtrl = assist->getCtrler();
    // GameCtrl is shared by the whole program. A fight left running by another test would fill the
    // handles that several cases expect to be empty.
    ASSERT_FALSE(GameCtrl::I()->gameState) << "a fight is running";

    // Each use is wrapped in a function so that it runs, and throws, inside EXPECT_THROW rather
    // than while the table is built. The captures are references, so the objects above must
    // outlive the table.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"the fight screen outside a fight", [] { (void)GameCtrl::I()->gameState->camera; }},
        {"an unbuilt screen's camera", [&] { screen->camera->setZoom(2); }},
        {"an unbuilt screen's stage", [&] { (void)screen->getMap()->playerBottom; }},
        {"an unbuilt screen's HUD", [&] { screen->gameUI->destory(); }},
        {"a destroyed fighter's controller", [&] { (void)gone.fighter->getCtrler()->getMcCtrl(); }},
        {"a destroyed fighter's clip", [&] { (void)gone.fighter->getMC()->currentFrameName(); }},
        {"a destroyed fighter's buffs", [&] { (void)*gone.fighter->getBuffCtrl(); }},
        {"a fighter without a target", [&] { (void)lone.fighter->getCtrler()->getTargetSP()->x(); }},
        {"an attack sprite outside a fight", [&] { (void)*lone.fighter->getCtrler()->getMcCtrl()->getAttacker("a"); }},
        {"an assist without an owner", [&] { (void)assistCtrl->getOwner()->x(); }},
        {"an assist without a target", [&] { (void)assistCtrl->getTarget()->x(); }},
        {"the effects' manager outside a fight", [] { (void)EffectCtrl::I()->effectManager()->shinePoolSize(); }},
        {"the super screen's backdrop outside a fight", [] { (void)EffectCtrl::I()->blackBack()->visible; }},
    };
    // The name is printed on failure, since the expression itself is the same for each row.
    for (const auto& [name, use] : cases) EXPECT_THROW(use(), rt::ScriptError) << name;

    // Held, the same handles work as before.
    EXPECT_EQ(lone.fighter->getCtrler()->getMcCtrl().get(), lone.fighter->getCtrler()->getMcCtrl().get());
    // The assist has neither owner nor target here, yet its handle to itself is filled and must
    // give back the same object.
    EXPECT_EQ(assistCtrl->getSelf().get(), assist.get());
    assist->destory(true);
    lone.fighter->destory(true);
}

}  // namespace
