// Every shipped assist called into a fight that is not training, by the dodge fighter
// against the dodge fighter: it joins the fight, plays its call and leaves it, with no
// script failure logged.
#include <algorithm>
#include <string>

#include "support/RosterCatalogue.h"
#include "data/GameMode.h"
#include "fighter/events/FighterEvent.h"
#include "fighter/events/FighterEventDispatcher.h"
#include "support/MovieRig.h"

namespace {

class RosterAssists : public testsupport::MovieRig, public testing::WithParamInterface<std::string> {
protected:
    int mode() const override { return qarn::GameMode::SINGLE_VS_PEOPLE; }
    bool inFight() const {
        const auto& list = screen->getGameSprites();
        return std::find(list.begin(), list.end(), assist) != list.end();
    }
};

TEST_P(RosterAssists, IsCalledPlaysItsCallAndLeavesWithNoScriptFailure) {
    ASSERT_NO_FATAL_FAILURE(fight(roster::OPPONENT, GetParam(), {{roster::ENDLESS_OPPONENT, roster::OPPONENT_MOVIE, 2}},
                                  roster::ENDLESS_OPPONENT));
    ctrl()->gameRunData->gameTime = -1;
    opponent()->x(me()->x() + 160);
    qarn::FighterEventDispatcher::dispatchEvent(me(), qarn::FighterEvent::ADD_ASSISTER);
    ASSERT_TRUE(inFight()) << "the call brings the assist into the fight";
    int ticks = 0;
    for (; ticks < 6000 && inFight(); ++ticks) {
        for (const auto& f : {me(), opponent()}) f->hp = f->hpMax;
        frames(1);
    }
    EXPECT_FALSE(inFight()) << "still in the fight after " << ticks << " frames";
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Shipped, RosterAssists, testing::ValuesIn(roster::idsOf("assist.xml")),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
