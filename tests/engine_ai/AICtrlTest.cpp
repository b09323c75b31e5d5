#include <gtest/gtest.h>

#include <string>

#include "AIRig.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "fighter/FighterActionState.h"
#include "rt/ClassSpace.h"

using ai::Duel;
using State = qarn::FighterActionState;

namespace {

struct GateOpen {
    GateOpen() { qarn::GameCtrl::I()->actionEnable = true; }
    ~GateOpen() { qarn::GameCtrl::I()->actionEnable = false; }
};

// Two computer players fight for `frames` fight frames from `seed`: where they stand,
// what they do and what they want, frame by frame.
std::string fight(uint64_t seed, int frames = 400) {
    GateOpen gate;
    auto p1 = ai::makeFighter(200, 1);
    auto p2 = ai::makeFighter(500, -1);
    ai::opposes(p1, p2);
    ai::opposes(p2, p1);
    auto ai1 = ai::installAI(p1, 6);
    auto ai2 = ai::installAI(p2, 3);
    rt::seedRandom(seed);
    std::string out;
    for (int i = 0; i < frames; ++i) {
        p1->render();
        p2->render();
        p1->renderAnimate();
        p2->renderAnimate();
        for (const auto& f : {p1, p2})
            out += std::to_string(static_cast<int>(f->x())) + "," + std::to_string(static_cast<int>(f->y())) + "," +
                   std::to_string(f->actionState) + ";";
        out += ai::decisions(*ai1->logic()) + ai::decisions(*ai2->logic()) + "\n";
    }
    p1->destory();
    p2->destory();
    return out;
}

}  // namespace

TEST(AICtrl, MadeByNameItThinksOnAnimationTicksOnlyAndLetsGoWithTheMachine) {
    Duel d(6, {}, 400);
    auto made = rt::getDefinitionByName("net.korrin.game.qarn.fighter.ctrler::FighterAICtrl")
                    ->newInstanceAs<qarn::FighterAICtrl>();
    ASSERT_TRUE(made);
    made->AILevel = 4;
    made->fighter = d.me;
    EXPECT_FALSE(made->dash());  // nothing to answer from before initialisation
    d.me->setActionCtrl(made);
    ASSERT_TRUE(made->logic());
    made->AILevel = 1;  // read once, at initialisation
    EXPECT_EQ(made->logic()->AILevel, 4);

    // The move window is open: the first animation tick decides to walk to the target.
    d.me->render();
    EXPECT_FALSE(made->moveRIGHT());
    d.me->renderAnimate();
    EXPECT_TRUE(made->moveRIGHT());
    EXPECT_EQ(made->moveRIGHT(), made->logic()->moveRight);
    EXPECT_EQ(made->dashJump(), made->logic()->downJump);
    EXPECT_EQ(made->specailSkill(), made->logic()->specialSkill);
    EXPECT_EQ(made->ghostJumpDown(), made->logic()->ghostJumpDowm);
    // Logic ticks in between leave the answers as they are (two logic frames per tick at 60).
    const auto answers = ai::decisions(*made->logic());
    for (int i = 0; i < 5; ++i) {
        d.me->render();
        ASSERT_EQ(ai::decisions(*made->logic()), answers);
    }

    // Never a quick jump or a transformation.
    for (int i = 0; i < 200; ++i) {
        made->renderAnimate();
        ASSERT_FALSE(made->jumpQuick() || made->waiKai() || made->waiKaiW() || made->waiKaiS());
    }

    EXPECT_FALSE(made->enabled());
    {
        GateOpen gate;
        EXPECT_TRUE(made->enabled());
    }

    d.me->destory();
    EXPECT_FALSE(made->logic());
    EXPECT_TRUE(made->fighter.expired());
    made->renderAnimate();
    EXPECT_FALSE(made->moveRIGHT());
}

TEST(AICtrl, TheActionMachineActsOnItsDecisions) {
    GateOpen gate;
    // Closer than a dash, farther than the walk stops.
    Duel d(6, {}, 250);
    const double start = d.me->x();
    for (int i = 0; i < 10; ++i) {
        d.me->render();
        d.me->renderAnimate();
    }
    EXPECT_GT(d.me->x(), start);
}

TEST(AICtrl, AFightFromOneSeedPlaysTheSameEveryTime) {
    const auto first = fight(11);
    EXPECT_EQ(fight(11), first);
    EXPECT_NE(fight(12), first);
    // The fighters did more than stand: they moved and attacked.
    EXPECT_NE(first.find("," + std::to_string(State::ATTACK_ING) + ";"), std::string::npos);
}
