#pragma once
// A beast warden who opens the super screen, flashes blue and lets a tiger out of her cage:
// a second fighter of her caller's side, driven by the computer, that draws the opponent
// onto itself until it has lost 500 HP and leaves by itself; she goes at once. One tiger
// a side at a time: the tiger's root is named "tiger" and the side's team id, and a call
// while that root stands in the player layer summons nothing.
#include <string>

#include "AssistRoot.h"

namespace tigerSummon {

struct TigerSummonRoot : kit::AssistRoot {
    RT_CLASS("tigerSummonAssist::TigerSummonRoot")
    TigerSummonRoot();

    static std::string tigerName(int teamId) { return "tiger" + std::to_string(teamId); }

private:
    void summon();
};

}  // namespace tigerSummon
