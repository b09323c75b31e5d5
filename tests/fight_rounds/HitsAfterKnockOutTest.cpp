// Once a round is decided the blows still landing count for nothing: whole fights of
// shipped fighters on the computer, each round's combo counts as the knock-out or the
// clock left them, compared with every frame of the round's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ctrl/GameLogic.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "ctrl/game_ctrls/GameEndCtrl.h"
#include "data/GameMode.h"
#include "rt/Random.h"
#include "support/ShippedFight.h"
#include "support/WholeFight.h"

namespace {

struct Case {
    const char* p1;
    const char* p2;
    unsigned seed;
};

class HitsAfterKnockOutTest : public testing::TestWithParam<Case> {};

// The first frame on which the end is shown sets the baseline for both sides, and the later frames
// of that end are compared with it.
TEST_P(HitsAfterKnockOutTest, CombosStopCountingAtTheRoundsEnd) {
    const testsupport::RoundTime clock(30);
    rt::seedRandom(GetParam().seed);
    testsupport::WholeFight fight;
    ASSERT_EQ(testsupport::startShipped(fight, GetParam().p1, GetParam().p2, "pincerSlamAssist"), "");
    auto* ctrl = testsupport::WholeFight::ctrl();
    // No fighter, or a fighter without a hits record, counts as zero hits.
    const auto hits = [](const qarn::FighterMainPtr& f) {
        auto record = f ? qarn::GameLogic::getHitsObj(f->id) : nullptr;
        return record ? record->hits : 0;
    };
    int ends = 0, later = 0;
    int atEnd[2] = {0, 0};
    bool ending = false;
    fight.playOut(60 * 300, [&] {
        // The end controller alone is not enough: hits that land before it reports itself shown
        // still belong to the baseline.
        const bool shown = ctrl->endCtrl() && ctrl->endCtrl()->shown();
        const int now[2] = {hits(fight.p1()), hits(fight.p2())};
        if (shown && !ending) {
            ++ends;
            std::copy(now, now + 2, atEnd);
        } else if (shown) {
            // Only growth fails. With a baseline of 5, a count cleared to 0 passes and a count of
            // 6 does not.
            for (int side = 0; side < 2; ++side)
                if (now[side] > atEnd[side]) {
                    ++later;
                    ADD_FAILURE() << "round " << ctrl->gameRunData->round << ": side " << side + 1 << "'s combo went on from "
                                  << atEnd[side] << " to " << now[side] << " after the round's end";
                    // Raising the baseline reports each growth once; otherwise a combo gone from 5
                    // to 6 would fail again on each remaining frame.
                    atEnd[side] = now[side];
                }
        }
        ending = shown;
    });
    EXPECT_TRUE(ctrl->fightFinished);
    // Guards against a pass in which hardly any round end was compared.
    EXPECT_GE(ends, 2);
    EXPECT_EQ(later, 0);
}

// Test names may hold only letters, digits and underscores, hence the underscore between the two
// fighters.
INSTANTIATE_TEST_SUITE_P(Fights, HitsAfterKnockOutTest,
                         testing::Values(Case{"batFighter", "guardCrushFighter", 3}, Case{"trioFighter", "markerIntroFighter", 3}),
                         [](const auto& info) { return std::string(info.param.p1) + "_" + info.param.p2; });

}  // namespace
