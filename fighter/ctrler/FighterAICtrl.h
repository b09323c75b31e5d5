#pragma once
// The computer opponent's source of fighting decisions. The action machine asks it exactly
// as it asks a player's: it thinks once per animation tick (`renderAnimate`) and answers
// every question from that think, so the answers hold until the next tick. It never asks
// for a quick jump or a transformation.
//
// The fight installs it for player 2 against the computer; movies build their own by
// qualified name for the fighters they summon:
//
//   auto ai = rt::make<FighterAICtrl>();
//   ai->AILevel = 6;                      // read once, by initlize
//   ai->fighter = fighter;
//   fighter->setActionCtrl(ai);           // initlize() runs there
#include <memory>

#include "fighter/ctrler/ai/FighterAILogic.h"
#include "interfaces/IFighterActionCtrl.h"
#include "rt/Object.h"

namespace qarn {

class FighterMain;

class FighterAICtrl : public rt::Object, public IFighterActionCtrl {
public:
    RT_CLASS("net.korrin.game.qarn.fighter.ctrler::FighterAICtrl")

    // 1 (easiest) to 6 (hardest) in the settings; any integer is accepted.
    int AILevel = 1;
    // The fighter it drives, set before initialisation. Held weakly: the fighter owns its
    // decision source through the action machine.
    std::weak_ptr<FighterMain> fighter;

    // Builds the thinking with the level and the fighter.
    void initlize() override;
    void render() override {}
    // One think.
    void renderAnimate() override;
    void destory() override;

    // The fight's switch that lets fighters act.
    bool enabled() override;
    bool moveLEFT() override { return answer(&FighterAILogic::moveLeft); }
    bool moveRIGHT() override { return answer(&FighterAILogic::moveRight); }
    bool defense() override { return answer(&FighterAILogic::defense); }
    bool attack() override { return answer(&FighterAILogic::attack); }
    bool jump() override { return answer(&FighterAILogic::jump); }
    bool jumpQuick() override { return false; }
    bool jumpDown() override { return answer(&FighterAILogic::jumpDown); }
    bool dash() override { return answer(&FighterAILogic::dash); }
    bool dashJump() override { return answer(&FighterAILogic::downJump); }
    bool skill1() override { return answer(&FighterAILogic::skill1); }
    bool skill2() override { return answer(&FighterAILogic::skill2); }
    bool zhao1() override { return answer(&FighterAILogic::zhao1); }
    bool zhao2() override { return answer(&FighterAILogic::zhao2); }
    bool zhao3() override { return answer(&FighterAILogic::zhao3); }
    bool catch1() override { return answer(&FighterAILogic::catch1); }
    bool catch2() override { return answer(&FighterAILogic::catch2); }
    bool bisha() override { return answer(&FighterAILogic::bisha); }
    bool bishaUP() override { return answer(&FighterAILogic::bishaUP); }
    bool bishaSUPER() override { return answer(&FighterAILogic::bishaSUPER); }
    bool assist() override { return answer(&FighterAILogic::assist); }
    bool specailSkill() override { return answer(&FighterAILogic::specialSkill); }
    bool attackAIR() override { return answer(&FighterAILogic::attackAIR); }
    bool skillAIR() override { return answer(&FighterAILogic::skillAIR); }
    bool bishaAIR() override { return answer(&FighterAILogic::bishaAIR); }
    bool waiKai() override { return false; }
    bool waiKaiW() override { return false; }
    bool waiKaiS() override { return false; }
    bool ghostStep() override { return answer(&FighterAILogic::ghostStep); }
    bool ghostJump() override { return answer(&FighterAILogic::ghostJump); }
    bool ghostJumpDown() override { return answer(&FighterAILogic::ghostJumpDowm); }

    // The thinking; none before initlize and after destory.
    const FighterAILogicPtr& logic() const { return _AIlogic; }

private:
    // A decision of the last think; false without the thinking.
    bool answer(bool FighterAILogic::*decision) const { return _AIlogic && (*_AIlogic).*decision; }

    FighterAILogicPtr _AIlogic;
};

using FighterAICtrlPtr = std::shared_ptr<FighterAICtrl>;

}  // namespace qarn
