/*
 * Each frame reads the gauge, adds to it and writes it back; the watch calls frame() until that
 * sum reaches the maximum.
 */
#include "GaugeRefill.h"

#include "fighter/FighterActionState.h"
#include "fighter/FighterMain.h"

namespace kit {

GaugeRefill::GaugeRefill(rt::DisplayObject& clip, const EngineRef& fighter, double each, double hurtBonus)
    : fighter_(fighter), each_(each), hurtBonus_(hurtBonus), watch_(clip, [this] { frame(); }) {}

Step GaugeRefill::start() { return watch_.start(); }

void GaugeRefill::frame() {
    const double gauge = fighter_.read("fzqi").toNumber() + each_;
    fighter_.put("fzqi", gauge);
    if (gauge >= qarn::FighterMain::fzqiMax) watch_.on(false);
    // Reads the gauge again so the bonus lands on the sum just written: 50 with 0.05 and 0.4 gives
    // 50.45.
    if (hurtBonus_ != 0 && fighter_.read("actionState").toInt() == qarn::FighterActionState::HURT_ING)
        fighter_.put("fzqi", fighter_.read("fzqi").toNumber() + hurtBonus_);
}

}  // namespace kit
