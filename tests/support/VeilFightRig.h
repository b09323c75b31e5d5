#pragma once
// A fight for the fighters that turn intangible on the skill key (kit::Veil): the
// opponent set before the fighter, the root's flags, the attack clips in the fight, the
// skill key pressed with a given energy, and the attack "打" of the fixture fighter
// test_veil (its hit box out from its second frame).
//
//   class BoneTest : public testsupport::VeilFightRig {};
//   opponentAt(100); ASSERT_TRUE(start()); opponentAttacks(); EXPECT_TRUE(flag("VeilPro"));
#include <string>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/TeamVO.h"
#include "fighter/FighterAttacker.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "support/MovieRig.h"

namespace testsupport {

class VeilFightRig : public MovieRig {
protected:
    bool flag(const char* name) const { return root()->get(name).toBool(); }
    // The attack clip of that name is in the fight now.
    bool live(const std::string& name) const { return qarn::GameCtrl::I()->getAttacker(name, me()->team()->id) != nullptr; }
    // The skill key with that energy, its refill held back (as after any use); with
    // `alone` the special on the same key (zhao1) closed first, so that the press only
    // turns the fighter intangible. True when it did.
    bool start(double energy = 100, bool alone = false) {
        me()->energy = energy;
        me()->useEnergy(0);
        if (alone) machine().getAction()->zhao1.reset();
        press({"skill"}, 1);
        return flag("Veil");
    }
    // The dodge window's clip, while it is in the fight.
    rt::MovieClipPtr windowClip() const {
        auto a = qarn::GameCtrl::I()->getAttacker("CheckVeilMC", me()->team()->id);
        return a ? std::dynamic_pointer_cast<rt::MovieClip>(a->mc()) : nullptr;
    }
    // The whole life of one intangibility, started alone on the skill key: nothing below 20
    // energy, a free start at 20 that lets a hit pass, `drain` a stage frame once the window
    // has gone, the end below 20 into a cool-down (up to `coolFrames` stage frames) during
    // which the key does nothing, and solid and ready again after it.
    void drainsIntoACoolDown(double drain, int coolFrames) {
        EXPECT_FALSE(start(19, true));
        EXPECT_FALSE(live("VeilBeHit"));
        frames(2);
        ASSERT_TRUE(start(20, true));
        EXPECT_GE(me()->energy, 20) << "the start costs nothing";
        EXPECT_FALSE(me()->isAllowBeHit);
        EXPECT_TRUE(me()->isCross);
        const double hp = me()->hp;
        EXPECT_FALSE(hitOnce("k1", 40));
        EXPECT_EQ(me()->hp, hp);
        me()->energy = 60;
        ASSERT_TRUE(waitFor([this] { return !live("CheckVeilMC"); }, 40));
        me()->useEnergy(0);
        const double before = me()->energy;
        frames(1);
        EXPECT_DOUBLE_EQ(before - me()->energy, drain);
        ASSERT_TRUE(waitFor([this] { return !flag("Veil"); }, 60));
        EXPECT_LT(me()->energy, 20);
        frames(1);
        EXPECT_TRUE(flag("VeilCD"));
        EXPECT_TRUE(live("VeilCDMC"));
        frames(10);
        EXPECT_FALSE(start(100, true)) << "cooling down";
        ASSERT_TRUE(waitFor([this] { return !flag("VeilCD"); }, coolFrames));
        frames(2);
        EXPECT_TRUE(me()->isAllowBeHit) << "solid again";
        EXPECT_TRUE(start(100, true)) << "ready again";
    }
    // The opponent's attack "打".
    void opponentAttacks() {
        opponent()->getCtrler()->getMcCtrl()->gotoAndPlay(rt::Value("打"));
        frames(1);
    }
};

}  // namespace testsupport
