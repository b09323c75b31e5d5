#pragma once
// A bout of the shipped roster played as the game plays one: the shipped catalogue, map0, no
// assists, both sides on the computer, the round time and HP rate given, watched frame by
// frame by FightWatch until the fight ends or goes wrong for good.
//
//   const auto played = fightroster::playBout("staffFighter", "cloneSummonFighter", {.seed = 3});
//   EXPECT_TRUE(played.finished);
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "FightWatch.h"
#include "support/WholeFight.h"

namespace fightroster {

struct BoutSetting {
    unsigned seed = 17;
    int roundSeconds = 20;
    // The lowest HP rate the settings offer: knock-outs come within short rounds.
    double hpRate = 0.5;
    FightWatch::Limits limits{
        .sequenceFrames = 1800, .holdFrames = 900, .errorFrames = 60, .fightFrames = 30000, .shortRound = 120};
};

struct BoutPlayed {
    bool finished = false;
    int frames = 0;
    int longestHold = 0;
    std::map<std::string, std::string> faults;
    // Every line logged during the fight.
    std::vector<std::string> trace;
};

// The game's default settings, 60 s rounds and full HP, with `seed`: those of a fight played
// again because it once went wrong.
BoutSetting defaults(unsigned seed);

// `each` runs after every frame. A bout that does not start fails the calling test.
BoutPlayed playBout(const std::string& fighter, const std::string& opponent, const BoutSetting& setting,
                    const std::function<void(testsupport::WholeFight&)>& each = {});

}  // namespace fightroster
