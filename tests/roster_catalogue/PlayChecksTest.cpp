// Every shipped fighter record played as a player plays it (PlayChecks): from player 1's
// keys, in a real fight against the plain fighter, each of its moves is reached, lands at
// fighting distance, takes no more than its table gives, its hurt poses hold under real
// blows and its counters survive them; save what the movie's roster-expect.txt intends
// and what known-faults.txt lists. One case a record, all its checks on one fight.
#include <string>

#include "PlayChecks.h"
#include "RosterFaults.h"

namespace {

class RosterPlay : public roster::PlayChecks, public testing::WithParamInterface<std::string> {};

TEST_P(RosterPlay, EveryMoveDoesFromTheKeysWhatItsTableMeans) {
    ASSERT_NO_FATAL_FAILURE(enterChecks(GetParam()));
    const auto found = playAll();
    ASSERT_FALSE(HasFatalFailure());
    for (const auto& [check, items] : found) roster::compare(GetParam(), check, items, {GetParam()}, true);
}

INSTANTIATE_TEST_SUITE_P(Shipped, RosterPlay, testing::ValuesIn(roster::idsOf("fighter.xml")),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
