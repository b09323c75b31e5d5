#pragma once
// One side's faces on the HP strip over a "hpbar_facegroup" clip: the fighting fighter,
// then the team members still to come, in team order.
#include <array>
#include <memory>

#include "data/GameRunFighterGroup.h"
#include "rt/MovieClip.h"
#include "ui/fight/FightFaceUI.h"

namespace qarn {

class FightFaceGroup {
public:
    explicit FightFaceGroup(rt::MovieClipPtr mc);

    void setFighter(const GameRunFighterGroup& group);
    const FightFaceUI& slot(int i) const { return *slots_[size_t(i)]; }

private:
    rt::MovieClipPtr mc_;
    std::array<std::unique_ptr<FightFaceUI>, 3> slots_;
};

}  // namespace qarn
