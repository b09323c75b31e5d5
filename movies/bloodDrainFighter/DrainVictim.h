#pragma once
// The victim of the blood-drain grab (`XXVIII_63`, instance "drainee"): while it waits
// (frames 2 and 3 in a loop) it keeps its owner's attack slots closed, lets it pass
// through the opponent, arms it in a yellow glow and shows the owner's crawling walk; its
// body box `bdmn` is what the owner walks into to drain. Either fighter at 0 HP, or a
// drain, sends it to its ending "B": the owner's speed back to 13 and the drain's wait over.
#include <memory>

#include "AttackClip.h"

namespace bloodDrainFighter {

class BloodDrainClip;

class DrainVictim : public kit::AttackClip {
public:
    RT_CLASS("bloodDrainFighter::DrainVictim")
    DrainVictim();

    static constexpr int totalFrames = 7;

private:
    // The owner's character clip overlay `child` shown on `label`.
    kit::Step overlay(const char* child, const char* label) const;
    // Either fighter has no HP left.
    kit::Test someoneDown() const;
    kit::Step endWait() const;
    // The owner's character clip.
    std::shared_ptr<BloodDrainClip> ownerClip() const;
};

}  // namespace bloodDrainFighter
