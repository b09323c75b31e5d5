// The move checks on a fighter made for them (tests/movies/checked_fighter): a strike
// beyond the fixed distances lands at its own reach, a rush's strike at its reach from
// where it starts, a long move is played to its end, and a move that leaves the fight
// dimmed is noted stuck while the labels after it are still checked; a hit with no
// stagger and one struck with no box count as landed, a super's branch for a low gauge is
// played too, and a wall-crash's crash clip carries its id (it lands only at a wall).
// Every follow-up is taken: the air attack's from a jump, the air skill's late in the
// fall, one a move spent earlier in the fight in a fresh fight, one opened in a long
// hit-stop, one whose first frame opens another on the same input (seen while the keys
// are held), and those opened only on a miss, on a staggered opponent and on one in the
// air.
#include <string>

#include "MoveChecks.h"

namespace {

const std::vector<testsupport::ExtraFighter> CHECKED{{"checked_fighter", "assets/test/fighter/checked_fighter.movie", 1}};

class CheckedFighter : public roster::MoveChecks {};

TEST_F(CheckedFighter, EveryAttackLandsAtItsReachAndPastAStuckMove) {
    ASSERT_NO_FATAL_FAILURE(enterFight("checked_fighter", CHECKED));
    const auto found = attacks();
    EXPECT_EQ(found.uncarried, std::set<std::string>{});
    EXPECT_EQ(found.unlanded, std::set<std::string>{"crash"});
    EXPECT_EQ(found.stuck, std::set<std::string>{"招2"});
}

TEST_F(CheckedFighter, EveryFollowUpIsTakenInTheFightThatOpensIt) {
    ASSERT_NO_FATAL_FAILURE(enterFight("checked_fighter", CHECKED));
    const auto found = followUps();
    EXPECT_EQ(found.untaken, std::set<std::string>{});
    EXPECT_EQ(found.stuck, std::set<std::string>{});
}

}  // namespace
