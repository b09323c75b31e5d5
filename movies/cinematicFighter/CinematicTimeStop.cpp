/*
 * Hands the base TimeStopClip a 30-frame schedule with its rules for the hold, then adds two rings
 * drawn over those frames.
 */
#include "CinematicTimeStop.h"

#include "CinematicLook.h"

namespace cinematicFighter {

using kit::Mark;

CinematicTimeStop::CinematicTimeStop()
    : TimeStopClip({.start = 1,
                    .release = 29,
                    .end = 30,
                    .banned = std::nullopt,
                    .opensAtEnd = std::nullopt,
                    .endsOpponentSuper = false,
                    .guardToNeutral = true,
                    .gravityOffInHurt = true}) {
    art.mark({.kind = Mark::Kind::Ring, .from = 2, .to = 28, .x = 0, .y = -60, .size = 160, .color = CinematicLook::cyan});
    // Starts while the first ring still shows, overlaps it from 20 to 28 and lasts to the end
    // frame.
    art.mark({.kind = Mark::Kind::Ring, .from = 20, .to = 30, .x = 0, .y = -60, .size = 90, .color = CinematicLook::violet});
}

}  // namespace cinematicFighter
