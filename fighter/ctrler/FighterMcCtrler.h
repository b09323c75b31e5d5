#pragma once
// The action machine of one fighter (`$mc_ctrler` in fighter movies): it turns inputs
// into moves by playing labels on the fighter's character clip through the clip wrapper.
// This class holds the machine's links (fighter, effect controller, clip wrapper) and the
// entry points the clip wrapper uses; the machine's ticks, actions and hurt handling are
// not part of it yet.
#include <memory>

#include "fighter/ctrler/FighterEffectCtrl.h"
#include "rt/Object.h"

namespace qarn {

class FighterMain;
class FighterMC;

class FighterMcCtrler : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.fighter.ctrler::FighterMcCtrler")

    explicit FighterMcCtrler(const std::shared_ptr<FighterMain>& fighter);

    // The fighter's effect controller, set before the movie's hook receives the machine.
    FighterEffectCtrlPtr effectCtrler;

    // Installs the character clip wrapper (the machine owns it from here on).
    void setMc(std::shared_ptr<FighterMC> mc);
    const std::shared_ptr<FighterMC>& getFighterMc() const { return _mc; }
    std::shared_ptr<FighterMain> fighter() const { return _fighter.lock(); }

    // Landing. The clip wrapper calls it when a fighter that fell where it stood comes to
    // lie; the landing action itself belongs to the machine's air handling.
    virtual void touchFloor();

    // Destroys the clip wrapper and drops the fighter and the effect controller.
    virtual void destory();

private:
    std::shared_ptr<FighterMC> _mc;
    std::weak_ptr<FighterMain> _fighter;
};

using FighterMcCtrlerPtr = std::shared_ptr<FighterMcCtrler>;

}  // namespace qarn
