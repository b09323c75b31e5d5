#pragma once
// The pocket-release clip ("pp"), kept on the hidden opponent while it is in the pocket
// space: after 60 animation ticks (frame 61), or when a move sends it to "end" (the release
// of frame 75), the opponent shows again, the owner root's `swx` goes back to 0 and the
// fighter stops crossing; the character clip then drops its hold of the opponent. The timed
// release strikes the opponent up ("tk1atm") and down ("swatm"), the other one with
// "sw1atm".
#include "OwnedClip.h"

namespace intangibleFighter {

class PocketReleaseClip : public OwnedClip {
public:
    RT_CLASS("intangibleFighter::PocketReleaseClip")
    PocketReleaseClip();

private:
    kit::Step letOut() const;
};

}  // namespace intangibleFighter
