#pragma once
// A face slot of the HP strip over a "hpbar_facemc" clip: the fighter's strip picture, or
// hidden without a fighter.
#include "data/FighterVO.h"
#include "rt/MovieClip.h"

namespace qarn {

class FightFaceUI {
public:
    explicit FightFaceUI(rt::MovieClipPtr mc);

    void setData(const std::shared_ptr<FighterVO>& data);
    const rt::MovieClipPtr& ui() const { return mc_; }

private:
    rt::MovieClipPtr mc_;
    rt::ContainerPtr ct_;
};

}  // namespace qarn
