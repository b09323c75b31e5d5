#pragma once
// The fighter-wide fields of a stand fighter's root, through which its character clip, its
// stand (StandClip), the time stop, the hit sparks and the stage markers talk by name: `SP`
// (a stand is out), `SPstate` (its phase, -1 none), `SPX`/`SPY` (where it was sent),
// `removeSP`, `walk`, `forHit`, `shakeX`/`shakeY` (3), `timeHalted` (read by opponents),
// `leftLine`/`rightLine` and `left_line`/`right_line` (the stage markers). StandLink's
// `reset` puts them back at each form's set-up.
//
//   kit::StandRootFields stand{*this};      // a member of the root
#include "FlagField.h"
#include "NumberField.h"

namespace kit {

struct StandRootFields {
    explicit StandRootFields(rt::Object& root);

    FlagField sp;
    NumberField spState;
    NumberField spX;
    NumberField spY;
    FlagField removeSP;
    FlagField walk;
    FlagField forHit;
    NumberField shakeX;
    NumberField shakeY;
    FlagField timeHalted;
    FlagField leftLine;
    FlagField rightLine;
    NumberField leftX;
    NumberField rightX;
};

}  // namespace kit
