/*
 * Adds two rings to the stock time stop, the brass one ending on the release frame, 211.
 */
#include "StopCall.h"

#include "CompactLook.h"

namespace compactStopFighter {

using kit::Mark;

StopCall::StopCall() : TimeStopClip({}) {
    art.mark({.kind = Mark::Kind::Ring, .from = 2, .to = 30, .x = 0, .y = 0, .size = 140, .color = CompactLook::stillBlue});
    art.mark({.kind = Mark::Kind::Ring, .from = 200, .to = 211, .x = 0, .y = 0, .size = 90, .color = CompactLook::brass});
}

}  // namespace compactStopFighter
