#pragma once
// "qbar_mc", one side's gauge block: the assist's face `facemc` (its picture goes into
// `facemc.ct`), the assist gauge `fzqibar`, the super gauge `barmc` and the ready mark
// `readymc` (its animation `mc`) over the face. Frame 1 rests; "fadin" (2) fades the
// block in up to "fadin_fin" (15), "fadout" (16) out up to "fadout_fin" (38); both ends
// stop and send "complete". "destory" (39) holds nothing. Drawn from its outer edge
// inwards; player 2's block is the mirror image.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class QBarMC : public rt::MovieClip {
public:
    RT_CLASS("qbar_mc")
    static constexpr int FADIN = 2;
    static constexpr int FADIN_FIN = 15;
    static constexpr int FADOUT = 16;
    static constexpr int FADOUT_FIN = 38;
    static constexpr int DESTORY = 39;

    QBarMC();
};

}  // namespace qarn::uimovies
