#pragma once
// The voice bank ids the engine plays itself; movies fill them through the fighter
// controller and use other ids for banks of their own.
#include <string_view>

namespace qarn {

class FighterVoice {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.fighter.ctrler::FighterVoice";

    // Staggered by a heavy hit.
    static constexpr int HURT = 0;
    // Knocked down.
    static constexpr int HURT_FLY = 1;
    // Knocked out.
    static constexpr int DIE = 2;
};

}  // namespace qarn
