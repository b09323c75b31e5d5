// The effect views of a fight are pooled: a view that plays again starts from its record's
// first frame, not from the picture it ended on.
#include <gtest/gtest.h>

#include "ctrl/EffectCtrl.h"
#include "data/EffectModel.h"
#include "data/GameMode.h"
#include "support/WholeFight.h"

using testsupport::TEST_FIGHTER;
using testsupport::WholeFight;

namespace {

// The running view of the record, or none.
qarn::EffectViewPtr viewOf(const qarn::EffectVOPtr& record) {
    for (const auto& v : qarn::EffectCtrl::I()->runningViews())
        if (v->data == record) return v;
    return nullptr;
}

}  // namespace

// The heavy landing's dust begins with two empty frames: a pooled view of it shows
// nothing on them, the second time as the first.
TEST(EffectPool, AReusedViewShowsNoPictureOnAnEmptyFrame) {
    WholeFight fight;
    ASSERT_TRUE(fight.load(qarn::GameMode::SINGLE_VS_PEOPLE, {TEST_FIGHTER}, {TEST_FIGHTER}));
    ASSERT_EQ(fight.start(), "");
    ASSERT_TRUE(fight.untilFightersAct());
    auto* effects = qarn::EffectCtrl::I();
    const auto dust = qarn::EffectModel::I()->getEffect("hit_floor_yan");
    ASSERT_TRUE(dust && dust->bitmapDataCache && !dust->bitmapDataCache->empty());
    ASSERT_FALSE((*dust->bitmapDataCache)[0]) << "the dust no longer starts on an empty frame";

    qarn::EffectViewPtr first;
    for (int landing = 0; landing < 2; ++landing) {
        SCOPED_TRACE(landing);
        effects->hitFloorEffect(2, fight.p1()->x(), fight.p1()->y());
        auto view = viewOf(dust);
        ASSERT_TRUE(view);
        if (!first) first = view;
        EXPECT_EQ(view, first) << "the pool hands the ended view out again";
        EXPECT_FALSE(view->display->bitmapData) << "a picture shows on the empty first frame";
        ASSERT_TRUE(fight.until([&] { return !viewOf(dust); }, 120)) << "the dust never ends";
    }
}
