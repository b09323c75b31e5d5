#pragma once
// An attack clip of the intangible fighter that writes its owner's root fields (`woodhit`,
// `flameHit`, `hwall`, `swx`): the writes wait for the controller, so a clip that was never
// handed to the fight stands as a picture and changes nothing.
#include <string>

#include "AttackClip.h"
#include "rt/Value.h"

namespace intangibleFighter {

class OwnedClip : public kit::AttackClip {
public:
    explicit OwnedClip(int totalFrames) : AttackClip(totalFrames) {}

protected:
    bool launched() const { return attacker.ref().resolve() != nullptr; }
    // The owner root's field `field` set to `v`; nothing before launch.
    kit::Step setOwnerField(std::string field, rt::Value v) const;
};

}  // namespace intangibleFighter
