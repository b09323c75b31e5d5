// Every shipped fighter's moves do in a fight what its tables say (MoveChecks), save what
// the movie's roster-expect.txt intends and what known-faults.txt lists. A fighter that
// does not come back to neutral before a label is "stuck <label>" ("stuck-follow" in the
// follow-up check, whose moves run in another order).
#include <string>

#include "MoveChecks.h"
#include "RosterFaults.h"

namespace {

class RosterChecks : public roster::MoveChecks, public testing::WithParamInterface<std::string> {};

TEST_P(RosterChecks, EveryAttackOfTheTableLands) {
    ASSERT_NO_FATAL_FAILURE(enterFight(GetParam()));
    const auto found = attacks();
    roster::compare(GetParam(), "uncarried", found.uncarried, {GetParam()}, true);
    roster::compare(GetParam(), "unlanded", found.unlanded, {GetParam()}, true);
    roster::compare(GetParam(), "stuck", found.stuck, {GetParam()}, true);
}

TEST_P(RosterChecks, EveryFollowUpCanBeTaken) {
    ASSERT_NO_FATAL_FAILURE(enterFight(GetParam()));
    const auto found = followUps();
    roster::compare(GetParam(), "untaken", found.untaken, {GetParam()}, true);
    roster::compare(GetParam(), "stuck-follow", found.stuck, {GetParam()}, true);
}

INSTANTIATE_TEST_SUITE_P(Shipped, RosterChecks, testing::ValuesIn(roster::idsOf("fighter.xml")),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
