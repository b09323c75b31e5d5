// The kit's reads and writes of the fight's records (kit::records) in a real fight of the
// kit pieces' fixture fighter: the hurting hit itself and its damage, the power rate of
// the whole hit model, the fight's hit checks and the stage's left bound.
#include "FightRecords.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "fighter/models/FighterHitModel.h"
#include "fighter/models/HitVO.h"
#include "map/MapMain.h"
#include "support/MovieRig.h"

namespace {

class FightRecordsTest : public testsupport::MovieRig {
protected:
    void fight() {
        ASSERT_NO_FATAL_FAILURE(
            MovieRig::fight("test_kit_pieces", "", {{"test_kit_pieces", "assets/test/fighter/test_kit_pieces.movie", 2}}));
        frames(2);
    }
};

TEST_F(FightRecordsTest, TheHurtingHitIsReadInPlaceWithItsDamage) {
    ASSERT_NO_FATAL_FAILURE(fight());
    EXPECT_FALSE(kit::records::hurtHit(me()));
    EXPECT_FALSE(kit::records::hurtDamage(me()));
    ASSERT_TRUE(hitOnce("k1", 37));
    auto hit = std::dynamic_pointer_cast<qarn::HitVO>(kit::records::hurtHit(me()));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.get(), me()->hurtHit.get());
    EXPECT_EQ(kit::records::hurtDamage(me()), 37);
    EXPECT_TRUE(me()->hurtHit.get()) << "left in place";
    EXPECT_FALSE(kit::records::hurtHit(nullptr));
}

TEST_F(FightRecordsTest, ThePowerRateHitChecksAndLeftBoundReachTheFight) {
    ASSERT_NO_FATAL_FAILURE(fight());
    const kit::FighterCalls calls{kit::EngineRef(*root(), "$fighter_ctrler")};
    kit::records::setPowerRate(calls, 1.5);
    auto& model = *me()->getCtrler()->hitModel;
    for (const auto& hit : model.getHitVOLike("")) EXPECT_DOUBLE_EQ(hit->powerRate, 1.5) << hit->id;
    kit::records::renderHit(false)();
    EXPECT_FALSE(ctrl()->renderHit());
    kit::records::renderHit(true)();
    EXPECT_TRUE(ctrl()->renderHit());
    EXPECT_EQ(kit::records::stageLeft(*clip()), ctrl()->gameRunData->map->left);
    EXPECT_FALSE(kit::records::stageLeft(*root())) << "a root stands one parent nearer the screen";
}

}  // namespace
