/*
 * Checks what the computer player decides by running its thinks directly, without stepping the
 * fighters. A case builds a fresh duel, sets states, gauge, position and open input slots by hand,
 * thinks, then reads the decision flags. Decisions that are certain are asserted after each think
 * of a loop, while those left to chance are counted over thousands of thinks and compared with the
 * expected share. The duel reseeds the random numbers as it is built, so a case gives the same
 * result on each run, and its setup has to come after that construction.
 */
#include <gtest/gtest.h>

#include <string>

#include "AIRig.h"
#include "core/GameConfig.h"
#include "fighter/Assister.h"
#include "fighter/Bullet.h"
#include "fighter/FighterAttacker.h"
#include "fighter/FighterActionState.h"
#include "fighter/ctrler/ai/FighterAILogicBase.h"
#include "interfaces/BaseGameSprite.h"
#include "interfaces/IAttackingSprite.h"

using ai::Duel;
using Input = qarn::FighterAction::Input;
using State = qarn::FighterActionState;

namespace {

// Shares over 4000 thinks from a fixed seed lie within this of their chance.
constexpr double kTolerance = 0.02;

// The decisions of 300 thinks against an attacking target, from one seed.
std::string trace(int level) {
    // Building the duel reseeds the generator, so two traces start from the same numbers and can
    // differ only through the level.
    Duel d(level);
    d.target->actionState = State::ATTACK_ING;
    // 300 qi covers the dearest super, so the gauge doesn't hide decisions in which two levels
    // might differ.
    d.me->qi = 300;
    std::string out;
    for (int i = 0; i < 300; ++i) {
        d.think();
        // Adds 26 characters per think, 7800 in all, so a difference in a single flag of a single
        // think makes two traces unequal.
        out += ai::decisions(d.logic());
    }
    return out;
}

// A sprite among the targets that attacks on its own, in place of a bullet, an attack
// sub-sprite or an assist.
struct Threat : qarn::BaseGameSprite, qarn::IAttackingSprite {
    RT_CLASS("test.ai::Threat")
    Threat(Kind k, bool on) : kind(k), attacking(on) {}
    Kind attackingKind() const override { return kind; }
    bool attackingNow() const override { return attacking; }
    Kind kind;
    bool attacking;
};

// An assist root with the hook the assist needs, and nothing else.
struct AssistRoot : rt::MovieClip {
    RT_CLASS("test.ai::AssistRoot")
    AssistRoot() : MovieClip(3) {
        method("setAssistCtrler", [this](const rt::Value& c) { set("$assist_ctrler", c); });
    }
};

}  // namespace

TEST(AILevels, LevelsPickTheirColumnOfEveryRateRow) {
    struct Case {
        int level, column;
    };
    // From 1 to 6 the column is the level minus one, so 4 reads column 3. Zero shares the first
    // column with 1, while negative levels go to the last one along with those above 6.
    for (auto c : {Case{-3, 5}, Case{-1, 5}, Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{4, 3}, Case{5, 4},
                   Case{6, 5}, Case{7, 5}, Case{99, 5}})
        EXPECT_EQ(qarn::FighterAILogicBase::levelColumn(c.level), c.column) << "level " << c.level;

    // Equal traces need more than the same column: both levels must also draw their random numbers
    // in the same order and number, since one extra draw would shift those after it.
    EXPECT_EQ(trace(0), trace(1));
    EXPECT_EQ(trace(7), trace(6));
    EXPECT_EQ(trace(-2), trace(6));
    EXPECT_NE(trace(1), trace(2));
    EXPECT_NE(trace(5), trace(6));
}

TEST(AIThink, WithoutATargetChangesNothingAndDrawsNoNumber) {
    // The fighter is set up without a duel because a duel gives it a target from the start.
    auto lone = ai::makeFighter(100, 1);
    auto ctrl = ai::installAI(lone, 6);
    rt::seedRandom(3);
    // The first number after seed 3 serves as a probe. The seed is then set again, and if the
    // think drew even one number, the next draw would be the second of the sequence instead of
    // this one.
    const double first = rt::random();
    rt::seedRandom(3);
    ctrl->renderAnimate();
    EXPECT_EQ(ai::decisions(*ctrl->logic()), std::string(26, '0'));
    EXPECT_EQ(rt::random(), first);

    // A target that goes away leaves every decision as the last think made it.
    {
        auto target = ai::makeFighter(400, -1);
        ai::opposes(lone, target);
        // Stops at the first think that decides a dash, so the flag is still set when the target
        // goes. The target stands 300 px away because a near one draws no dash.
        for (int i = 0; i < 50 && !ctrl->logic()->dash; ++i) ctrl->renderAnimate();
        // With no flag set, a think that cleared everything would look the same as one that
        // changed nothing.
        ASSERT_TRUE(ctrl->logic()->dash);
        // The team is dropped from the fighter's list before the target is destroyed, so the next
        // think finds no targets rather than a destroyed one.
        lone->targetTeams.clear();
        target->destory();
    }
    const auto kept = ai::decisions(*ctrl->logic());
    rt::seedRandom(3);
    ctrl->renderAnimate();
    EXPECT_EQ(ai::decisions(*ctrl->logic()), kept);
    EXPECT_EQ(rt::random(), first);
    lone->destory();
}

TEST(AIThink, ATargetThatCannotBeHitDrawsNoAttackThrowOrSuper) {
    // The target stands 30 px away, where the range boxes overlap it and a guarding target would
    // draw throws.
    Duel d(6, {}, 130);
    d.target->isAlive = false;
    d.target->isAllowBeHit = false;
    d.target->actionState = State::DEAD;
    d.me->qi = 300;
    for (int i = 0; i < 500; ++i) {
        // With these slots open and 300 qi at hand, neither a closed slot nor the gauge can keep
        // the flags down, which leaves the target's state as the reason. The throws need no slot,
        // so they are checked without opening one.
        d.openOnly({Input::attack, Input::attackAIR, Input::skill1, Input::zhao1, Input::bisha, Input::bishaSUPER});
        d.think();
        const auto& l = d.logic();
        ASSERT_FALSE(l.attack || l.attackAIR || l.skill1 || l.zhao1 || l.bisha || l.bishaSUPER || l.catch1 || l.catch2)
            << "think " << i;
    }
}

TEST(AIRanges, TheAttackNeedsTheTargetInsideItsRangeBox) {
    struct Case {
        const char* name;
        ai::Options options;
        double targetX;
        double myY;
        bool attack, attackAIR;
    };
    // The fighter stands at x 100 facing right, so its range boxes cover x 100 to 200 and the 100
    // px above its feet. A target at 160 has its body from 140 to 180 and overlaps them; at 400
    // the body starts at 380, and at 40 it ends at 60. Raising the fighter to 350 moves the boxes
    // to y 250 to 350, which still meets the body at 300 to 400.
    const Case cases[] = {
        {"in front, in range", {}, 160, 400, true, false},
        // Both attacks are in range: the air attack is kept.
        {"in front, above the target", {}, 160, 350, false, true},
        {"too far", {}, 400, 400, false, false},
        {"behind", {}, 40, 400, false, false},
        {"range box missing", {.omittedRanges = {"kanmian", "tkanmian"}}, 160, 350, false, false},
        {"no AImain child", {.omittedRanges = {}, .withAIMain = false}, 160, 350, false, false},
    };
    for (const auto& c : cases) {
        Duel d(6, c.options, c.targetX);
        d.me->y(c.myY);
        for (int i = 0; i < 30; ++i) {
            // Just the ground attack's slot is open, yet one row expects the air attack: that
            // decision doesn't wait for a slot of its own.
            d.openOnly({Input::attack});
            d.think();
            ASSERT_EQ(d.logic().attack, c.attack) << c.name;
            ASSERT_EQ(d.logic().attackAIR, c.attackAIR) << c.name;
        }
    }
}

TEST(AIDash, ChancesFollowStaminaDistanceAndFacing) {
    struct Case {
        double energy, targetX;
        int myFacing, targetFacing, targetState, level;
        double chance;
    };
    // Rows are best read in pairs that differ in one value. At level 4 with 30 energy, an
    // attacking target raises the chance from 0.05 to 0.1; with 100 energy the same attack gives
    // 0.3. A target facing away leaves 0.01, and a super or a target 60 px away rules the dash
    // out.
    const Case cases[] = {
        {100, 400, 1, -1, State::NORNAL, 1, 0.05},
        {100, 400, 1, -1, State::NORNAL, 6, 0.9},
        {30, 400, 1, -1, State::NORNAL, 6, 0},
        {30, 400, 1, -1, State::NORNAL, 4, 0.05},
        {30, 400, 1, -1, State::ATTACK_ING, 4, 0.1},
        {100, 400, 1, 1, State::NORNAL, 4, 0.01},
        {100, 400, 1, -1, State::ATTACK_ING, 4, 0.3},
        {100, 400, 1, -1, State::BISHA_ING, 6, 0},
        {100, 160, 1, -1, State::NORNAL, 6, 0},
    };
    for (const auto& c : cases) {
        Duel d(c.level, {}, c.targetX);
        d.me->energy = c.energy;
        d.me->direct(c.myFacing);
        d.target->direct(c.targetFacing);
        d.target->actionState = c.targetState;
        d.openOnly({});
        // For a chance of one half, 4000 thinks spread by about 0.008, so the tolerance is some
        // two and a half times that. The fixed seed keeps a passing case passing.
        EXPECT_NEAR(d.share([&] { return d.logic().dash; }), c.chance, kTolerance)
            << "energy " << c.energy << ", target at " << c.targetX << ", level " << c.level;
    }
}

TEST(AIComboList, InACombo_TheHighestPriorityDecisionSurvives) {
    struct Case {
        const char* started;
        bool skillKnocksDown;
        bool attack, skill1;
    };
    // The basic attack follows itself at 200; a skill enters at 110, or 10 when it knocks
    // down; any other attack in a combo enters at 10, and of equal priorities the first wins.
    const Case cases[] = {
        {"attack", false, true, false},
        {"attack", true, true, false},
        {"skill1", false, false, true},
        {"skill1", true, true, false},
    };
    for (const auto& c : cases) {
        Duel d(6);
        // The knock-down is a property of the skill's hit, so it is set on the action defined
        // under skill1's hit id before the think reads it.
        d.me->getCtrler()->defineAction("kj1")->hurtType = c.skillKnocksDown ? 1 : 0;
        auto keys = std::make_shared<machine::Keys>();
        // The attack is really started through key input rather than by setting the state, because
        // the priorities depend on which attack is under way. The keys take the computer player's
        // place for one render.
        d.me->setActionCtrl(keys);
        keys->held = {c.started};
        d.me->render();
        ASSERT_TRUE(State::isAttacking(d.me->actionState)) << c.started;
        // The computer player takes control back after the attack has begun, and the think below
        // finds the fighter in the middle of it.
        d.me->setActionCtrl(d.ai);
        d.openOnly({Input::attack, Input::skill1});
        d.think();
        EXPECT_EQ(d.logic().attack, c.attack) << c.started << (c.skillKnocksDown ? ", knock-down skill" : "");
        EXPECT_EQ(d.logic().skill1, c.skill1) << c.started << (c.skillKnocksDown ? ", knock-down skill" : "");
    }
}

TEST(AIComboList, OutsideACombo_AnAttackInRangeBeatsTheThrowsButNotSkillsOrSupers) {
    {
        // Against a guard 30 px away both throws are drawn every think: the first throw
        // (150) drops the second (110), and an attack (300) drops both.
        Duel d(6, {}, 130);
        d.target->actionState = State::DEFENCE_ING;
        int attacks = 0;
        for (int i = 0; i < 2000; ++i) {
            d.openOnly({Input::attack});
            d.think();
            const auto& l = d.logic();
            ASSERT_FALSE(l.catch2);
            // Exactly one of the two holds after each think: the attack when it was drawn,
            // otherwise the first throw.
            ASSERT_NE(l.catch1, l.attack);
            if (l.attack) ++attacks;
        }
        // Without at least one attack the checks above would hold through the throw alone and show
        // nothing about the attack's priority.
        EXPECT_GT(attacks, 0);
    }
    {
        // Level 4 and 100 qi leave the super affordable. The three decisions are left to chance
        // here, so one think in which they all hold is enough to show that none of them drops the
        // others.
        Duel d(4);
        d.me->qi = 100;
        int together = 0;
        for (int i = 0; i < 2000; ++i) {
            d.openOnly({Input::attack, Input::skill1, Input::bisha});
            d.think();
            const auto& l = d.logic();
            if (l.attack && l.skill1 && l.bisha) ++together;
        }
        EXPECT_GT(together, 0);
    }
}

TEST(AIComboList, AJumpInAComboIsResolvedByTheNextThink) {
    // In a combo against a staggered target, the attack (10) is drawn every think and a
    // jump (10) four times in ten; the jump's entry, made first, wins the next think's tie.
    Duel d(6);
    // The state alone puts the fighter in a combo. No attack was started, so the basic attack gets
    // the common priority of 10 instead of the 200 it has when following itself.
    d.me->actionState = State::ATTACK_ING;
    d.target->actionState = State::HURT_ING;
    bool jumped = false;
    int jumps = 0;
    for (int i = 0; i < 1000; ++i) {
        d.openOnly({Input::attack});
        d.think();
        // A jump drawn in think 5 leaves that think's attack standing and suppresses the attack of
        // think 6, so the attack is compared with the jump of the think before.
        ASSERT_EQ(d.logic().attack, !jumped) << "think " << i;
        jumped = d.logic().jump;
        if (jumped) ++jumps;
    }
    // With 1000 thinks the spread is about 0.015, wider than in the longer runs, hence the larger
    // tolerance.
    EXPECT_NEAR(jumps / 1000.0, 0.4, 0.05);
}

TEST(AISkills, ChancesFollowTheHitTheComboAndTheTargetState) {
    struct Case {
        const char* name;
        Input slot;
        // A pointer to the flag lets one loop read a different decision for each row.
        bool qarn::FighterAILogic::*decision;
        const char* breakingHit;
        bool combo;
        int targetState, level;
        double chance;
    };
    using L = qarn::FighterAILogic;
    const Case cases[] = {
        {"skill1 against a guard", Input::skill1, &L::skill1, nullptr, false, State::DEFENCE_ING, 3, 0.1},
        {"guard-breaking skill1 against a guard", Input::skill1, &L::skill1, "kj1", false, State::DEFENCE_ING, 6, 0.2},
        {"zhao1 against a hurt action", Input::zhao1, &L::zhao1, nullptr, false, State::HURT_ACT_ING, 2, 0.1},
        {"zhao3 in a combo", Input::zhao3, &L::zhao3, nullptr, true, State::NORNAL, 6, 1},
        {"air skill against a skill", Input::skillAIR, &L::skillAIR, nullptr, true, State::SKILL_ING, 6, 0},
        {"skill2 with its slot closed", Input::attack, &L::skill2, nullptr, true, State::NORNAL, 6, 0},
    };
    for (const auto& c : cases) {
        Duel d(c.level);
        // The guard break is looked up by the hit id, so it is marked on the action of that id and
        // not on the input slot.
        if (c.breakingHit) d.me->getCtrler()->defineAction(c.breakingHit)->isBreakDef = true;
        // Setting the attacking state is enough for a combo here, since the skills' chances are
        // read without an attack being played.
        if (c.combo) d.me->actionState = State::ATTACK_ING;
        d.target->actionState = c.targetState;
        d.openOnly({c.slot});
        EXPECT_NEAR(d.share([&] { return d.logic().*c.decision; }), c.chance, kTolerance) << c.name;
    }
}

TEST(AISupers, ASuperIsAskedForOnlyWithItsGauge) {
    struct Case {
        const char* name;
        Input slot;
        bool qarn::FighterAILogic::*decision;
        const char* breakingHit;
        double qi;
        bool expected;
    };
    using L = qarn::FighterAILogic;
    // Against a guard a guard-breaking super is drawn every think at level 6, any other never.
    const Case cases[] = {
        {"super short of 100", Input::bisha, &L::bisha, "bs", 99, false},
        {"super with 100", Input::bisha, &L::bisha, "bs", 100, true},
        {"ultimate short of 300", Input::bishaSUPER, &L::bishaSUPER, "cbs", 299, false},
        {"ultimate with 300", Input::bishaSUPER, &L::bishaSUPER, "cbs", 300, true},
        {"air super with 100", Input::bishaAIR, &L::bishaAIR, "kbs", 100, true},
        {"super breaking through the ultimate's id", Input::bisha, &L::bisha, "cbs", 100, true},
        {"super that breaks no guard", Input::bisha, &L::bisha, nullptr, 300, false},
        {"super with its slot closed", Input::attack, &L::bisha, "bs", 300, false},
    };
    for (const auto& c : cases) {
        Duel d(6);
        if (c.breakingHit) d.me->getCtrler()->defineAction(c.breakingHit)->isBreakDef = true;
        d.target->actionState = State::DEFENCE_ING;
        d.me->qi = c.qi;
        for (int i = 0; i < 40; ++i) {
            d.openOnly({c.slot});
            d.think();
            // The outcome is certain for each row, so a single think that differs fails the case
            // and no share is needed.
            ASSERT_EQ(d.logic().*c.decision, c.expected) << c.name;
        }
    }
}

TEST(AIMove, WithAThrowDecidedTheOpponentWalksCloser) {
    struct Case {
        int targetState, level;
        bool catching, walks;
    };
    // The target stands 30 px away: inside the usual 40 px, outside the 15 px of a throw.
    for (auto c : {Case{State::DEFENCE_ING, 6, true, true}, Case{State::NORNAL, 1, false, false}}) {
        Duel d(c.level, {}, 130);
        d.target->actionState = c.targetState;
        // With the slots closed no attack can be drawn, which would otherwise outrank the throw
        // and bring back the usual 40 px stopping distance.
        d.openOnly({});
        d.think();
        EXPECT_EQ(d.logic().catch1, c.catching);
        // At 30 px the fighter is still outside the 15 px it wants for a throw and walks right;
        // without one it is already within 40 px and stays.
        EXPECT_EQ(d.logic().moveRight, c.walks);
        EXPECT_FALSE(d.logic().moveLeft);
    }
}

TEST(AIMove, TheMoveWindowLastsOneFightSecondThenTheOpponentWalksOnlyBehindTheTarget) {
    // The game rate is shared by everything in the process, so it is remembered here and put back
    // after the loop.
    const int fps = qarn::GameConfig::FPS_GAME;
    for (int rate : {30, 60}) {
        // The rate is set before the duel is built, and the window is then counted in thinks: 30
        // of them at 30 fps and 60 at 60 fps, one second in both cases.
        qarn::GameConfig::setGameFps(rate);
        // A target in a super: the window, once closed, never opens again.
        Duel d(6, {}, 400);
        d.target->actionState = State::BISHA_ING;
        for (int i = 0; i < rate; ++i) {
            d.think();
            ASSERT_TRUE(d.logic().moveRight) << rate << " fps, think " << i;
        }
        // A few thinks past the second leave room at the edge, so the check doesn't depend on the
        // exact think in which the window closes.
        d.think(5);
        EXPECT_FALSE(d.logic().moveRight) << rate << " fps";
        // The target turns its back: the opponent walks up to it.
        d.target->direct(1);
        d.think();
        EXPECT_TRUE(d.logic().moveRight) << rate << " fps";
        EXPECT_FALSE(d.logic().moveLeft) << rate << " fps";
    }
    qarn::GameConfig::setGameFps(fps);

    // While guarding it turns toward the target eight times in ten.
    Duel d(6, {}, 40);
    d.me->actionState = State::DEFENCE_ING;
    // The target at x 40 is to the left of the fighter at 100, which faces right, so turning
    // toward it shows as moving left and not right.
    EXPECT_NEAR(d.share([&] { return d.logic().moveLeft && !d.logic().moveRight; }), 0.8, kTolerance);
}

TEST(AIJumps, JumpsFollowTheHeightDifferenceAndTheWakeUpJumpTheTarget) {
    struct Case {
        const char* name;
        // Heights grow downward: a fighter at 400 with its target at 300 has the target 100 px
        // above it.
        double myY, targetY;
        int targetState;
        double jump, jumpDown, downJump;
    };
    const Case cases[] = {
        {"below the target", 400, 300, State::NORNAL, 0.6, 0, 0.5},
        {"above the target", 300, 400, State::NORNAL, 0, 0.6, 0.5},
        {"level with it", 400, 400, State::NORNAL, 0, 0, 0.5},
        {"below a super", 400, 300, State::BISHA_ING, 0, 0, 0},
        {"against a skill", 400, 400, State::SKILL_ING, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Duel d(6);
        d.me->y(c.myY);
        d.target->y(c.targetY);
        d.target->actionState = c.targetState;
        d.openOnly({});
        // The three shares run one after another and continue the same random sequence, so each is
        // measured on its own 4000 thinks.
        EXPECT_NEAR(d.share([&] { return d.logic().jump; }), c.jump, kTolerance) << c.name;
        EXPECT_NEAR(d.share([&] { return d.logic().jumpDown; }), c.jumpDown, kTolerance) << c.name;
        EXPECT_NEAR(d.share([&] { return d.logic().downJump; }), c.downJump, kTolerance) << c.name;
    }
}

TEST(AIDefense, ANewGuardAnswersTheTargetsAttack) {
    struct Case {
        int targetState;
        double targetX;
        int level;
        double chance;
    };
    // Distance matters for a plain attack and depends on the level: from 300 px away level 6
    // ignores it, while level 3 still guards three times in ten. Supers are guarded against from
    // that distance too.
    const Case cases[] = {
        {State::SKILL_ING, 160, 6, 1},      {State::ATTACK_ING, 160, 6, 0.9}, {State::ATTACK_ING, 400, 6, 0},
        {State::ATTACK_ING, 400, 3, 0.3},   {State::BISHA_ING, 400, 1, 0.2},  {State::BISHA_SUPER_ING, 400, 4, 0.8},
        {State::NORNAL, 160, 6, 0},
    };
    for (const auto& c : cases) {
        Duel d(c.level, {}, c.targetX);
        d.target->actionState = c.targetState;
        d.openOnly({});
        // Each think starts unguarded, so only the new guard is drawn.
        EXPECT_NEAR(d.share([&] {
            bool guards = d.logic().defense;
            // The flag is cleared because a guard still up while the target attacks is held by the
            // next think. Left set, a chance of 0.3 would be counted as nearly 1.
            d.logic().defense = false;
            return guards;
        }),
                    c.chance, kTolerance)
            << "target state " << c.targetState << ", at " << c.targetX << ", level " << c.level;
    }
}

TEST(AIDefense, AGuardIsHeldWhileTheTargetAttacksAndDroppedWhenItIsHurt) {
    for (int state : {State::ATTACK_ING, State::SKILL_ING, State::BISHA_ING, State::BISHA_SUPER_ING, State::DEFENCE_ING}) {
        Duel d(6, {}, 400);
        d.target->actionState = state;
        // The guard is raised by hand because at this distance level 6 draws no new one against a
        // plain attack. If it is still up after a think, it was held and not drawn again.
        d.logic().defense = true;
        for (int i = 0; i < 100; ++i) {
            d.think();
            ASSERT_TRUE(d.logic().defense) << "target state " << state << ", think " << i;
        }
    }
    for (int state : {State::HURT_ING, State::HURT_FLYING, State::HURT_DOWN, State::NORNAL}) {
        Duel d(6, {}, 400);
        d.target->actionState = state;
        d.logic().defense = true;
        // One think is enough: the guard goes down at once when the target is hurt or back in its
        // normal state.
        d.think();
        EXPECT_FALSE(d.logic().defense) << "target state " << state;
    }
}

TEST(AIDefense, OtherAttackingSpritesAreGuardedAgainstByKind) {
    using Kind = qarn::IAttackingSprite::Kind;
    struct Case {
        const char* name;
        Kind kind;
        bool attacking;
        double x, y;
        int level;
        double chance;
    };
    // For bullets the position counts: at level 6 one 150 px away is guarded against each time,
    // one 300 px away once in ten. Attack sub-sprites and assists 500 px away still draw a guard,
    // so distance doesn't rule them out.
    const Case cases[] = {
        {"bullet close by", Kind::Bullet, true, 250, 400, 6, 1},
        {"bullet far away", Kind::Bullet, true, 400, 400, 6, 0.1},
        {"bullet high above", Kind::Bullet, true, 150, 200, 4, 0.5},
        {"spent bullet", Kind::Bullet, false, 150, 400, 6, 0},
        {"attack sub-sprite", Kind::Attacker, true, 600, 400, 6, 1},
        {"attack sub-sprite, level 1", Kind::Attacker, true, 600, 400, 1, 0.2},
        {"idle attack sub-sprite", Kind::Attacker, false, 600, 400, 6, 0},
        {"assist", Kind::Assister, true, 600, 400, 3, 0.6},
    };
    for (const auto& c : cases) {
        Duel d(c.level, {}, 400);
        auto threat = rt::make<Threat>(c.kind, c.attacking);
        threat->x(c.x);
        threat->y(c.y);
        // The threat joins the enemy team beside the target, whose normal state draws no guard, so
        // the share comes from the threat alone.
        d.me->targetTeams.front()->children.push_back(threat);
        d.openOnly({});
        EXPECT_NEAR(d.share([&] {
            bool guards = d.logic().defense;
            d.logic().defense = false;
            return guards;
        }),
                    c.chance, kTolerance)
            << c.name;
    }
}

// The same guard through the engine's own bullet, attack sub-sprite and assist: each tells
// its kind and whether it can hit now. The assist is not alive, so it is never among the
// targets and never guarded against, performing or not.
TEST(AIDefense, TheEngineAttackingSpritesAreGuardedAgainstByKind) {
    struct Case {
        const char* name;
        std::function<qarn::GameSpritePtr(const qarn::FighterMainPtr& owner)> make;
        int level;
        double chance;
    };
    auto bullet = [](bool live) {
        // A bullet counts as attacking through its hit data, so the one that gets none stands for
        // a spent bullet. The hit's owner is the enemy fighter.
        return [live](const qarn::FighterMainPtr& owner) -> qarn::GameSpritePtr {
            auto b = rt::make<qarn::Bullet>(rt::make<rt::MovieClip>());
            auto hit = rt::make<qarn::HitVO>();
            hit->owner(owner);
            if (live) b->setHitVO(hit);
            b->x(250);
            b->y(400);
            return b;
        };
    };
    // No position is given, since an attack sub-sprite is guarded against wherever it stands.
    auto attacker = [](bool on) {
        return [on](const qarn::FighterMainPtr&) -> qarn::GameSpritePtr {
            auto a = rt::make<qarn::FighterAttacker>(rt::make<rt::MovieClip>());
            a->isAttacking = on;
            return a;
        };
    };
    auto assist = [](bool on) {
        return [on](const qarn::FighterMainPtr&) -> qarn::GameSpritePtr {
            auto a = rt::make<qarn::Assister>(rt::make<AssistRoot>());
            a->isAttacking = on;
            return a;
        };
    };
    const Case cases[] = {
        {"bullet close by", bullet(true), 6, 1},
        {"bullet without an attack", bullet(false), 6, 0},
        {"attack sub-sprite", attacker(true), 6, 1},
        {"idle attack sub-sprite", attacker(false), 6, 0},
        {"performing assist", assist(true), 3, 0},
    };
    for (const auto& c : cases) {
        Duel d(c.level, {}, 400);
        // The sprite is made after the duel because a bullet's hit needs the target as its owner.
        auto sprite = c.make(d.target);
        d.me->targetTeams.front()->children.push_back(sprite);
        d.openOnly({});
        EXPECT_NEAR(d.share([&] {
            bool guards = d.logic().defense;
            d.logic().defense = false;
            return guards;
        }),
                    c.chance, kTolerance)
            << c.name;
        // The duel destroys just its two fighters, so the added sprite has to be destroyed here.
        sprite->destory(true);
    }

    // A think can't show what an assist reports, as it is not among the targets, so its kind and
    // attacking state are asked for directly. The assist takes no owner, which is why null will
    // do.
    for (bool on : {true, false}) {
        auto a = assist(on)(nullptr);
        auto* attacking = dynamic_cast<qarn::IAttackingSprite*>(a.get());
        ASSERT_TRUE(attacking);
        EXPECT_EQ(attacking->attackingKind(), qarn::IAttackingSprite::Kind::Assister);
        EXPECT_EQ(attacking->attackingNow(), on);
        a->destory(true);
    }
}

TEST(AIHurtBreak, TriedOnlyWhenStaggeredLowOnHpAndFullOfQi) {
    struct Case {
        const char* name;
        int ownState;
        double hpShare, qi;
        int targetState, level;
        double chance;
    };
    // Each zero row fails one condition. 60 % of hp with 150 qi is enough and 149 qi is not, and
    // an enemy skill doubles the chance from 0.02 to 0.04.
    const Case cases[] = {
        {"at 70 %", State::HURT_ING, 0.7, 300, State::NORNAL, 6, 0},
        {"at 60 % with 150 qi", State::HURT_ING, 0.6, 150, State::NORNAL, 6, 0.02},
        {"against a skill", State::HURT_ING, 0.6, 150, State::SKILL_ING, 6, 0.04},
        {"short of qi", State::HURT_ING, 0.6, 149, State::SKILL_ING, 6, 0},
        {"at level 4", State::HURT_ING, 0.3, 300, State::SKILL_ING, 4, 0},
        {"not staggered", State::NORNAL, 0.3, 300, State::SKILL_ING, 6, 0},
    };
    for (const auto& c : cases) {
        Duel d(c.level, {}, 400);
        d.me->hpMax = 1000;
        d.me->hp = 1000 * c.hpShare;
        d.me->qi = c.qi;
        d.me->actionState = c.ownState;
        d.target->actionState = c.targetState;
        d.openOnly({});
        // The usual tolerance of 0.02 couldn't tell a chance of 0.02 from 0 or from 0.04. Over
        // 10000 thinks the spread is about 0.002 at most, so 0.008 keeps the three apart.
        EXPECT_NEAR(d.share([&] { return d.logic().specialSkill; }, 10000), c.chance, 0.008) << c.name;
    }
}

TEST(AIGhostStep, TriedOnlyCloseToAStaggeredTargetWhileAttacking) {
    struct Case {
        const char* name;
        double dx, qi;
        int ownState, targetState;
        double chance;
    };
    // The limits are inclusive: 80 px and 200 qi are enough, while 81 px or 199 qi are not.
    const Case cases[] = {
        {"attacking a staggered target", 60, 200, State::ATTACK_ING, State::HURT_ING, 0.02},
        {"in a skill", 80, 200, State::SKILL_ING, State::HURT_ING, 0.02},
        {"standing", 60, 200, State::NORNAL, State::HURT_ING, 0},
        {"short of qi", 60, 199, State::ATTACK_ING, State::HURT_ING, 0},
        {"target not staggered", 60, 300, State::ATTACK_ING, State::NORNAL, 0},
        {"too far", 81, 300, State::ATTACK_ING, State::HURT_ING, 0},
    };
    for (const auto& c : cases) {
        Duel d(6, {}, 100 + c.dx);
        d.me->qi = c.qi;
        d.me->actionState = c.ownState;
        d.target->actionState = c.targetState;
        d.openOnly({});
        EXPECT_NEAR(d.share([&] { return d.logic().ghostStep; }, 10000), c.chance, 0.008) << c.name;
        // The two ghost jumps are read once, after the last think of the run.
        EXPECT_FALSE(d.logic().ghostJump || d.logic().ghostJumpDowm) << c.name;
    }
}
