// Every shipped fighter in whole fights against the dodge fighter and another fighter of
// the roster, as the game plays one: the shipped catalogue, map0, both sides on the
// computer, short rounds, played headless through its rounds to the end of the fight,
// with no script failure logged but those the movies list as their own (RosterExpect), and
// no by-name read finding nothing but those the movies list or are known (RosterFaults).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RosterFaults.h"
#include "support/RosterCatalogue.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "rt/Random.h"
#include "support/RosterExpect.h"
#include "support/ShippedFight.h"
#include "support/TraceCapture.h"
#include "support/WholeFight.h"

namespace {

// A fighter of the catalogue and its opponent in a whole fight.
struct Bout {
    std::string fighter;
    std::string opponent;
};

// Every fighter against the dodge fighter, and against the next fighter of the catalogue
// (the last against the first after the dodge fighter), so that each meets another
// fighter of the roster as well.
std::vector<Bout> bouts() {
    const auto ids = roster::idsOf("fighter.xml");
    std::vector<Bout> out;
    for (const auto& id : ids) out.push_back({id, roster::OPPONENT});
    std::vector<std::string> others;
    for (const auto& id : ids)
        if (id != roster::OPPONENT) others.push_back(id);
    for (size_t i = 0; others.size() > 1 && i < others.size(); ++i)
        out.push_back({others[i], others[(i + 1) % others.size()]});
    return out;
}

class RosterFight : public testing::TestWithParam<Bout> {};

TEST_P(RosterFight, AWholeFightRunsToItsEnd) {
    const testsupport::RoundTime clock(10);
    rt::seedRandom(17);
    testsupport::TraceCapture trace;
    const roster::Unanswered reads;
    {
        testsupport::WholeFight fight;
        ASSERT_EQ(testsupport::startShipped(fight, GetParam().fighter, GetParam().opponent, ""), "");
        auto* ctrl = testsupport::WholeFight::ctrl();
        const int frames = fight.playOut(20000);
        EXPECT_TRUE(ctrl->fightFinished) << "still fighting after " << frames << " frames";
        auto& run = *ctrl->gameRunData;
        EXPECT_TRUE(run.p1Wins == 2 || run.p2Wins == 2) << run.p1Wins << ":" << run.p2Wins;
    }
    const testsupport::RosterExpect expect({GetParam().fighter, GetParam().opponent});
    for (const auto& line : expect.unexpected(trace.scriptFailures())) ADD_FAILURE() << line;
    // Every read that found nothing is one the two movies intend, or one the walks of the
    // two fighters know, or one known of this bout.
    const auto& [fighter, opponent] = GetParam();
    auto walks = roster::knownFaults(fighter, "unanswered");
    walks.merge(roster::knownFaults(opponent, "unanswered"));
    roster::compare(fighter + "_vs_" + opponent, "unanswered", reads.seen(), {fighter, opponent}, false, walks);
}

INSTANTIATE_TEST_SUITE_P(Shipped, RosterFight, testing::ValuesIn(bouts()), [](const testing::TestParamInfo<Bout>& i) {
    return i.param.fighter + "_vs_" + i.param.opponent;
});

}  // namespace
