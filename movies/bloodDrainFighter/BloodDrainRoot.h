#pragma once
// The blood-drain fighter's root: the three hooks, frame 1 (a stop) and its one form on
// frame 2, which registers the 50 attack records, puts the drain back to "not drained",
// sets the statistics and hands the character clip `mc` to the engine. Its flags are read
// and written by the character clip, the stand clips and the time stop: `xidaole` (blood
// drained: the stop lasts ten seconds), `xixue` (the grab waits for its victim),
// `timeHalted` (this fighter's time stop runs; other fighters read it on their opponent),
// `zh2` (the stand combo's counter), `bs` (the dash-strike super's follow-up due) and `ST`
// (the first time-stop super variant played). Only the drain and the counter are put back
// by the set-up: every other flag carries over from round to round.
#include "FighterRoot.h"
#include "FlagField.h"
#include "NumberField.h"

namespace bloodDrainFighter {

class BloodDrainRoot : public kit::FighterRoot {
public:
    RT_CLASS("bloodDrainFighter::BloodDrainRoot")
    BloodDrainRoot();

private:
    kit::FlagField xidaole{*this, "xidaole"};
    kit::FlagField xixue{*this, "xixue"};
    kit::FlagField timeHalted{*this, "timeHalted"};
    kit::NumberField zh2{*this, "zh2"};
    kit::FlagField bs{*this, "bs"};
    kit::FlagField st{*this, "ST"};
};

}  // namespace bloodDrainFighter
