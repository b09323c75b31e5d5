#pragma once
// A human player's source of fighting decisions: every answer is worked out from the
// input facade for one input type ("P1" or "P2") at the moment the action machine asks,
// so the controller keeps no input state of its own. Directions, special and wankai are
// read held. The five action buttons (attack, jump, dash, skill, superSkill) are read
// buffered once `initlize` has run outside classic mode, which also has the facade watch
// them every frame, so a tap during an animation still counts when the next slot opens
// within the buffer window; otherwise they count while held. The throws read their
// button buffered in every mode. Left and right are screen directions, not facing.
//
// Movies build their own readers by qualified name and never call `initlize`: such a
// reader reads the action buttons held, and `classicMode` only switches `jumpQuick` off.
//
//   auto ctrl = rt::make<FighterKeyCtrl>();
//   ctrl->inputType = "P1";
//   ctrl->classicMode = GameData::I()->config->keyInputMode == 1;
//   fighter->setActionCtrl(ctrl);                       // initlize() runs there
#include <memory>
#include <string>

#include "interfaces/IFighterActionCtrl.h"
#include "rt/Object.h"

namespace qarn {

class FighterKeyCtrl : public rt::Object, public IFighterActionCtrl {
public:
    RT_CLASS("net.korrin.game.qarn.fighter.ctrler::FighterKeyCtrl")

    // The facade input type read; the fighter's team name.
    std::string inputType;
    // The five action buttons count while held, and there is no quick jump.
    bool classicMode = false;

    // Outside classic mode: buffer the five action buttons and have the facade watch them.
    void initlize() override;
    void render() override {}
    void renderAnimate() override {}
    // Drops the facade watch this controller made; the watch is shared by every
    // controller of the same input type.
    void destory() override;

    // The fight's switch that lets fighters act; the decisions themselves ignore it.
    bool enabled() override;
    bool moveLEFT() override;
    bool moveRIGHT() override;
    bool defense() override;
    bool attack() override;
    bool jump() override;
    bool jumpQuick() override;
    bool jumpDown() override;
    bool dash() override;
    bool dashJump() override;
    bool skill1() override;
    bool skill2() override;
    bool zhao1() override;
    bool zhao2() override;
    bool zhao3() override;
    bool catch1() override;
    bool catch2() override;
    bool bisha() override;
    bool bishaUP() override;
    bool bishaSUPER() override;
    bool assist() override;
    bool specailSkill() override;
    bool attackAIR() override;
    bool skillAIR() override;
    bool bishaAIR() override;
    bool waiKai() override;
    bool waiKaiW() override;
    bool waiKaiS() override;
    bool ghostStep() override;
    bool ghostJump() override;
    bool ghostJumpDown() override;

private:
    // A facade query of one key: (input type, mode).
    using Query = bool (*)(const std::string&, int);
    static constexpr int HELD = 0;
    static constexpr int BUFFERED = 2;

    bool held(Query key) const { return key(inputType, HELD); }
    bool button(Query key) const { return key(inputType, _justDown); }
    bool buffered(Query key) const { return key(inputType, BUFFERED); }

    // The facade mode of the five action buttons.
    int _justDown = HELD;
};

using FighterKeyCtrlPtr = std::shared_ptr<FighterKeyCtrl>;

}  // namespace qarn
