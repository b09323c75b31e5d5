// The cinematic fighter through the engine, from its roster entry: its set-up and check,
// the standing frame's set-up and the shared routines of its clip.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fighter/FighterAction.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "support/MovieRig.h"

namespace {

class CinematicFighterTest : public testsupport::MovieRig {
protected:
    void fight(const std::string& opponentId = "") {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("cinematicFighter", "", extra, opponentId));
        frames(2);
    }
    const std::vector<testsupport::ExtraFighter> extra{
        {"cinematicFighter", "assets/fighter/cinematicFighter.movie", 1},
        {"wallbouncer_fighter", "assets/test/fighter/wallbouncer_fighter.movie", 1}};
    rt::MovieClipPtr clip() const { return root()->get("mc").as<rt::MovieClip>(); }
    qarn::FighterAction& action() const { return *machine().getAction(); }
};

TEST_F(CinematicFighterTest, TheSetUpRegistersTheTableAndTheStatisticsAndPassesTheCheck) {
    ASSERT_NO_FATAL_FAILURE(fight());
    auto problems = root()->call("kitCheck").as<rt::Array>();
    ASSERT_TRUE(problems);
    // The specials' and finishers' labels come with their own files.
    const std::set<std::string> later{"mc: slot label 必杀 is missing",   "mc: slot label 空中必杀 is missing",
                                      "mc: slot label 超必杀 is missing", "mc: slot label 招1 is missing",
                                      "mc: slot label 招2 is missing",    "mc: slot label air_wu1 is missing"};
    for (const auto& line : problems->items)
        if (!later.contains(line.toString())) ADD_FAILURE() << line.toString();
    EXPECT_EQ(me()->hpMax, 2000);
    EXPECT_EQ(me()->energyMax, 500);
    const auto& model = *me()->getCtrler()->hitModel;
    EXPECT_GT(model.getHitVO("cbs6")->power, 1e19) << "more than any fighter's HP at any rate";
    for (const char* id : {"bs1", "cbs3", "cbs4", "cbs5", "wallHitbox"}) EXPECT_EQ(model.getHitVO(id)->hurtTime, 9999) << id;
    for (const char* id : {"kj1", "zh23", "zh33", "bs3", "sbs2", "cbs6", "hitWall"}) EXPECT_EQ(model.getHitVO(id)->hurtTime, 0) << id;
    EXPECT_TRUE(model.getHitVO("sh1")->isCatch());
    EXPECT_TRUE(model.getHitVO("kbs")->isBisha());
    EXPECT_TRUE(model.getHitVO("tk")->checkDirect) << "no row turns the facing test off";
    EXPECT_TRUE(clip()->get("IS_CINEMATIC").toBool());
    for (const auto& line : scriptErrors()) ADD_FAILURE() << line;
}

}  // namespace
