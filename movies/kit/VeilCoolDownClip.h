#pragma once
// The cool-down after an intangibility ("VeilCDMC", kit::Veil): an attack clip without a
// hit box. Frame 1 raises `VeilCD` and `clearVeil` and counts from 0; frame 2 ("loop")
// goes to "end" once the count reaches `passes` (`proPasses` after a perfect dodge);
// frame 29 goes back to "loop" and counts one pass, so the loop's test sees the new count;
// frame 30 ("end") lowers both flags, frame 31 leaves. With `passField` the root shows the
// count in that field.
#include <string>

#include "AttackClip.h"
#include "EngineRef.h"
#include "Veil.h"

namespace kit {

class VeilCoolDownClip : public AttackClip {
public:
    RT_CLASS("kit::VeilCoolDownClip")
    VeilCoolDownClip() : VeilCoolDownClip(VeilOptions{}) {}
    explicit VeilCoolDownClip(const VeilOptions& options);

private:
    void count(int passes);
    bool launched() const { return attacker.ref().resolve() != nullptr; }

    const EngineRef root_;
    int passes_;
    int proPasses_;
    std::string passField_;
    int count_ = 0;
};

}  // namespace kit
