#include "BatLaunch.h"

#include "GameSprites.h"
#include "fighter/FighterAttacker.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"

namespace batFighter {

void launchFrom(rt::MovieClip& launcher, const std::string& childName, const kit::Launch& launch) {
    auto child = launcher.getChildByName(childName);
    if (!child) return;
    auto me = std::dynamic_pointer_cast<qarn::FighterAttacker>(kit::sprites::own(launcher));
    if (!me || !me->getCtrler()) return;
    auto owner = std::dynamic_pointer_cast<qarn::FighterMain>(me->getOwner());
    auto fighterCtrler = me->getCtrler()->owner_fighter_ctrler();
    auto machine = me->getCtrler()->owner_mc_ctrler();
    if (!owner || !fighterCtrler || !machine) return;
    auto root = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(fighterCtrler->self());
    auto clip = root ? root->child<rt::DisplayObjectContainer>("mc") : nullptr;
    if (!clip) return;
    const int direct = owner->direct();
    const double x = owner->x(), y = owner->y();
    owner->direct(me->direct());
    owner->x(me->x());
    owner->y(me->y());
    const auto giveBack = [&] {
        owner->direct(direct);
        owner->x(x);
        owner->y(y);
    };
    clip->addChild(child);
    try {
        machine->addAttacker(childName, launch.options());
    } catch (...) {
        giveBack();
        throw;
    }
    giveBack();
}

}  // namespace batFighter
