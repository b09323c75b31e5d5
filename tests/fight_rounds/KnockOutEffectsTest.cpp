// The knock-out's and the supers' effect pictures are drawn ahead of the fight (by its
// loading screen, or by a fight built without one) and kept: the effect table lets go of
// the pictures looked up least lately past its bound, and drawing them again on the frame
// of a knock-out stalled that frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/EffectModel.h"
#include "data/GameMode.h"
#include "support/WholeFight.h"

namespace {

TEST(KnockOutEffects, AreDrawnByAFightBuiltWithoutItsLoadingScreenAndKept) {
    std::vector<std::weak_ptr<const qarn::BitmapDataCacheList>> held;
    testsupport::WholeFight fight;
    ASSERT_TRUE(fight.load(qarn::GameMode::SINGLE_VS_CPU, {testsupport::TEST_FIGHTER}, {testsupport::TEST_FIGHTER}));
    ASSERT_EQ(fight.start(), "");
    auto* effects = qarn::EffectModel::I();
    for (const char* id : {"hit_end", "kobg", "bisha", "bisha_super"}) {
        auto vo = effects->getEffect(id);
        ASSERT_TRUE(vo && vo->bitmapDataCache) << id;
        held.emplace_back(vo->bitmapDataCache);
    }
    // Every other picture of the table looked up since, far past its bound.
    for (const char* id : {"dash", "dash_air", "jump", "jump_air", "touch_floor", "hit_floor", "hit_floor_low",
                           "hit_floor_heavy", "hit_floor_yan", "break_def", "fz_velth", "fz_ombrin", "replaceSp",
                           "replaceSp2", "explodeSp", "explodeSp2", "ghost_step"})
        ASSERT_TRUE(effects->getEffect(id)) << id;
    for (int type = 1; type <= 11; ++type) effects->getHitEffect(type), effects->getDefenseEffect(type);
    for (const auto& frames : held) EXPECT_FALSE(frames.expired()) << "kept, not let go";
}

}  // namespace
