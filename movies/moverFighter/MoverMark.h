#pragma once
// The impact marks of the opponent-mover's contact checks (`wall` on a side, `zui` on the
// floor): attack clips without a hit box that the check adds to the character clip. On
// frame 1 each hands itself to the fight, sets itself once on the opponent and shakes the
// screen; a later frame flashes it white, and `zui` goes behind the other game sprites.
#include "AttackClip.h"

namespace moverFighter {

struct MarkLook {
    double shake = 3;
    int shineOn = 5;
    int toBackOn = 0;
    int frames = 24;
};

class MoverMark : public kit::AttackClip {
public:
    RT_CLASS("moverFighter::MoverMark")
    MoverMark() : MoverMark(MarkLook{}) {}
    explicit MoverMark(MarkLook look);
};

}  // namespace moverFighter
