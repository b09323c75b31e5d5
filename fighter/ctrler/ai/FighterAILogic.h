#pragma once
// The thinking of the computer opponent: once per animation tick it weighs every decision
// with draws whose chances depend on the level and on what the target is doing, combined
// with distances, the fighter's gauges and its own attack definitions and range boxes, and
// stores one flag per decision. Between two thinks the answers do not change.
//
// A think, in order: the target and the combo flag; nothing more without a target (every
// flag keeps its value); dash, attack, skills, supers, throws and assist; the combo
// priority list keeps only its highest entry, and of equal ones the entry made first; then
// move, jump, jump down, wake-up jump, guard, hurt break and ghost step. The list holds the
// jump entry of the previous think, then the entries of this think's actions in the order
// above, so a jump in a combo holds off the next think's follow-ups of the same priority.
// The opponent never asks for a transformation, a quick jump or a ghost jump.
//
//   auto logic = rt::make<FighterAILogic>(6, fighter);
//   logic->think();
//   if (logic->attack) ...
#include <memory>

#include "fighter/ctrler/ai/FighterAILogicBase.h"

namespace qarn {

class FighterAILogic : public FighterAILogicBase {
public:
    RT_CLASS("net.korrin.game.qarn.fighter.ctrler.ai::FighterAILogic")

    FighterAILogic(int level, const std::shared_ptr<FighterMain>& fighter);

    bool moveLeft = false;
    bool moveRight = false;
    bool jump = false;
    bool jumpDown = false;
    bool dash = false;
    // The early wake-up jump while knocked down.
    bool downJump = false;
    bool defense = false;
    bool attack = false;
    bool attackAIR = false;
    bool skillAIR = false;
    bool bishaAIR = false;
    bool skill1 = false;
    bool skill2 = false;
    bool zhao1 = false;
    bool zhao2 = false;
    bool zhao3 = false;
    bool catch1 = false;
    bool catch2 = false;
    bool bisha = false;
    bool bishaUP = false;
    bool bishaSUPER = false;
    bool assist = false;
    // The hurt break while staggered.
    bool specialSkill = false;
    bool ghostStep = false;
    bool ghostJump = false;
    bool ghostJumpDowm = false;

    void think();

private:
    void thinkDash();
    void thinkAttack();
    void thinkSkills();
    void thinkSupers();
    void thinkCatches();
    void thinkAssist();
    void thinkMove();
    void thinkJump();
    void thinkJumpDown();
    void thinkDownJump();
    void thinkDefense();
    // The sprites other than the target that attack on their own; the first guarded
    // against ends the guard decision.
    void thinkDefenseThreats();
    void thinkHurtBreak();
    void thinkGhostStep();

    // Thinks counted into the current move window.
    int _moveFrame = 0;
    // How close the opponent walks up to its target, and up to it for a throw.
    static constexpr double _moveKeep = 40;
    static constexpr double _catchMoveKeep = 15;
    // Beyond this distance the opponent dashes in.
    static constexpr double _dashKeep = 200;
    // A height difference beyond this makes it jump up or drop down.
    static constexpr double _jumpKeep = 50;
};

using FighterAILogicPtr = std::shared_ptr<FighterAILogic>;

}  // namespace qarn
