#pragma once
// The seal's drain `死亡mc_56` (`diemc`): frame 1 takes its owner's HP (`selfhp`) and a tenth
// of it (`losehp`); each pass of its loop from "扣血" takes that tenth straight off the
// owner's HP on frame 30 (no defence, no test), makes an owner whose HP is gone take its own
// knock-down "sispbs4" (`test_kill`: the engine carries the death out from that hurt, never
// in training) and leaves the fight once the owner is dead or has won.
#include "OwnedClip.h"

namespace teleportFighter {

class SealClip : public OwnedClip {
public:
    RT_CLASS("teleportFighter::SealClip")
    SealClip();

    double selfhp = 0;
    double losehp = 0;

    void test_kill();

private:
    kit::Step drain();
};

}  // namespace teleportFighter
