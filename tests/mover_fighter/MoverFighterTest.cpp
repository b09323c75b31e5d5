// The opponent-mover through the engine, from its roster entry: its table and the shared
// hit-stop it lowers, the lift and drop of its skill follow-up, the pushes of its throw,
// special and ultimate (how far, which way, what the stage's sides do to them, what a
// guarded hit starts) and the contact watch's impact on the opponent.
#include <gtest/gtest.h>

#include <string>

#include "data/EffectModel.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "support/MovieRig.h"

namespace {

class MoverFighterTest : public testsupport::MovieRig {
protected:
    void fight() {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("moverFighter"));
        frames(2);
    }
    rt::Ref<qarn::HitVO> hit(const char* id) const { return me()->getCtrler()->hitModel->getHitVO(id); }
    // Plays `labelName` to the frame before `frameNumber`, gives the opponent the hurt (or
    // the guard) of `id` and runs that frame.
    void landBefore(const char* labelName, int frameNumber, const char* id, bool guarded = false) {
        play(labelName);
        ASSERT_TRUE(until(frameNumber - 1, 400)) << labelName;
        (guarded ? opponent()->defenseHit : opponent()->hurtHit) = hit(id);
        frames(1);
    }
};

TEST_F(MoverFighterTest, TheTablePassesTheCheckAndLowersTheSharedHitStop) {
    ASSERT_NO_FATAL_FAILURE(fight());
    auto problems = root()->call("kitCheck").as<rt::Array>();
    ASSERT_TRUE(problems);
    for (const auto& line : problems->items) ADD_FAILURE() << line.toString();
    for (const char* id : {"bs1", "sbs11", "cbs1", "cbs2"}) EXPECT_TRUE(hit(id)->isBisha()) << id;
    EXPECT_TRUE(hit("s1")->isCatch());
    EXPECT_EQ(hit("z33")->hurtTime, 10000);
    EXPECT_EQ(me()->getCtrler()->speed(), 10);
    for (int type : {3, 5}) EXPECT_EQ(qarn::EffectModel::I()->getHitEffect(type)->freeze, 60) << type;
    EXPECT_NE(qarn::EffectModel::I()->getHitEffect(4)->freeze, 60);
}

// The follow-up lifts the opponent 350 px wherever it stands, then drops it 400 px, which
// the position fix sets back onto the ground.
TEST_F(MoverFighterTest, TheFollowUpLiftsAndDropsTheOpponentOntoTheGround) {
    ASSERT_NO_FATAL_FAILURE(fight());
    const double ground = opponent()->y();
    play("砍技22");
    ASSERT_TRUE(until(714, 100));
    EXPECT_NEAR(opponent()->y(), ground - 350, 30);
    ASSERT_TRUE(until(722, 100));
    frames(2);
    EXPECT_NEAR(opponent()->y(), ground, 5) << "dropped 50 px below the ground and set back onto it";
    EXPECT_TRUE(opponent()->isTouchBottom);
}

// A push carries the opponent backwards from where it faces: facing the fighter, away
// from him, to 10 px inside the stage's side; a clean hit then sets the side impact on it
// and clears its hurt; a guarded one pushes as far and sets nothing.
struct Push {
    const char* label;
    int frame;
    const char* id;
    bool guarded;
};
class MoverPushTest : public MoverFighterTest, public testing::WithParamInterface<Push> {};

TEST_P(MoverPushTest, PushesTheOpponentToTheSideAndMarksOnlyACleanHit) {
    const Push p = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(landBefore(p.label, p.frame, p.id, p.guarded));
    frames(1);
    EXPECT_GT(opponent()->x(), 750 + 300);
    EXPECT_TRUE(opponent()->getIsTouchSide());
    frames(6);
    EXPECT_EQ(attackersNamed("wall"), p.guarded ? 0 : 1);
    EXPECT_EQ(attackersNamed("xiao") > 0, !p.guarded) << "the sparks need a hurt";
    if (!p.guarded) EXPECT_FALSE(opponent()->hurtHit) << "the impact clears the hurt";
    for (const auto& line : scriptErrors()) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Moves, MoverPushTest,
                         testing::Values(Push{"摔2", 1060, "s3", false}, Push{"摔2", 1060, "s3", true}),
                         [](const testing::TestParamInfo<Push>& i) {
                             return std::string(i.param.id) + (i.param.guarded ? "Guarded" : "Clean");
                         });

// Without an opponent's hurt the pushes do nothing and the contact watch does not start.
TEST_F(MoverFighterTest, APushWithoutTheHitMovesNothing) {
    ASSERT_NO_FATAL_FAILURE(fight());
    play("摔2");
    ASSERT_TRUE(until(1061, 200));
    EXPECT_NEAR(opponent()->x(), 750, 30);
    frames(10);
    EXPECT_EQ(attackersNamed("xiao"), 0);
    for (const auto& line : scriptErrors()) ADD_FAILURE() << line;
}

}  // namespace
