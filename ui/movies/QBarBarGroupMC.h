#pragma once
// "qbar_barmcgroup", the super gauge's stacked bars: `bar1` to `bar3` lie on one another,
// each a brighter colour, drawn from x = 0 so that their x scale is their fill; `bar4` is
// the full mark's glowing edge.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class QBarBarGroupMC : public rt::MovieClip {
public:
    RT_CLASS("qbar_barmcgroup")
    static constexpr double WIDTH = 56;
    static constexpr double HEIGHT = 10;

    QBarBarGroupMC();
};

}  // namespace qarn::uimovies
