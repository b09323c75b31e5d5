/*
 * Decides which inputs a computer-run fighter presses, by drawing against rate tables and checking
 * range, qi and position. A think round fills the decision flags in a fixed order: dash, attacks,
 * skills, supers, throws and assist, then movement, jumps, guard and the two escapes. Decisions
 * that compete are queued with a priority through addContOrder, and resolveContOrder runs before
 * movement is chosen. Some steps read flags set earlier: movement looks at the throws, and
 * guarding at its own answer from the round before.
 */
#include "fighter/ctrler/ai/FighterAILogic.h"

#include "core/GameConfig.h"
#include "fighter/FighterActionState.h"
#include "fighter/FighterMain.h"
#include "interfaces/IAttackingSprite.h"

namespace qarn {

namespace {

using S = FighterActionState;
using Input = FighterAction::Input;
using RateRow = FighterAILogicBase::RateRow;
using StateTable = FighterAILogicBase::StateTable;

// The two ends of the rate scale; the rows of all the tables below stay within 0 to 10.
constexpr RateRow kNever{0, 0, 0, 0, 0, 0};
constexpr RateRow kAlways{10, 10, 10, 10, 10, 10};
// These vectors are built at start-up in the order written and copied into the tables below, so
// they must stay above them: a table placed earlier would copy a vector not yet constructed.
const std::vector<int> kSuperStates{S::BISHA_ING, S::BISHA_SUPER_ING};
const std::vector<int> kAttackStates{S::ATTACK_ING, S::SKILL_ING, S::BISHA_ING, S::BISHA_SUPER_ING};

// Dash, by stamina, distance and facing.
const StateTable kDashTired{{0, 0, 0.1, 0.5, 0, 0},
                            {{{S::ATTACK_ING, S::SKILL_ING}, {0, 0.05, 0.3, 1, 0, 0}}, {kSuperStates, kNever}}};
const StateTable kDashTiredOtherwise{{0, 0, 0.05, 0, 0, 0}, {{kAttackStates, kNever}}};
const StateTable kDashFar{{0.5, 1, 2, 5, 7, 9},
                          {{{S::ATTACK_ING}, {0, 0, 0.1, 3, 1, 0}},
                           {{S::SKILL_ING}, {0, 0, 0.05, 1, 0, 0}},
                           {kSuperStates, kNever}}};
const StateTable kDashOtherwise{{0, 0, 0.05, 0.1, 0, 0}, {{kAttackStates, kNever}}};

// Basic attack.
const std::vector<FighterAILogicBase::StateRow> kAttackRows{
    {{S::DEFENCE_ING}, {0.5, 1, 3, 2, 2, 1}},
    {{S::HURT_ACT_ING}, {0.5, 1, 1, 0.5, 0, 0}},
    {{S::ATTACK_ING}, {0.5, 1, 1, 0, 0, 0}},
    {{S::SKILL_ING, S::BISHA_ING, S::BISHA_SUPER_ING}, kNever}};
// The two attack tables share their state rows and differ in the default row alone, which starts
// at 1 in a combo and at 0.5 outside one.
const StateTable kAttackCombo{{1, 2, 3, 6, 9, 10}, kAttackRows};
const StateTable kAttack{{0.5, 1, 4, 6, 8, 10}, kAttackRows};

// Skills, by whether the hit id breaks guard and whether the fighter is in a combo.
StateTable skillTable(RateRow other, std::vector<FighterAILogicBase::StateRow> rows) {
    // The caller passes what differs between the four skill tables, the default row and the
    // guarding row; the three rows added here are common to them all.
    rows.push_back({{S::HURT_ACT_ING}, {0.5, 1, 0.5, 0, 0, 0}});
    rows.push_back({{S::ATTACK_ING}, {0, 0, 0, 1, 1, 2}});
    rows.push_back({{S::SKILL_ING, S::BISHA_ING, S::BISHA_SUPER_ING}, kNever});
    return {other, std::move(rows)};
}
const StateTable kSkillBreakCombo = skillTable({0.1, 0.2, 0.5, 3, 6, 10}, {{{S::DEFENCE_ING}, {0, 0.2, 0.7, 5, 7, 9}}});
const StateTable kSkillBreak = skillTable({0, 0.2, 0.5, 2, 1, 0}, {{{S::DEFENCE_ING}, {0.1, 0.2, 0.5, 1, 2, 2}}});
const StateTable kSkillCombo = skillTable({0, 0, 0.1, 1, 5, 10}, {{{S::DEFENCE_ING}, {0, 0, 1, 1, 0, 0}}});
const StateTable kSkill = skillTable({0.1, 0.5, 1, 3, 2, 0.2}, {{{S::DEFENCE_ING}, {0, 0, 1, 1, 0, 0}}});

// Supers, likewise.
StateTable superTable(RateRow other, std::vector<FighterAILogicBase::StateRow> rows) {
    rows.push_back({{S::HURT_ACT_ING}, {0.2, 0.5, 0, 0, 0, 0}});
    rows.push_back({{S::ATTACK_ING}, {0, 0.2, 0.5, 2, 1, 1}});
    // Unlike the skill tables, which use kNever for these states, the supers keep a rate of 0.1 in
    // the third column.
    rows.push_back({{S::SKILL_ING, S::BISHA_ING, S::BISHA_SUPER_ING}, {0, 0, 0.1, 0, 0, 0}});
    return {other, std::move(rows)};
}
// This row and the next go into the two tables for supers that do not break guard; in the
// guard-breaking tables these states fall to the default row. Both must be defined before the
// tables that copy them.
const FighterAILogicBase::StateRow kSuperStaggered{{S::HURT_ING}, {0.2, 0.5, 1, 3, 5, 6}};
const FighterAILogicBase::StateRow kSuperJumping{{S::JUMP_ING}, {0.2, 0.5, 1, 3, 4, 4}};
const StateTable kSuperBreakCombo = superTable({0, 0, 0.3, 2, 5, 10}, {{{S::DEFENCE_ING}, {0, 0, 0.5, 3, 7, 9}}});
const StateTable kSuperBreak = superTable({0.1, 0.2, 0.5, 2, 2, 2}, {{{S::DEFENCE_ING}, {0.1, 0.2, 1, 6, 8, 10}}});
const StateTable kSuperCombo = superTable(
    {0, 0, 0.5, 4, 8, 10}, {{{S::DEFENCE_ING}, {0.2, 0.5, 1, 3, 2, 1}}, kSuperStaggered, kSuperJumping});
const StateTable kSuper = superTable(
    {0.2, 0.5, 1, 2, 2, 0}, {{{S::DEFENCE_ING}, {0.2, 0.5, 1, 2, 1, 0}}, kSuperStaggered, kSuperJumping});

// Throws, near and far.
const StateTable kCatchNear{{0, 0.5, 1, 3, 2, 1}, {{{S::DEFENCE_ING}, {1, 2, 4, 5, 7, 10}}}};
const StateTable kCatchFar{{0, 0.5, 1, 0, 0, 0}, {{{S::DEFENCE_ING}, {1, 2, 3, 4, 3, 2}}}};

const StateTable kAssist{{0, 0.02, 0.05, 0.05, 0, 0},
                         {{{S::DEFENCE_ING}, {0, 0.02, 0.05, 0.1, 0.3, 0.5}}, {kSuperStates, kNever}}};

// Moving: while guarding, and when the move window is closed.
constexpr RateRow kMoveGuarding{1, 2, 4, 5, 6, 8};
const StateTable kMove{{3, 5, 7, 8, 9, 10},
                       {{{S::ATTACK_ING}, {2, 4, 5, 3, 1, 0}},
                        {{S::SKILL_ING}, {2, 4, 3, 2, 0, 0}},
                        {kSuperStates, {2, 1, 0, 0, 0, 0}}}};

// Jumping in a combo, and jumping up or dropping down to a target at another height.
const StateTable kJumpCombo{{1, 2, 3, 2, 1, 0}, {{{S::HURT_ING}, {0, 1, 2, 3, 3, 4}}}};
const StateTable kJumpHeight{{2, 3, 4, 5, 6, 6}, {{kSuperStates, {2, 1, 0, 0, 0, 0}}}};
const StateTable kJumpLevel{{0.01, 0, 0, 0, 0, 0}, {{kSuperStates, {0.02, 0, 0, 0, 0, 0}}}};

const StateTable kDownJump{{0, 0, 0.2, 1, 3, 5}, {{{S::SKILL_ING, S::BISHA_ING, S::BISHA_SUPER_ING}, kNever}}};

// Guarding: keeping a guard, raising a new one, and guarding against other attackers.
const StateTable kDefenseKeep{kAlways,
                              {{{S::FREEZE}, {5, 4, 4, 3, 2, 1}},
                               {{S::NORNAL}, {2, 1, 1, 0, 0, 0}},
                               {{S::HURT_ING, S::HURT_FLYING, S::HURT_DOWN}, kNever}}};
// With kNever as the default, a new guard is drawn only against an attack, a skill or a super; for
// other states thinkDefense goes on to the remaining attackers.
const StateTable kDefenseNear{kNever,
                              {{{S::ATTACK_ING}, {0.5, 1, 3, 5, 7, 9}},
                               {{S::SKILL_ING}, {1, 3, 5, 7, 9, 10}},
                               {kSuperStates, {2, 4, 6, 8, 10, 10}}}};
const StateTable kDefenseFar{kNever,
                             {{{S::ATTACK_ING}, {0.5, 1, 3, 2, 1, 0}},
                              {{S::SKILL_ING}, {1, 3, 5, 7, 9, 10}},
                              {kSuperStates, {2, 4, 6, 8, 10, 10}}}};
constexpr RateRow kBulletNear{2, 4, 5, 7, 9, 10};
constexpr RateRow kBulletFar{2, 4, 5, 5, 2, 1};
constexpr RateRow kAttacker{2, 4, 5, 7, 9, 10};
constexpr RateRow kAssister{2, 4, 6, 8, 10, 10};

const StateTable kHurtBreak{{0, 0, 0, 0, 0.1, 0.2}, {{{S::SKILL_ING}, {0, 0, 0, 0, 0.2, 0.4}}}};
const StateTable kGhostStep{kNever, {{{S::HURT_ING}, {0, 0, 0, 0, 0.1, 0.2}}}};

// One skill as data, so that a single loop serves them all. The member pointer selects the flag to
// set, slot is the input that must be open, hitId is asked about breaking guard and knocking down,
// and rangeId goes to inRange.
struct Skill {
    bool FighterAILogic::*decision;
    Input slot;
    const char* hitId;
    const char* rangeId;
};
// The order counts in a combo, where equal priorities keep the earlier entry: if skill1 and zhao1
// are both queued at 110, skill1 stays ahead.
const Skill kSkills[] = {
    {&FighterAILogic::skill1, Input::skill1, "kj1", "kj1mian"},
    {&FighterAILogic::skill2, Input::skill2, "kj2", "kj2mian"},
    {&FighterAILogic::zhao1, Input::zhao1, "zh1", "zh1mian"},
    {&FighterAILogic::zhao2, Input::zhao2, "zh2", "zh2mian"},
    {&FighterAILogic::zhao3, Input::zhao3, "zh3", "zh3mian"},
    {&FighterAILogic::skillAIR, Input::skillAIR, "tz", "tzmian"},
};

// Like Skill, with the qi it takes to be considered and a combo priority of its own in place of
// the knock-down choice.
struct Super {
    bool FighterAILogic::*decision;
    Input slot;
    const char* hitId;
    const char* rangeId;
    double qiNeeded;
    int priority;
};
const Super kSupers[] = {
    {&FighterAILogic::bisha, Input::bisha, "bs", "bsmian", 100, 100},
    {&FighterAILogic::bishaUP, Input::bishaUP, "sbs", "sbsmian", 100, 100},
    {&FighterAILogic::bishaSUPER, Input::bishaSUPER, "cbs", "cbsmian", 300, 200},
    {&FighterAILogic::bishaAIR, Input::bishaAIR, "kbs", "kbsmian", 100, 210},
};

// Outside a combo only attacks and throws are queued, so this priority meets just the two throw
// priorities there.
constexpr int kAttackPriority = 300;
constexpr int kComboFollowPriority = 200;
constexpr int kComboPriority = 10;
constexpr int kSkillComboPriority = 110;
constexpr int kKnockDownComboPriority = 10;
constexpr int kCatch1Priority = 150;
constexpr int kCatch2Priority = 110;
constexpr int kJumpComboPriority = 10;
constexpr double kDashEnergy = 40;
constexpr double kCatchNearX = 50;
constexpr double kDefenseNearX = 100;
constexpr double kDefenseNearY = 100;
constexpr double kBulletNearX = 200;
constexpr double kBulletNearY = 150;
constexpr double kHurtBreakHpShare = 0.6;
constexpr double kHurtBreakQi = 150;
constexpr double kGhostStepReach = 80;
constexpr double kGhostStepQi = 200;
// While guarding, a target within this of the fighter's x gives no turn.
constexpr double kGuardTurnGap = 1;
constexpr const char* kBasicAttack = "砍1";

}  // namespace

FighterAILogic::FighterAILogic(int level, const std::shared_ptr<FighterMain>& fighter)
    : FighterAILogicBase(level, fighter) {}

void FighterAILogic::think() {
    // When beginThink returns false all the steps are skipped, but endThink still runs.
    if (beginThink()) {
        thinkDash();
        thinkAttack();
        thinkSkills();
        thinkSupers();
        thinkCatches();
        thinkAssist();
        // Must stay between the throws and thinkMove, which picks its stopping distance by catch1
        // and catch2 as they stand after this call.
        resolveContOrder();
        thinkMove();
        thinkJump();
        thinkJumpDown();
        thinkDownJump();
        thinkDefense();
        thinkHurtBreak();
        thinkGhostStep();
    }
    endThink();
}

void FighterAILogic::thinkDash() {
    const bool far = distanceX() > _dashKeep;
    if (_me->energy < kDashEnergy) {
        // A target at the same x counts as lying to the left.
        const bool targetRight = _target->x() > _me->x();
        // A direction of 1 faces right: at x 100 with the target at 300, direction 1 makes both
        // sides true and so equal, while -1 makes them differ.
        const bool facingTarget = (_me->direct() == 1) == targetRight;
        dash = draw(far && facingTarget ? kDashTired : kDashTiredOtherwise);
        return;
    }
    // With enough stamina the test is opposite directions, not the side the target is on. Beyond
    // _dashKeep, directions 1 and -1 draw from kDashFar, while equal ones draw from
    // kDashOtherwise.
    dash = draw(far && _me->direct() != _target->direct() ? kDashFar : kDashOtherwise);
}

void FighterAILogic::thinkAttack() {
    attack = false;
    attackAIR = false;
    if (!(slotOpen(Input::attack) || slotOpen(Input::attackAIR)) || !canBeHit()) return;
    if (!draw(_isConting ? kAttackCombo : kAttack)) return;
    // y grows downward, so a fighter at y 200 is above a target at 300.
    const bool above = _me->y() < _target->y();
    int priority = kAttackPriority;
    if (_isConting) {
        // In a combo the range tests are left out; outside one each attack has to pass its own.
        attack = true;
        attackAIR = above;
        const auto& machine = _me->getCtrler()->getMcCtrl();
        // A follow-up to the basic attack is queued at 200. Any other current action, or having no
        // action machine, gives 10.
        priority = machine && machine->getCurAction() == kBasicAttack ? kComboFollowPriority : kComboPriority;
    } else {
        attack = inRange("kanmian");
        attackAIR = above && inRange("tkanmian");
    }
    // Of equal priorities the earlier entry is kept: above the target the air attack is.
    if (attackAIR) addContOrder(attackAIR, priority);
    if (attack) addContOrder(attack, priority);
}

void FighterAILogic::thinkSkills() {
    for (const auto& skill : kSkills) {
        bool& decision = this->*skill.decision;
        // Cleared before the slot test, so that a closed slot cannot leave the last round's
        // decision standing.
        decision = false;
        if (!slotOpen(skill.slot)) continue;
        const StateTable& table = isBreakingHit(skill.hitId) ? (_isConting ? kSkillBreakCombo : kSkillBreak)
                                                              : (_isConting ? kSkillCombo : kSkill);
        decision = draw(table) && canBeHit() && inRange(skill.rangeId);
        // Outside a combo nothing is queued, so several skills can be chosen in the same round. In
        // a combo they compete, a knock-down hit entering at 10 and another at 110.
        if (decision && _isConting)
            addContOrder(decision, isKnockDownHit(skill.hitId) ? kKnockDownComboPriority : kSkillComboPriority);
    }
}

void FighterAILogic::thinkSupers() {
    for (const auto& super : kSupers) {
        bool& decision = this->*super.decision;
        decision = false;
        // Qi equal to the need is enough: at 100 the three cheaper supers are considered, at 99
        // none is.
        if (!slotOpen(super.slot) || _me->qi < super.qiNeeded) continue;
        const StateTable& table = isBreakingHit(super.hitId) ? (_isConting ? kSuperBreakCombo : kSuperBreak)
                                                              : (_isConting ? kSuperCombo : kSuper);
        decision = draw(table) && canBeHit() && inRange(super.rangeId);
        if (decision && _isConting) addContOrder(decision, super.priority);
    }
}

void FighterAILogic::thinkCatches() {
    catch1 = false;
    catch2 = false;
    // A target already staggered, flying or down is not thrown; both flags were cleared above and
    // stay false.
    if (targetStateIs({S::HURT_ING, S::HURT_FLYING, S::HURT_DOWN})) return;
    const StateTable& table = distanceX() < kCatchNearX ? kCatchNear : kCatchFar;
    // The two draws are separate, so both throws can come out true in one round and are then
    // queued at 150 and 110.
    catch1 = draw(table) && canBeHit();
    catch2 = draw(table) && canBeHit();
    if (catch1) addContOrder(catch1, kCatch1Priority);
    if (catch2) addContOrder(catch2, kCatch2Priority);
}

void FighterAILogic::thinkAssist() { assist = draw(kAssist); }

void FighterAILogic::thinkMove() {
    moveLeft = false;
    moveRight = false;
    const double x = _me->x();
    const double tx = _target->x();
    // This is the fighter's own state. The branch returns without touching _moveFrame, so an open
    // move window goes on after the guard.
    if (ownState() == S::DEFENCE_ING) {
        // Guarding: now and then turn toward the target.
        if (draw(kMoveGuarding)) {
            moveLeft = x > tx + kGuardTurnGap;
            moveRight = x < tx - kGuardTurnGap;
        }
        return;
    }
    bool wantMove = false;
    // _moveFrame counts the rounds of a move window. Below FPS_GAME the wish to move holds without
    // a draw; once the count is reached, a draw has to succeed to start a new window from 0.
    if (_moveFrame < GameConfig::FPS_GAME) {
        ++_moveFrame;
        wantMove = true;
    } else if (draw(kMove)) {
        wantMove = true;
        _moveFrame = 0;
    }
    if (wantMove) {
        // A throw still planned brings its own stopping distance. With a keep of 50 and the target
        // at 100, x 200 moves left and x 20 moves right, while from 50 to 150 neither flag is set.
        const double keep = catch1 || catch2 ? _catchMoveKeep : _moveKeep;
        moveLeft = x > tx + keep;
        moveRight = x < tx - keep;
    }
    if (!moveLeft && !moveRight) {
        // A full count closes the window, so the next round has to draw before it moves again.
        _moveFrame = GameConfig::FPS_GAME;
        // Both facing the same way: the target has its back turned, walk up to it.
        if (_me->direct() == _target->direct()) {
            moveLeft = x > tx;
            // At equal x moveLeft is false and this goes right, so one of the two flags is set in
            // either case.
            moveRight = !moveLeft;
        }
    }
}

void FighterAILogic::thinkJump() {
    if (_isConting) {
        jump = draw(kJumpCombo);
        if (jump) addContOrder(jump, kJumpComboPriority);
        return;
    }
    // True for a target higher up by more than the keep: with a keep of 50, y 300 and a target at
    // 200, 300 > 250 picks kJumpHeight.
    jump = draw(_me->y() > _target->y() + _jumpKeep ? kJumpHeight : kJumpLevel);
}

void FighterAILogic::thinkJumpDown() {
    // The mirror of the jump test, for a target lower down: 200 < 300 - 50. Both use the same pair
    // of tables.
    jumpDown = draw(_me->y() < _target->y() - _jumpKeep ? kJumpHeight : kJumpLevel);
}

void FighterAILogic::thinkDownJump() { downJump = draw(kDownJump); }

void FighterAILogic::thinkDefense() {
    // defense still holds the last round's answer here. A successful draw keeps that guard;
    // otherwise it is decided afresh below.
    if (defense && draw(kDefenseKeep)) return;
    // Both distances must be under 100, so a target at 30 across and 100 up counts as far.
    const bool near = distanceX() < kDefenseNearX && distanceY() < kDefenseNearY;
    defense = draw(near ? kDefenseNear : kDefenseFar);
    if (!defense) thinkDefenseThreats();
}

void FighterAILogic::thinkDefenseThreats() {
    auto targets = _me->getTargets();
    if (!targets) return;
    for (const auto& sprite : *targets) {
        // The main target was already weighed by the tables in thinkDefense; this loop covers the
        // others.
        if (!sprite || sprite == _target) continue;
        const auto* attacking = dynamic_cast<const IAttackingSprite*>(sprite.get());
        // The cast gives null for a sprite that is no IAttackingSprite, and such a target is
        // passed over.
        if (!attacking || !attacking->attackingNow()) continue;
        switch (attacking->attackingKind()) {
            case IAttackingSprite::Kind::Bullet:
                defense = draw(distanceX(*sprite) < kBulletNearX && distanceY(*sprite) < kBulletNearY ? kBulletNear
                                                                                                      : kBulletFar);
                break;
            case IAttackingSprite::Kind::Attacker: defense = draw(kAttacker); break;
            case IAttackingSprite::Kind::Assister: defense = draw(kAssister); break;
        }
        // The first success ends the loop, as a later failed draw would overwrite it. Until then
        // each attacker brings one more draw, so a crowd makes a guard likelier.
        if (defense) return;
    }
}

void FighterAILogic::thinkHurtBreak() {
    // The draw comes last, after the state, health and qi tests. With hpMax at 1000, 500 hp passes
    // the health test and 700 does not.
    specialSkill = ownState() == S::HURT_ING && _me->hp <= kHurtBreakHpShare * _me->hpMax && _me->qi >= kHurtBreakQi &&
                   draw(kHurtBreak);
}

void FighterAILogic::thinkGhostStep() {
    const int own = ownState();
    // The fighter must itself be attacking or using a skill, with the target within 80 on both
    // axes. kGhostStep then has rates above 0 in its HURT_ING row alone, 0.1 and 0.2 in the last
    // two columns.
    ghostStep = distanceX() <= kGhostStepReach && distanceY() <= kGhostStepReach && _me->qi >= kGhostStepQi &&
                (own == S::ATTACK_ING || own == S::SKILL_ING) && draw(kGhostStep);
}

}  // namespace qarn
