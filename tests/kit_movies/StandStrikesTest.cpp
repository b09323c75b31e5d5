// The kit's landed-blow operations of a stand fighter's character clip and its measure of
// the stage, on the stand fixture fighter: sparks per call while the hurt lasts and none
// for a guarded or another blow, the push away from the fighter, one wall touch at a time
// against a side, and the markers recording the limits (swapped when the owner faces left).
#include <cmath>

#include "Launch.h"
#include "LineMarkerClip.h"
#include "fighter/FighterAttacker.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "map/MapMain.h"
#include "support/MovieRig.h"

namespace {

constexpr const char* kUrl = "assets/test/fighter/test_kit_stand.movie";

class StandStrikesTest : public testsupport::MovieRig {
protected:
    void fight() {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("kit_stand", "", {{"kit_stand", kUrl, 1}}));
        frames(4);
    }
    rt::Ref<qarn::HitVO> own(const char* id) const { return me()->getCtrler()->hitModel->getHitVO(id); }
    int out(const char* name) const {
        int n = 0;
        for (const auto& sp : ctrl()->gameState->getGameSprites())
            if (auto d = sp->getDisplay(); d && d->name == name) ++n;
        return n;
    }
};

TEST_F(StandStrikesTest, SparksComeOnePerCallOnlyWhileTheHurtIsThatBlow) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponent()->defenseHit = own("kj1");
    clip()->call("hitE", {"kj1"});
    frames(1);
    EXPECT_EQ(out("hit"), 0) << "a guarded blow makes no spark";
    EXPECT_EQ(field("shakeX"), 3) << "and stores no shake";
    opponent()->hurtHit = own("k1");
    clip()->call("hitE", {"kj1"});
    EXPECT_EQ(field("shakeX"), 3) << "another blow's hurt";
    clip()->call("hitE", {"k1"});
    clip()->call("hitE", {"k1", 6, 7});
    EXPECT_EQ(field("shakeX"), 6);
    EXPECT_EQ(field("shakeY"), 7);
    frames(1);
    EXPECT_EQ(attackersNamed("hit"), 2);
    noScriptErrors();
}

TEST_F(StandStrikesTest, APushSendsTheOpponentAwayAndAWallTouchComesOnceAtASide) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->x(400);
    opponent()->x(500);
    frames(1);
    opponent()->defenseHit = own("k1");
    clip()->call("hitFly", {"k1", true, 300, 0});
    EXPECT_NEAR(opponent()->x(), 800, 1) << "a guarded blow counts when asked";
    EXPECT_EQ(opponent()->direct(), -1) << "turned to the fighter";
    const double right = ctrl()->gameRunData->map->right;
    opponent()->x(right + 200);
    frames(2);
    opponent()->hurtHit = own("k1");
    clip()->call("TouWall", {"kj1"});
    frames(1);
    EXPECT_EQ(out("TW"), 0) << "hurt by another blow";
    for (int i = 0; i < 3; ++i) {
        opponent()->hurtHit = own("k1");
        clip()->call("TouWall", {"k1"});
        frames(1);
    }
    EXPECT_EQ(attackersNamed("TW"), 1) << "one wall touch at a time";
    noScriptErrors();
}

TEST_F(StandStrikesTest, TheMarkersRecordTheLimitsAndSwapThemFacingLeft) {
    ASSERT_NO_FATAL_FAILURE(fight());
    const auto& map = *ctrl()->gameRunData->map;
    EXPECT_NEAR(field("left_line"), map.left + 10, 1);
    EXPECT_NEAR(field("right_line"), map.right - 10, 1);
    EXPECT_EQ(out("LL") + out("LR"), 0) << "the markers are gone";
    // A marker launched once more, the owner facing left: the left one records the right limit.
    root()->set("rightLine", false);
    root()->set("right_line", 0);
    me()->direct(-1);
    auto marker = std::make_shared<kit::LineMarkerClip>(true);
    marker->name = "LL";
    marker->x = -1000000;
    clip()->addChild(marker);
    machine().call("addAttacker", {"LL", kit::Launch{.gravity = false}.options()});
    frames(4);
    EXPECT_TRUE(root()->get("rightLine").toBool());
    EXPECT_NEAR(field("right_line"), map.right - 10, 1);
    EXPECT_EQ(out("LL"), 0);
}

}  // namespace
