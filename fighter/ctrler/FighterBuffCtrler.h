#pragma once
// Timed changes of one fighter's statistics: walk speed, attack rate, defence rate and
// flat defence. A change lasts `hold` seconds of logic ticks, then the field gets back the
// value it had before the first buff on it. Each field has at most one running buff: a
// later call on the same field replaces the change and restarts the hold, so changes
// never add up. The three "up" operations also show the buff's effect and aura on the
// fighter. Movie scripts reach it through the fighter's `getBuffCtrl()`.
//
//   fighter->getBuffCtrl()->speedUp(2, 5);      // speed 6 -> 8 for 5 seconds
//   enemy->getBuffCtrl()->speedUp(-3, 2);       // slows the opponent, with the speed aura
//   buffs->render();                            // once per logic tick, from the fighter
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "fighter/ctrler/FighterEffectCtrl.h"
#include "fighter/vos/FighterBuffVO.h"
#include "rt/Object.h"

namespace qarn {

class FighterMain;

class FighterBuffCtrler : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.fighter.ctrler::FighterBuffCtrler")

    explicit FighterBuffCtrler(const std::shared_ptr<FighterMain>& fighter);

    // Where the buff effects and auras are shown; the fighter sets its own effect
    // controller here. None: the buffs apply without showing anything.
    FighterEffectCtrlPtr effectCtrler;

    // `hold` in seconds. The "up" operations change speed, attack rate and defence rate;
    // the "down" ones speed, attack rate and the flat defence.
    void speedUp(double upVal = 0, double hold = 5);
    void attackUp(double rateVal = 0, double hold = 5);
    void defenseUp(double upVal = 0, double hold = 5);
    void speedDown(double downVal = 0, double hold = 5);
    void attackDown(double rateVal = 0, double hold = 5);
    void defenseDown(double downVal = 0, double hold = 5);

    // One logic tick of every running buff; a buff whose hold ran out restores its field
    // and goes away.
    void render();
    // The running buff on a field, or none.
    FighterBuffVOPtr getBuff(std::string_view param) const;
    // Drops the fighter and the running buffs, which end (their auras go away) without
    // restoring anything.
    void destory();

private:
    // The buff on `param` becomes resumeValue + change; the effects are shown when both
    // ids are given. Traces the error and changes nothing when the field is unreachable.
    void setBuff(const std::string& param, double change, double hold, std::string_view effectId = {},
                 std::string_view auraId = {});

    std::weak_ptr<FighterMain> _fighter;
    std::map<std::string, FighterBuffVOPtr, std::less<>> _buffs;
};

using FighterBuffCtrlerPtr = std::shared_ptr<FighterBuffCtrler>;

}  // namespace qarn
