// Whole fights of the stand fighters played again with the seed and the default settings
// (60 s rounds, full HP) that led into a fault; each also checks that its fight still
// passes the point that went wrong.
#include <gtest/gtest.h>

#include <string>

#include "BoutPlay.h"
#include "support/WholeFight.h"

namespace {

// When the boss form was knocked out the stand fighter lost its opponent through the end
// sequence (the boss's bonus healed it and the aim passed to the bonus clip), and the
// stand's leash, which reads the fighter's place through its opponent, failed on every frame
// of it (hundreds of lines). The knocked-out boss now stays the fighter's target, and the
// leash would wait for an opponent all the same.
class StandAgainstTheBossForm : public testing::TestWithParam<std::string> {};

TEST_P(StandAgainstTheBossForm, TheLeashFailsNothingWhileTheFighterHasNoOpponent) {
    int alone = 0;
    const auto played = fightroster::playBout(GetParam(), "bossModeFighterBoss", fightroster::defaults(1), [&](testsupport::WholeFight& fight) {
        const auto& own = fight.p1();
        if (own && own->getCtrler() && !own->getCtrler()->getTargetSP()) ++alone;
    });
    EXPECT_TRUE(played.finished) << "still fighting after " << played.frames << " frames";
    for (const auto& [kind, what] : played.faults) ADD_FAILURE() << kind << " at " << what;
    int leashFailures = 0;
    for (const auto& line : played.trace) leashFailures += line.find("getAttribute") != std::string::npos;
    EXPECT_EQ(leashFailures, 0);
    EXPECT_EQ(alone, 0) << "frames in which the fighter had no opponent";
}

INSTANTIATE_TEST_SUITE_P(Stands, StandAgainstTheBossForm, testing::Values("standHeroFighter", "standRivalFighter"));

}  // namespace
