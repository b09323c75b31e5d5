#pragma once
// The computer opponent: a source of fighting decisions for the action machine, asked
// exactly as a player's keys are. Its level is read once, when it is initialised.
#include <memory>

#include "interfaces/IFighterActionCtrl.h"
#include "rt/Object.h"

namespace qarn {

class FighterMain;

class FighterAICtrl : public rt::Object, public IFighterActionCtrl {
public:
    RT_CLASS("net.korrin.game.qarn.fighter.ctrler::FighterAICtrl")

    // Difficulty, 1 (easiest) to 6 (hardest).
    int AILevel = 1;
    // The fighter it drives; set before initialisation.
    std::shared_ptr<FighterMain> fighter;

    void initlize() override {}
    void render() override {}
    void renderAnimate() override {}
    void destory() override { fighter.reset(); }
    bool enabled() override;
    bool moveLEFT() override { return false; }
    bool moveRIGHT() override { return false; }
    bool defense() override { return false; }
    bool attack() override { return false; }
    bool jump() override { return false; }
    bool jumpQuick() override { return false; }
    bool jumpDown() override { return false; }
    bool dash() override { return false; }
    bool dashJump() override { return false; }
    bool skill1() override { return false; }
    bool skill2() override { return false; }
    bool zhao1() override { return false; }
    bool zhao2() override { return false; }
    bool zhao3() override { return false; }
    bool catch1() override { return false; }
    bool catch2() override { return false; }
    bool bisha() override { return false; }
    bool bishaUP() override { return false; }
    bool bishaSUPER() override { return false; }
    bool assist() override { return false; }
    bool specailSkill() override { return false; }
    bool attackAIR() override { return false; }
    bool skillAIR() override { return false; }
    bool bishaAIR() override { return false; }
    bool waiKai() override { return false; }
    bool waiKaiW() override { return false; }
    bool waiKaiS() override { return false; }
    bool ghostStep() override { return false; }
    bool ghostJump() override { return false; }
    bool ghostJumpDown() override { return false; }
};

}  // namespace qarn
