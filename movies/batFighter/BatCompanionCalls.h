#pragma once
// The character clip's commands to its companion (the attack sprite "batmc" of the
// fighter's team, found through the action machine at each use): play one of its labels,
// or leave the fight. While no companion is there a command does nothing, and the frame's
// other steps run.
//
//   const BatCompanionCalls companion{machine};
//   at(1144, companion.plays("青萤-砍1"));
//   at(1714, companion.leaves());
#include <string>

#include "MachineCalls.h"
#include "Step.h"
#include "fighter/ctrler/FighterAttackerCtrler.h"

namespace batFighter {

class BatCompanionCalls {
public:
    static constexpr const char* NAME = "batmc";

    explicit BatCompanionCalls(const kit::MachineCalls& machine) : machine_(machine) {}
    BatCompanionCalls(const BatCompanionCalls&) = delete;
    BatCompanionCalls& operator=(const BatCompanionCalls&) = delete;

    kit::Step plays(std::string label) const;
    kit::Step leaves() const;
    // The companion's controller now, or none.
    rt::Ref<qarn::FighterAttackerCtrler> find() const;

private:
    const kit::MachineCalls& machine_;
};

}  // namespace batFighter
