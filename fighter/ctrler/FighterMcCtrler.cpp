#include "fighter/ctrler/FighterMcCtrler.h"

#include "fighter/FighterMC.h"

namespace qarn {

FighterMcCtrler::FighterMcCtrler(const std::shared_ptr<FighterMain>& fighter) : _fighter(fighter) {}

void FighterMcCtrler::setMc(std::shared_ptr<FighterMC> mc) { _mc = std::move(mc); }

void FighterMcCtrler::touchFloor() {}

void FighterMcCtrler::destory() {
    if (auto mc = std::move(_mc)) mc->destory();
    _fighter.reset();
    effectCtrler.reset();
}

}  // namespace qarn
