#pragma once
// The art of the bat fighter's moves from frame 500 on (transformation, ultimate, closing
// poses, supers, specials, throws and the companion-form moves), one MoveArt a move, from
// BatLook's poses: a move is drawn as a wind-up, its strike and its recovery, or as a
// gathering of power, with the marks of its hits. Their hit boxes are placed by the frame
// table (BatLaterMoves.cpp) on the frames its hits need.
#include <cstdint>

#include "CharacterClip.h"
#include "Mark.h"
#include "Pose.h"

namespace batFighter {

struct BatLaterArt {
    // Wind-up from frame 0, the strike pose at `hit` (counted from the move's first frame),
    // back to the stance at `back`; a mark of `kind` on the strike.
    static kit::MoveArt strike(int hit, int back, const kit::Pose& pose, kit::Mark::Kind kind = kit::Mark::Kind::Slash,
                               uint32_t color = 0);
    // Power gathering from frame 0 to `to`, then the release pose.
    static kit::MoveArt gather(int to, const kit::Pose& release, uint32_t color = 0);
    // A leap that falls back (the frames repeat while falling).
    static kit::MoveArt leap();
    // Held in one pose.
    static kit::MoveArt hold(const kit::Pose& pose);
    // The transformation: the wings spread in a dark aura.
    static kit::MoveArt transformation();
    // The ultimate: a long hold in the dark, then the rush of its last frames.
    static kit::MoveArt ultimate();
    static kit::MoveArt intro();
    static kit::MoveArt win();
    static kit::MoveArt lose();
};

}  // namespace batFighter
