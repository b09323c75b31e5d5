#pragma once
// The source of a fighter's decisions. The action machine never reads devices itself: on
// every logic frame it calls `render`, then asks a fixed series of questions and starts
// the moves whose answer is true and whose action slot is open. The player's source
// answers from the input facade, the computer's from its last think; `enabled` answers
// whether the fight lets fighters act at all.
//
//   fighter->setActionCtrl(std::make_shared<FighterKeyCtrl>());   // initlize() runs there
#include <string_view>

namespace qarn {

class IFighterActionCtrl {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.interfaces::IFighterActionCtrl";
    virtual ~IFighterActionCtrl() = default;

    // Once, when the source is installed.
    virtual void initlize() = 0;
    // Every logic frame, before any question.
    virtual void render() = 0;
    // Every animation tick.
    virtual void renderAnimate() = 0;
    // When the action machine is destroyed.
    virtual void destory() = 0;

    virtual bool enabled() = 0;
    virtual bool moveLEFT() = 0;
    virtual bool moveRIGHT() = 0;
    virtual bool defense() = 0;
    virtual bool attack() = 0;
    virtual bool jump() = 0;
    virtual bool jumpQuick() = 0;
    virtual bool jumpDown() = 0;
    virtual bool dash() = 0;
    virtual bool dashJump() = 0;
    virtual bool skill1() = 0;
    virtual bool skill2() = 0;
    virtual bool zhao1() = 0;
    virtual bool zhao2() = 0;
    virtual bool zhao3() = 0;
    virtual bool catch1() = 0;
    virtual bool catch2() = 0;
    virtual bool bisha() = 0;
    virtual bool bishaUP() = 0;
    virtual bool bishaSUPER() = 0;
    virtual bool assist() = 0;
    virtual bool specailSkill() = 0;
    virtual bool attackAIR() = 0;
    virtual bool skillAIR() = 0;
    virtual bool bishaAIR() = 0;
    virtual bool waiKai() = 0;
    virtual bool waiKaiW() = 0;
    virtual bool waiKaiS() = 0;
    virtual bool ghostStep() = 0;
    virtual bool ghostJump() = 0;
    virtual bool ghostJumpDown() = 0;
};

}  // namespace qarn
