#pragma once
// The arcade score in a "score_mc" clip's `ct`: ten digits, zero-padded.
#include "lumo/display/MCNumber.h"
#include "rt/DisplayObjectContainer.h"

namespace qarn {

class FightScoreUI {
public:
    explicit FightScoreUI(const rt::ContainerPtr& ct);

    // Shown as an unsigned 32-bit number.
    void setScore(double v) { number_->setNumber(v); }
    const lumo::MCNumberPtr& number() const { return number_; }

private:
    lumo::MCNumberPtr number_;
};

}  // namespace qarn
