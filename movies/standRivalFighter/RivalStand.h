#pragma once
// The rival's stand (`TIMEHALTED_12`, the character clip's child "SP"): summoned beside
// the fighter, it leaves by itself unless the character clip sends it to one of its moves
// (the rush, the launching strike after it, the rising strike and its follow-up, the dash
// strike and its follow-up, the super rush, the diving strike, the throw's blow). It
// strikes with boxes named after the fighter's attacks, opens follow-up windows on its
// owner (each numbered slot with the slots after it), holds the opponent at its carry
// point `move_mc` while its rush, super rush and dive land, and stops and shakes the
// screen while its clash box meets an opposing stand's. At the end of its rush, its super
// rush and its dive it meets a hero stand's rush: that stand is sent to "kj1_end" (the
// rush only) and the held shake ends. Its sounds: the rush's and the super rush's
// `rushcry`; the super rush's plays on when the stand is sent away.
#include "StandClip.h"

namespace standRivalFighter {

class RivalStand : public kit::StandClip {
public:
    RT_CLASS("standRivalFighter::RivalStand")
    RivalStand();

    // Two frames past the throw's "end" on 329: the engine takes an attack clip out after
    // its second-to-last frame, and a stand taken out before it leaves keeps the root's `SP`
    // up, so that no move could call a stand again.
    static constexpr int totalFrames = 331;

private:
    static kit::Stand options(RivalStand& self);
    void drawn();
};

}  // namespace standRivalFighter
