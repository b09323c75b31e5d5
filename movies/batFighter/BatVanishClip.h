#pragma once
// The vanish burst launched right after a super hit (`消失` after "bs3", `消失1` after
// "czh3bs1", `消失2` after "czh3bs10"): never a target; when that hit has hurt the
// opponent (a guard does not count) frame 1 plays "xs" (frame 22), from where it launches
// its bursts `xx1`, `xx2` and `xx3` where it stands and leaves; without the hit it plays
// its plain frames and leaves at frame 21.
//
//   kit::child<BatVanishClip>("消失", std::string("bs3"), 2)   // xx1 at 23, xx3 at 25, gone at 26
//   kit::child<BatVanishClip>("消失1", std::string("czh3bs1"), 3)   // xx1, xx2, xx3 at 23, 25, 27; gone at 28
#include <string>

#include "AttackClip.h"

namespace batFighter {

struct BatVanishClip : kit::AttackClip {
    RT_CLASS("batFighter::batVanishClip")
    BatVanishClip() : BatVanishClip("bs3", 2) {}
    // `bursts` 2: `xx1` and `xx3`; 3: `xx1`, `xx2` and `xx3`.
    BatVanishClip(const std::string& waitsFor, int bursts);
};

}  // namespace batFighter
