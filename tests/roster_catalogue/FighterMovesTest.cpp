// Every shipped fighter through its moves in a fight against the dodge fighter (its
// endless-stock entry, standing plainly): every label of its character clip, started
// through the action machine's own action start, plays back to neutral (or comes to rest
// on a stop, or loops, as a walk does) with no script failure logged but those the movie
// lists as its own (RosterExpect); the labels the
// engine or the clip shows stopped are shown so for a moment. HP is kept full and the
// round clock stands still, so that neither a knock-out nor the time ends the fight while
// the moves run (the whole fights of WholeFightTest end by knock-outs and time). Every
// by-name read that finds nothing on its object during the walk is one the movie lists,
// or a known fault (RosterFaults).
#include <string>

#include "RosterFaults.h"
#include "RosterRig.h"
#include "support/RosterExpect.h"

namespace {

class RosterMoves : public roster::RosterRig, public testing::WithParamInterface<std::string> {};

TEST_P(RosterMoves, EveryLabelPlaysToNeutralWithNoScriptFailure) {
    const roster::Unanswered reads;
    ASSERT_NO_FATAL_FAILURE(enter(GetParam(), roster::ENDLESS_OPPONENT));
    const auto held = heldLabels();
    // A copy: a move that changes form hands the fighter a new clip, and the old one goes.
    const auto labels = clip()->labels();
    // A move that changes the fighter's form (a frame of its root) is followed by a change
    // back, so that every label plays on the clip it belongs to.
    const int form = root()->currentFrame();
    size_t errorsBefore = scriptErrors().size();
    const testsupport::RosterExpect expect({GetParam()});
    for (const auto& l : labels) {
        // The last move's own attack clips play out first (for a while: some stay for the
        // fight), so that one which plays a follow-up of its owner on its hit (a clone's
        // strike) does not take over this label.
        run([this] { return !ownAttackClipsOut(); }, 240);
        ASSERT_TRUE(onForm(form)) << "not back in neutral before " << l.name << " (" << stateLine() << ")";
        if (held.contains(l.name)) {
            machine().gotoAndStop(rt::Value(l.name));
            run([] { return false; }, 12);
            machine().idle();
        } else {
            const std::string why = playMove(l.name);
            EXPECT_EQ(why, "") << l.name;
            if (!neutral()) machine().idle();
        }
        const auto errors = scriptErrors();
        for (size_t i = errorsBefore; i < errors.size(); ++i)
            if (!expect.expected(errors[i])) ADD_FAILURE() << l.name << ": " << errors[i];
        errorsBefore = errors.size();
    }
    roster::compare(GetParam(), "unanswered", reads.seen(), {GetParam(), roster::OPPONENT}, true);
}

INSTANTIATE_TEST_SUITE_P(Shipped, RosterMoves, testing::ValuesIn(roster::idsOf("fighter.xml")),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
