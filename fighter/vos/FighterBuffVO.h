#pragma once
// One running buff of a fighter: the field it changes, the field's value from before the
// first buff on it, and the logic ticks left. Aura views watch `finished` to know when to
// go away.
//
//   auto buff = rt::make<FighterBuffVO>("speed", 5);   // 300 ticks at 60 frames per second
//   while (!buff->render()) {}                          // one call per logic tick
#include <memory>
#include <string>

#include "rt/Object.h"

namespace qarn {

class FighterBuffVO : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.fighter.vos::FighterBuffVO")

    // `hold` in seconds.
    explicit FighterBuffVO(std::string field, double hold = 1);

    // "speed", "attackRate", "defenseRate" or "defense".
    const std::string param;
    double resumeValue = 0;
    bool finished = false;

    // The hold becomes `v` seconds at the current fight frame rate, counted from now.
    void setHold(double v);
    // One logic tick; answers true once the hold has run out.
    bool render();

    double holdFrame() const { return _holdFrame; }

private:
    double _holdFrame = 1;
};

using FighterBuffVOPtr = std::shared_ptr<FighterBuffVO>;

}  // namespace qarn
