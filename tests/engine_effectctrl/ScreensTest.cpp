// The super-move and skill screens: the fight logic stops, the stage goes black behind the
// fighters, portraits show, the screen's fighter keeps moving, and everything comes back
// when the screen ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ctrl/GameLogic.h"
#include "data/TeamVO.h"
#include "engine_effectctrl/EffectFight.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/Class.h"
#include "rt/GlowFilter.h"
#include "views/effects/BitmapFilterView.h"

using namespace effectfight;

namespace {

// A sprite that counts the logic and animation steps it is given.
struct CountingSprite : BaseGameSprite {
    CountingSprite() : BaseGameSprite(rt::make<rt::Sprite>()) {}
    // Both steps are replaced without calling the base, so the sprite does not move by itself and
    // a change of its x during a pass comes from outside it.
    void render() override { ++logic; }
    void renderAnimate() override { ++animate; }
    int logic = 0;
    int animate = 0;
};

class SkillScreens : public EffectFight {
protected:
    void SetUp() override {
        EffectFight::SetUp();
        // Each fighter's opponent is the other one.
        auto team1 = rt::make<TeamVO>(1);
        auto team2 = rt::make<TeamVO>(2);
        team1->addChild(f1.sprite);
        team2->addChild(f2.sprite);
        f1.sprite->targetTeams = {team2};
        f2.sprite->targetTeams = {team1};
        stageFirst = screen->getChildAt(0);
    }
    void TearDown() override {
        // The target lists tie the fighters in a ring, f1 to team2 to f2 to team1 and back, so
        // both are emptied before the base tears the fight down.
        f1.sprite->targetTeams.clear();
        f2.sprite->targetTeams.clear();
        EffectFight::TearDown();
    }
    std::string firstChildClass() const { return rt::getQualifiedClassName(*screen->getChildAt(0)); }
    bool blackShows() const { return firstChildClass() == "net.korrin.game.qarn.views.effects::BlackBackView"; }
    static rt::BitmapPtr portrait() { return rt::make<rt::Bitmap>(rt::make<rt::BitmapData>(10, 10, false, 0xFF00FF00)); }
    bool played(const char* id) const {
        for (auto& v : fx()->runningViews())
            if (v->data == EffectModel::I()->getEffect(id)) return true;
        return false;
    }
    // Stands each fighter at x.
    void place(double x1, double x2) {
        // The sprite's own x and its display's x are both set, so code that reads either one sees
        // the same place without a pass in between.
        f1.sprite->x(x1);
        f1.sprite->getDisplay()->x = x1;
        f2.sprite->x(x2);
        f2.sprite->getDisplay()->x = x2;
    }

    rt::DisplayObjectPtr stageFirst;
};

}  // namespace

TEST_F(SkillScreens, ASuperMoveDarkensTheStagePausesTheLogicAndShowsThePortraitOnItsSide) {
    // f1 stands at 500 and f2 at 200, so f1's portrait belongs on the right, side 2; the second
    // half swaps them and expects side 1.
    place(500, 200);
    const double zoom = screen->camera->getZoom();
    fx()->bisha(f1.sprite, false, portrait());
    EXPECT_TRUE(blackShows()) << "the black screen is the fight screen's first child";
    EXPECT_TRUE(GameCtrl::I()->isPause());
    EXPECT_FALSE(GameCtrl::I()->renderHit());
    EXPECT_FALSE(map->mapLayer->visible);
    EXPECT_TRUE(played("bisha"));
    EXPECT_FALSE(played("bisha_super"));
    EXPECT_DOUBLE_EQ(screen->camera->getZoom(), zoom) << "the camera is left alone";
    auto faces = fx()->blackBack()->faceView();
    ASSERT_TRUE(faces);
    EXPECT_TRUE(faces->faces().contains(2)) << "the fighter on the right shows on side 2";
    EXPECT_EQ(faces->mc->parent(), fx()->blackBack());

    for (int i = 0; i < 10; ++i) EXPECT_FALSE(frame()) << "paused until the end";
    fx()->endBisha(f1.sprite);
    EXPECT_FALSE(GameCtrl::I()->isPause());
    EXPECT_TRUE(GameCtrl::I()->renderHit());
    EXPECT_TRUE(map->mapLayer->visible);
    EXPECT_EQ(screen->getChildAt(0), stageFirst) << "the stage's own first layer again";
    EXPECT_FALSE(fx()->blackBack()->faceView()) << "the panel goes with the screen";

    place(200, 500);
    fx()->bisha(f1.sprite, false, portrait());
    EXPECT_TRUE(fx()->blackBack()->faceView()->faces().contains(1)) << "on the left: side 1";
    fx()->endBisha(f1.sprite);
}

// The screen belongs to both fighters at once: the first end takes away only its own fighter, and
// the pause, the black and the hidden map stay until no fighter is left.
TEST_F(SkillScreens, TwoSuperMovesShareTheScreenUntilTheLastEnds) {
    fx()->bisha(f1.sprite);
    fx()->bisha(f2.sprite, true);
    EXPECT_DOUBLE_EQ(screen->camera->getZoom(), 3.5) << "the ultimate zooms on its fighter";
    EXPECT_TRUE(played("bisha_super"));
    fx()->endBisha(f1.sprite);
    EXPECT_TRUE(blackShows());
    EXPECT_TRUE(GameCtrl::I()->isPause());
    fx()->endBisha(f2.sprite);
    EXPECT_FALSE(blackShows());
    EXPECT_FALSE(GameCtrl::I()->isPause());
    EXPECT_TRUE(map->mapLayer->visible);

    GameCtrl::I()->pause();
    fx()->endBisha(f1.sprite);
    EXPECT_FALSE(GameCtrl::I()->isPause()) << "an end without a start still resumes";
}

TEST_F(SkillScreens, TheScreensFighterKeepsAnimatingAndAGhostStepKeepsItsLogic) {
    auto kept = rt::make<CountingSprite>();
    fx()->bisha(kept);
    for (int i = 0; i < 10; ++i) frame();
    // At 60 frames a second there is an effect tick on every second pass, so ten passes give five
    // steps. A super move keeps the animation only, which leaves logic at 0.
    EXPECT_EQ(kept->animate, 5) << "an animation step on every effect tick";
    EXPECT_EQ(kept->logic, 0);
    fx()->endBisha(kept);

    // GameLogic gets the map and camera before the ghost step, whose logic steps are followed by
    // holding the sprite within the stage. It is static state, so it is cleared once the step has
    // ended.
    GameLogic::initGameLogic(map, screen->camera);
    fx()->ghostStep(kept);
    EXPECT_TRUE(blackShows());
    EXPECT_TRUE(GameCtrl::I()->isPause());
    EXPECT_TRUE(GameCtrl::I()->renderHit()) << "hit checks go on";
    kept->x(-5000);
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(kept->logic, 10) << "a logic step on every pass";
    // Five steps from the super move and five more now: animation still waits for the effect tick
    // while logic does not.
    EXPECT_EQ(kept->animate, 10);
    EXPECT_GT(kept->x(), -5000) << "held on the stage after each logic step";
    fx()->endGhostStep(kept);
    GameLogic::clear();
    EXPECT_FALSE(blackShows());
    EXPECT_FALSE(GameCtrl::I()->isPause());
    frame();
    EXPECT_EQ(kept->logic, 10);
}

TEST_F(SkillScreens, ATransformationHidesTheFilterCopiesUntilItEnds) {
    // The copy belongs to f2 while f1 transforms, so the hiding reaches copies of the other
    // fighter as well.
    fx()->startFilter(f2.sprite, std::make_shared<rt::GlowFilter>(), rt::Point{20, 20});
    auto glow = fx()->filters().front()->getDisplay();
    fx()->wanKai(f1.sprite, portrait());
    EXPECT_DOUBLE_EQ(screen->camera->getZoom(), 3.5);
    EXPECT_TRUE(played("bisha_super"));
    EXPECT_FALSE(glow->visible);
    EXPECT_TRUE(blackShows());
    fx()->endWanKai(f1.sprite);
    EXPECT_TRUE(glow->visible);
    EXPECT_FALSE(blackShows());
    EXPECT_FALSE(GameCtrl::I()->isPause());
}

TEST_F(SkillScreens, TheSubstitutionAndTheEnergyBurstEndByThemselves) {
    fx()->replaceSkill(f1.sprite);
    EXPECT_TRUE(played("replaceSp"));
    EXPECT_TRUE(blackShows());
    fx()->render();
    EXPECT_TRUE(played("replaceSp2")) << "on the first pass";
    // Starts at 1 for the pass made above. The screen then lasts one second's worth of frames plus
    // one, 61 at 60 frames a second, and the limit of 200 stops the loop if the screen does not
    // end.
    int passes = 1;
    while (GameCtrl::I()->isPause() && passes < 200) {
        fx()->render();
        ++passes;
    }
    EXPECT_EQ(passes, GameConfig::FPS_GAME + 1);
    EXPECT_FALSE(blackShows());

    fx()->energyExplode(f1.sprite);
    EXPECT_TRUE(played("explodeSp"));
    passes = 0;
    while (GameCtrl::I()->isPause() && passes < 200) {
        // Checked before each pass, so the burst started by the last pass is seen only after the
        // loop.
        EXPECT_FALSE(played("explodeSp2"));
        fx()->render();
        ++passes;
    }
    EXPECT_EQ(passes, 42);
    EXPECT_TRUE(played("explodeSp2")) << "as it ends";
    EXPECT_FALSE(blackShows());
    EXPECT_TRUE(map->mapLayer->visible);
}

TEST_F(SkillScreens, ThePortraitPanelsHeightFollowsTheZoomOfItsFirstPortrait) {
    screen->camera->setZoom(2);
    screen->camera->updateNow();
    const double zoom = screen->camera->getZoom(true);
    ASSERT_GT(zoom, 1);
    fx()->bisha(f1.sprite, false, portrait());
    // The panel's height is set from the zoom when the first portrait comes: 150 at a zoom of
    // exactly 2. The ultimate below zooms to 3.5, where it would be about 128.6, yet the value
    // stays.
    EXPECT_DOUBLE_EQ(fx()->blackBack()->faceView()->mc->y, 100 + 100 / zoom);
    fx()->bisha(f2.sprite, true, portrait());
    screen->camera->updateNow();
    EXPECT_DOUBLE_EQ(fx()->blackBack()->faceView()->mc->y, 100 + 100 / zoom) << "a second portrait reuses the panel";
    EXPECT_EQ(fx()->blackBack()->faceView()->faces().size(), 2u);
    fx()->endBisha(f1.sprite);
    fx()->endBisha(f2.sprite);
}

TEST_F(SkillScreens, AFightLeftDuringAScreenStartsTheNextWithNone) {
    fx()->bisha(f1.sprite, false, portrait());
    fx()->ghostStep(f2.sprite);
    fx()->replaceSkill(f1.sprite);
    fx()->destory();
    EXPECT_FALSE(blackShows());
    fx()->initlize(screen, screen->playerLayer());
    EXPECT_TRUE(fx()->animateList().empty());
    EXPECT_TRUE(fx()->logicList().empty());
    GameCtrl::I()->resume();
    // Eighty passes are more than the 61 a substitution lasts, so a leftover one would have had
    // time to act.
    for (int i = 0; i < 80; ++i) fx()->render();
    EXPECT_FALSE(played("replaceSp2")) << "no substitution carried over";
    EXPECT_FALSE(blackShows());
}
