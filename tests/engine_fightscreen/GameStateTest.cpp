/*
 * Builds a fight screen over the first stage and checks its layers, camera, sprite list and
 * teardown. The fixture loads the stage, builds the screen, gives it a test UI, adds both fighters
 * and then calls initFight, which places them and creates the camera. Tests then drive the screen
 * with render() and compare the view shown with the one aimed at. The frame rate and the sound
 * volume are shared settings, so code that changes them sets them again at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/GameConfig.h"
#include "data/ConfigVO.h"
#include "data/GameData.h"
#include "map/MapMain.h"
#include "rt/Class.h"
#include "rt/File.h"
#include "rt/MovieLoader.h"
#include "rt/Runtime.h"
#include "rt/ScriptError.h"
#include "state/GameState.h"
#include "support/FightScreenFixtures.h"
#include "support/Map0.h"

using namespace qarn;
using namespace qarn::testing_support;

namespace {

// Gives null when the chain of parents ends before the asked number of levels, so a comparison
// with the screen fails instead of crashing.
rt::DisplayObjectPtr up(rt::DisplayObjectPtr o, int levels) {
    for (int i = 0; i < levels && o; ++i) o = o->parent();
    return o;
}

// An empty result means nothing was thrown. Exceptions of other types pass through and fail the
// test.
std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const rt::ScriptError& e) {
        return e.what();
    }
    return "";
}

// A fight on the first stage: the screen built, both fighters added as game sprites and
// the fight stacked (unless a test stacks it itself).
class FightOnMap0 : public testing::Test {
protected:
    void SetUp() override {
        // Set before initFight creates the camera, whose easing and opening height differ between
        // 60 and 30 frames a second.
        GameConfig::setGameFps(fps());
        rt::File::setAppFolder(QARN_APP_DIR);
        auto stage = testsupport::loadMap0(runtime);
        ASSERT_TRUE(stage.map);
        loader = stage.loader;
        map = stage.map;

        screen = rt::make<GameState>();
        screen->build();
        ui = rt::make<TestGameUI>();
        screen->gameUI = ui;
        p1->currentFighter = f1.sprite;
        p2->currentFighter = f2.sprite;
        screen->addGameSprite(f1.sprite);
        screen->addGameSprite(f2.sprite);
        // The fighters are already listed and assigned to their groups here; initFight places the
        // ones it finds in the groups.
        if (stackOnSetUp()) screen->initFight(p1, p2, map);
    }
    void TearDown() override {
        // TearDown also runs when an ASSERT has ended SetUp early, or when a test has reset the
        // screen itself, hence the null checks.
        if (screen) screen->destory();
        if (loader) loader->unloadAndStop();
        GameConfig::setGameFps(60);
    }
    // SetUp reads both hooks through virtual calls, which reach the derived fixtures because the
    // object is fully constructed by then.
    virtual int fps() const { return 60; }
    virtual bool stackOnSetUp() const { return true; }

    rt::ContainerPtr gameLayer() const { return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(screen->getChildAt(1)); }
    // Found through the first fighter's clip, so it works only while that clip is on the screen.
    rt::ContainerPtr playerLayer() const { return f1.root->parent(); }

    // Declared first and therefore destroyed last, after the loader, the stage and the screen.
    rt::Runtime runtime{{.width = 800, .height = 600, .frameRate = 30}};
    rt::MovieLoaderPtr loader;
    MapMainPtr map;
    GameStatePtr screen;
    std::shared_ptr<TestGameUI> ui;
    FighterLike f1, f2;
    GameRunFighterGroupPtr p1 = rt::make<GameRunFighterGroup>();
    GameRunFighterGroupPtr p2 = rt::make<GameRunFighterGroup>();
};

class FightOnMap0At30 : public FightOnMap0 {
protected:
    int fps() const override { return 30; }
};

// Leaves the camera unset, so that a test can call initFight with a stage of its own; a second
// call on a stacked screen ends with "camera inited!".
class Map0Unstacked : public FightOnMap0 {
protected:
    bool stackOnSetUp() const override { return false; }
};

}  // namespace

TEST_F(FightOnMap0, LayersStackAsMoviesClimbAndIndexThem) {
    ASSERT_EQ(screen->numChildren(), 3);
    EXPECT_EQ(screen->getChildAt(0), map->bgLayer);
    EXPECT_EQ(screen->getChildAt(2), ui->hud->display);
    auto game = gameLayer();
    ASSERT_TRUE(game);
    EXPECT_FALSE(game->mouseEnabled);
    EXPECT_FALSE(game->mouseChildren);
    ASSERT_EQ(game->numChildren(), 4);
    EXPECT_EQ(game->getChildAt(0), map->mapLayer);
    EXPECT_EQ(game->getChildAt(1), playerLayer());
    EXPECT_EQ(game->getChildAt(2), map->frontFixLayer);
    EXPECT_EQ(game->getChildAt(3), map->frontLayer);

    // The steps up are root clip, player layer, game layer, screen. Another container in between
    // would break movies that climb by a fixed count.
    EXPECT_EQ(up(f1.character, 4), screen) << "character clip, four parents up";
    EXPECT_EQ(up(f2.root, 3), screen) << "root clip, three parents up";
    EXPECT_EQ(screen->display(), screen);
    EXPECT_EQ(screen->getMap(), map);
    EXPECT_EQ(map->gameState.lock(), screen) << "the stage knows its fight screen";
}

TEST_F(FightOnMap0, FightersStandOnTheirStartPointsFacingEachOther) {
    EXPECT_EQ(f1.sprite->x(), 600);
    EXPECT_EQ(f1.sprite->y(), 520);
    EXPECT_EQ(f1.sprite->direct(), 1);
    EXPECT_EQ(f2.sprite->x(), 1000);
    EXPECT_EQ(f2.sprite->direct(), -1);
    EXPECT_EQ(f2.root->x, 1000) << "the clip is placed at once";
    EXPECT_EQ(f2.root->y, 520);
    EXPECT_EQ(f2.root->scaleX, -1);
    EXPECT_EQ(ui->initFights, 1);
}

TEST_F(FightOnMap0, TheCameraOpensOnTheStageAndEasesOntoBothFighters) {
    auto& cam = *screen->camera;
    EXPECT_EQ(cam.tweenSpd, 5);
    EXPECT_EQ(cam.offsetY, 80);
    EXPECT_EQ(cam.autoZoomMin, 1);
    EXPECT_EQ(cam.autoZoomMax, 2.5);
    EXPECT_DOUBLE_EQ(gameLayer()->detailScaleLimit, std::exp2(0.75)) << "the close zooms are drawn with the detail of 2^0.75";
    EXPECT_EQ(cam.getScreenRect(true), (rt::Rectangle{0, -80, 800, 600}));
    EXPECT_EQ(cam.getZoom(true), 1);
    // Without the argument the getters give the value aimed at, with true the value shown. The 2
    // lasts until the first render fits both fighters.
    EXPECT_EQ(cam.getZoom(), 2);

    // Read before render(), which shifts the front layer.
    const double frontX = map->frontLayer->x;
    screen->render();
    // 400 apart: zoom 1.6, eased a fifth of the way from 1.
    EXPECT_DOUBLE_EQ(cam.getZoom(), 1.6);
    // 1 + (1.6 - 1) / 5 = 1.12, which makes the window 715 by 536 after truncation.
    EXPECT_DOUBLE_EQ(cam.getZoom(true), 1.12);
    const rt::Rectangle& shown = cam.getScreenRect(true);
    EXPECT_EQ(shown.width, std::trunc(800 / 1.12 + 1));
    EXPECT_EQ(shown.height, std::trunc(600 / 1.12 + 1));
    // At zoom 1.6 the window aimed at is 500 by 375. Its left edge is 800 - 250 = 550, and its top
    // is held at 600 - 375 = 225 by the stage floor. A fifth of the way from (0, -80) gives (110,
    // -19).
    EXPECT_DOUBLE_EQ(shown.x, 550.0 / 5);
    EXPECT_DOUBLE_EQ(shown.y, -80 + (225 + 80) / 5.0);
    auto game = gameLayer();
    ASSERT_TRUE(game->scrollRect);
    EXPECT_EQ(*game->scrollRect, shown);
    EXPECT_DOUBLE_EQ(game->scaleX, 1.12);
    // The front layer moves by a tenth of the view: 110 across shifts it 11 to the left.
    EXPECT_DOUBLE_EQ(map->frontLayer->x, frontX - shown.x * 0.1) << "the stage follows the view";
    EXPECT_EQ(ui->hud->renders, 1);

    EXPECT_EQ(errorOf([&] { screen->initFight(p1, p2, map); }), "camera inited!");
}

TEST_F(FightOnMap0At30, TheOpeningViewEasesByHalves) {
    EXPECT_EQ(screen->camera->tweenSpd, 2);
    EXPECT_EQ(screen->camera->getScreenRect(true), (rt::Rectangle{0, -200, 800, 600}));
}

TEST_F(FightOnMap0, OneFighterCloseUpThenBothAgain) {
    screen->cameraFocusOne(f2.root);
    // With a divisor of 1 a single render covers the whole distance, so the shown values can be
    // compared directly. cameraResume() puts the 5 back.
    screen->camera->tweenSpd = 1;
    screen->render();
    EXPECT_DOUBLE_EQ(screen->camera->getZoom(true), 3.5) << "above the automatic maximum";
    EXPECT_DOUBLE_EQ(screen->camera->getScreenRect(true).x, 1000 - 400 / 3.5);

    screen->cameraResume();
    EXPECT_EQ(screen->camera->tweenSpd, 5);
    screen->render();
    EXPECT_DOUBLE_EQ(screen->camera->getZoom(), 1.6);
}

TEST_F(FightOnMap0, ScreenPositionsFollowTheViewAndZoom) {
    screen->render();
    const rt::Rectangle view = screen->camera->getScreenRect(true);
    const double zoom = screen->camera->getZoom(true);
    auto spark = std::make_shared<BaseGameSprite>();
    // A sprite on the view's top left corner must land on the screen's origin. The offsets passed
    // later are in stage units and are scaled too: at zoom 1.12, 100 becomes 112.
    spark->x(view.x);
    spark->y(view.y);
    EXPECT_EQ(screen->getGameSpriteGlobalPosition(spark), (rt::Point{0, 0}));
    auto pos = screen->getGameSpriteGlobalPosition(spark, 100, -20);
    EXPECT_DOUBLE_EQ(pos.x, 100 * zoom);
    EXPECT_DOUBLE_EQ(pos.y, -20 * zoom);
}

TEST_F(FightOnMap0, GameSpritesJoinOnceAndLeaveQuietly) {
    // A reference to the screen's own list, so the sizes read below follow each addition and
    // removal.
    auto& list = screen->getGameSprites();
    ASSERT_EQ(list.size(), 2u);
    // Changed before the sprite is added, since joining is what hands the volume to its clip.
    GameData::I()->config->soundVolume = 0.3;
    FighterLike bullet, back;
    screen->addGameSprite(bullet.sprite);
    screen->addGameSprite(bullet.sprite);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(playerLayer()->numChildren(), 3);
    EXPECT_EQ(playerLayer()->getChildAt(2), bullet.root);
    EXPECT_DOUBLE_EQ(bullet.root->soundTransform.volume, 0.3);

    screen->addGameSpriteAt(back.sprite, 0);
    EXPECT_EQ(list.back(), back.sprite) << "listed last, shown at the back";
    EXPECT_EQ(playerLayer()->getChildAt(0), back.root);

    FighterLike stray;
    // Index 9 lies past the children of the layer. The throw must come before the sprite is
    // listed, or the list would hold one that is not shown.
    EXPECT_THROW(screen->addGameSpriteAt(stray.sprite, 9), rt::ScriptError);
    EXPECT_EQ(list.size(), 4u) << "a bad index lists nothing";

    screen->removeGameSprite(bullet.sprite);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_FALSE(bullet.root->parent());
    screen->removeGameSprite(bullet.sprite);  // not listed: nothing
    // Taking the clip off by hand first shows that removal still unlists a sprite whose display
    // has no parent.
    playerLayer()->removeChild(back.root);
    screen->removeGameSprite(back.sprite);  // its display had already left
    EXPECT_EQ(list.size(), 2u);
    GameData::I()->config->soundVolume = 0.7;
}

namespace {
// Adds nothing but a type of its own, which the class filter can tell from the fighters.
struct FilterCopy : BaseGameSprite {
    using BaseGameSprite::BaseGameSprite;
};
}  // namespace

TEST_F(FightOnMap0, VisibilityByClassTakesTheExactClassOnly) {
    FighterLike copy;
    auto copySprite = std::make_shared<FilterCopy>(copy.root);
    screen->addGameSprite(copySprite);
    const auto fighters = rt::Class::of<FighterMain>("test::FighterMain");
    // The factory stays empty because the test makes the sprite itself; the class serves only to
    // match it.
    const auto copies = std::make_shared<rt::Class>("test::FilterCopy", rt::Class::Factory{},
                                                    [](const rt::Object& o) { return dynamic_cast<const FilterCopy*>(&o); },
                                                    typeid(FilterCopy));
    screen->setVisibleByClass(*copies, false);
    EXPECT_FALSE(copy.root->visible);
    EXPECT_TRUE(f1.root->visible);
    screen->setVisibleByClass(*fighters, false);
    EXPECT_FALSE(f1.root->visible);
    EXPECT_FALSE(f2.root->visible);
    screen->setVisibleByClass(*copies, true);
    EXPECT_TRUE(copy.root->visible);
}

TEST_F(FightOnMap0, ANewRoundPutsTheFightersBackAndTheCameraOnThem) {
    // Positions, facing and camera focus are all disturbed first, so the values checked after the
    // reset cannot be left over from SetUp.
    f1.sprite->x(100);
    f1.sprite->direct(-1);
    f2.sprite->x(1500);
    screen->cameraFocusOne(f1.root);
    FighterLike next;
    // The second group now points to the new fighter while the old one stays listed. resetFight
    // goes by the groups, not by the sprite list, so only the new one is placed.
    p2->currentFighter = next.sprite;
    screen->addGameSprite(next.sprite);

    screen->resetFight(p1, p2);
    EXPECT_EQ(f1.root->x, 600);
    EXPECT_EQ(f1.sprite->direct(), 1);
    EXPECT_EQ(next.root->x, 1000);
    EXPECT_EQ(next.sprite->direct(), -1);
    EXPECT_EQ(f2.sprite->x(), 1500) << "the fighter who left stays where it was";
    // One call came from SetUp and one from resetFight.
    EXPECT_EQ(ui->initFights, 2);
    EXPECT_EQ(ui->created, 1);
    screen->render();
    EXPECT_DOUBLE_EQ(screen->camera->getZoom(), 1.6);
}

TEST_F(FightOnMap0, LeavingTheFightTakesEverythingDown) {
    // Copies of the pointers are kept because the screen and the stage let go of theirs during
    // destory().
    auto hud = ui->hud;
    auto mapLayer = map->mapLayer;
    screen->destory();
    EXPECT_EQ(screen->numChildren(), 0);
    EXPECT_TRUE(screen->getGameSprites().empty());
    EXPECT_FALSE(f1.root->parent());
    EXPECT_FALSE(mapLayer->parent());
    EXPECT_FALSE(screen->camera);
    EXPECT_TRUE(hud->destroyed);
    EXPECT_FALSE(screen->getMap());
    EXPECT_FALSE(map->mapMc) << "the stage is destroyed";
    EXPECT_FALSE(map->gameState.lock());
    screen->render();  // nothing left to drive
    // Emptied so that TearDown does not call destory() a second time.
    screen.reset();
}

TEST_F(Map0Unstacked, AStageWithoutAMapLayerStopsTheBuildAfterPlacingTheFighters) {
    // This stage has a start mark for the first fighter but no map layer. The 321 found on the
    // fighter after the error proves that placing came before the layer check.
    auto bare = rt::make<rt::Sprite>();
    auto p1mark = rt::make<rt::Sprite>();
    p1mark->name = "p1";
    p1mark->x = 321;
    bare->addChild(p1mark);
    auto broken = rt::make<MapMain>(bare);
    broken->initlize();
    EXPECT_EQ(errorOf([&] { screen->initFight(p1, p2, broken); }), "map is error! :: mapLayer is null!");
    EXPECT_EQ(f1.sprite->x(), 321);
    EXPECT_EQ(up(f1.character, 4), screen);
    // The failed call stops before the camera is created and before the UI is told of a fight.
    EXPECT_FALSE(screen->camera);
    EXPECT_EQ(ui->initFights, 0);
}
