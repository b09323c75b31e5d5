#pragma once
// "qbar_readymc", the animation of the assist's ready mark: "READY" pulsing over the
// assist's face, centred on the origin so that mirroring keeps it in place. It rests on
// frame 1 until played.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class QBarReadyMC : public rt::MovieClip {
public:
    RT_CLASS("qbar_readymc")
    static constexpr int TOTAL = 20;
    QBarReadyMC();
};

}  // namespace qarn::uimovies
