#pragma once
// "qbar_barmc", the super gauge: the level digit `txtmc`, the stacked bars `bar` and the
// number `qi_txt` (text field `txt`), which reads the bars as they are drawn, every frame
// of the stage, in qi units from 0 to 300. On player 2's mirrored block the number is
// turned back so that it reads the right way.
#include "rt/Listener.h"
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class QBarBarMC : public rt::MovieClip {
public:
    RT_CLASS("qbar_barmc")
    QBarBarMC();

private:
    void updateText();

    rt::Listener onFrame_;
};

}  // namespace qarn::uimovies
