#pragma once
// The compact time-stop fighter's character clip (`mc` of its root): every pose and move
// on one timeline of 1312 frames, which the engine's action machine jumps between labels
// and steps one frame per animation tick. Its frame scripts steer each move through the
// root's controllers; it launches the time stop "stopcall", the dive's landing blast "U"
// and the bullet "air", and carries the opponent toward its point "XU" in the second super.
//
// Its one operation, `hitsUp(on)` (also by name), keeps a hurt opponent hittable on every
// stage frame while its clip shows "被打"; the two supers turn it on and off.
#include "CharacterClip.h"
#include "Watch.h"

namespace compactStopFighter {

class CompactClip : public kit::CharacterClip {
public:
    RT_CLASS("compactStopFighter::CompactClip")
    CompactClip();

private:
    kit::Step hitsUp(bool on);
    // The ultimate's screen asks for the face "岚生2", which the root never registers: the
    // screen shows without a face and the engine reports the missing one. The call goes by
    // name, past the check that every face shown is registered.
    kit::Step ultimateScreen() const;

    kit::Watch hitsUpWatch_;
};

}  // namespace compactStopFighter
