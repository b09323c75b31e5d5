#include "BatSelfRegisteringClip.h"

#include "BatCompanionLook.h"

namespace batFighter {

using kit::Mark;

BatSelfRegisteringClip::BatSelfRegisteringClip() : AttackClip(14) {
    at(1, registerSelf(), toBack(), attacker.setCrossMap(true));
    at(2, attacker.setCrossMap(true));
    art.underMark({.kind = Mark::Kind::Shadow, .from = 2, .to = 12, .x = 0, .y = 0, .size = 90, .color = BatCompanionLook::night});
}

}  // namespace batFighter
