#pragma once
// One side's energy bar over an "energy_bar" clip: the fill eases towards the fighter's
// energy; below 30 % it flashes, in overload it holds the alternate colour; the label
// follows the same mode and shows the fighter's comic type.
#include "fighter/FighterMain.h"
#include "rt/MovieClip.h"
#include "ui/fight/EnergyBarPart.h"

namespace qarn {

class EnergyBar {
public:
    explicit EnergyBar(rt::MovieClipPtr mc);

    void setFighter(const FighterMainPtr& fighter);
    void setDirect(int direct);
    void render();
    void destory() { fighter_ = nullptr; }

    const rt::MovieClipPtr& ui() const { return mc_; }
    const EnergyBarPart& bar() const { return bar_; }
    const EnergyBarPart& label() const { return label_; }

private:
    rt::MovieClipPtr mc_;
    rt::MovieClipPtr txtmc_;
    FighterMainPtr fighter_;
    EnergyBarPart bar_;
    EnergyBarPart label_;
};

}  // namespace qarn
