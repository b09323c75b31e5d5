// Whole fights of the older fighters whose win rates stood far from the field, computer
// against computer on map0 against the plain fighter, three seeds: a blow strikes once. A box
// that stands past the engine's 4-tick hit gap strikes again while the opponent is still in
// it, so one swing took two or three times the HP of its table. Each hit of the fighter that
// takes HP is noted by its id, the frame and the fighter's label; the same id taking HP
// again within a few frames of the same label is a repeated hit (a chain's next swing shows
// its own label), save for the ids that strike on and on by design.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BoutPlay.h"

namespace {

struct Blows {
    std::string fighter;
    // Ids that strike on and on by design: flurries, grinding clips, clone barrages, a clip
    // restarted for each blow.
    std::set<std::string> flurries;
};
void PrintTo(const Blows& b, std::ostream* out) { *out << b.fighter; }

// A box left standing strikes again each time the hit gap (4 animation ticks, about 30 frames
// with the freeze of the hit) runs out; a second swing of the same move comes later.
constexpr int REPEAT_FRAMES = 40;
const std::vector<unsigned> SEEDS = {5, 17, 201787};

class SingleBlows : public testing::TestWithParam<Blows> {};

TEST_P(SingleBlows, EachBlowStrikesOnceAgainstThePlainFighter) {
    const auto& [fighter, flurries] = GetParam();
    std::vector<std::string> repeats;
    std::set<std::string> struck;
    for (const unsigned seed : SEEDS) {
    std::map<std::string, std::pair<int, std::string>> lastHit;
    double hp = -1;
    int frame = 0;
    const auto played = fightroster::playBout(fighter, "plainFighter", {.seed = seed, .roundSeconds = 60, .hpRate = 1}, [&](testsupport::WholeFight& fight) {
        ++frame;
        const auto& opponent = fight.p2();
        if (!opponent) return;
        if (opponent->hp + 1e-6 < hp && opponent->hurtHit) {
            const std::string id = opponent->hurtHit->id;
            const std::string label = fight.label(fight.p1());
            struck.insert(id);
            const auto last = lastHit.find(id);
            if (!flurries.contains(id) && last != lastHit.end() && frame - last->second.first <= REPEAT_FRAMES &&
                label == last->second.second) {
                std::ostringstream what;
                what << id << " in " << label << " at frames " << last->second.first << " and " << frame << " (" << hp - opponent->hp
                     << " HP), seed " << seed;
                repeats.push_back(what.str());
            }
            lastHit[id] = {frame, label};
        }
        hp = opponent->hp;
    });
    EXPECT_TRUE(played.finished);
    }
    std::string ids;
    for (const auto& id : struck) ids += id + " ";
    EXPECT_EQ(repeats, std::vector<std::string>{}) << "hits that took HP: " << ids;
}

INSTANTIATE_TEST_SUITE_P(Shipped, SingleBlows,
                         testing::Values(Blows{"clockStopFighter", {}}, Blows{"cinematicFighter", {"bs1", "hitWall"}},
                                         Blows{"frameRateFighter", {"d2", "xanh", "plt", "purple", "purple2", "kk", "kk2"}},
                                         Blows{"moverFighter", {"cbs1", "z32", "k3"}}),
                         [](const testing::TestParamInfo<Blows>& i) { return i.param.fighter; });

}  // namespace
