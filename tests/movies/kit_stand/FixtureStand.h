#pragma once
// The fixture's stand, in the hero's manner or (`rival`) the rival's: summoned and sent
// nowhere it leaves by itself on frame 9 ("end" on 6); "rush" walks its owner forward at
// half speed with its cry sounding while it hits with "kj1" and keeps the owner's attack,
// specials and supers closed, then opens the attack "k6", zhao2 and the supers; "touch"
// dashes until its checker `pz` meets the opponent's body and then marks the owner's clip "touched" (or, while the
// owner's root stands in `timeHalted`, "touched in a stop").
#include "FileSound.h"
#include "StandClip.h"

namespace kitStand {

// The rush's cry: a long sound of the application folder.
class RushCry : public fx::FileSound {
public:
    RT_CLASS("kitStand::RushCry")
    RushCry() : FileSound("assets/bgm/fight1.wav") {}
};

class FixtureStand : public kit::StandClip {
public:
    RT_CLASS("kitStand::FixtureStand")
    explicit FixtureStand(bool rival = false);

    // The rival's own step before an owner attack: marks the owner's clip with the label.
    void asked(const std::string& label);
};

}  // namespace kitStand
