/*
 * Loads the first stage's movie into an 800 x 600 runtime and checks the wrapped map's geometry,
 * its drawn picture and its teardown. The fixture builds a new runtime and map for each test. The
 * picture test takes its sampling heights from the floor line and ledge that the geometry test
 * pins down, so artwork that drifts away from the collision lines fails.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/GameConfig.h"
#include "map/MapMain.h"
#include "rt/BitmapData.h"
#include "rt/File.h"
#include "rt/MovieLoader.h"
#include "rt/Renderer.h"
#include "rt/Runtime.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "support/Map0.h"

using namespace qarn;

namespace {

// The first stage as the configuration names it, loaded and wrapped as a fight would.
class Map0Movie : public testing::Test {
protected:
    void SetUp() override {
        // The app folder has to be set before the load, which reads the stage from it. If the load
        // fails, the assertion leaves map and loader null, hence the checks in TearDown.
        rt::File::setAppFolder(QARN_APP_DIR);
        auto stage = testsupport::loadMap0(runtime);
        ASSERT_TRUE(stage.map);
        record = stage.record;
        loader = stage.loader;
        map = stage.map;
    }
    void TearDown() override {
        // The map goes before the movie it wraps is unloaded. After the teardown test this is the
        // second destory on the same map, so it must bear being called twice.
        if (map) map->destory();
        if (loader) loader->unloadAndStop();
    }

    // Declared first and so destroyed last, after the map and loader that were created with it.
    rt::Runtime runtime{{.width = 800, .height = 600, .frameRate = 30}};
    MapPtr record;
    rt::MovieLoaderPtr loader;
    std::shared_ptr<MapMain> map;
};

// Compares red, green and blue and ignores alpha. Each may differ by 3, so a green of 0x9E accepts
// 0x9B to 0xA1.
bool near(uint32_t argb, uint32_t rgb) {
    for (int shift : {0, 8, 16})
        if (std::abs(int(argb >> shift & 0xFF) - int(rgb >> shift & 0xFF)) > 3) return false;
    return true;
}

}  // namespace

TEST_F(Map0Movie, IsAWideStageWithBothStartPointsOnItsFloor) {
    EXPECT_EQ(map->getStageSize(), (rt::Point{1600, 600}));
    EXPECT_EQ(map->bottom, 600);
    EXPECT_EQ(map->playerBottom, 520);
    EXPECT_EQ(map->left, 20);
    EXPECT_EQ(map->right, 1580);
    ASSERT_TRUE(map->p1pos && map->p2pos);
    EXPECT_EQ(*map->p1pos, (rt::Point{600, 520}));
    EXPECT_EQ(*map->p2pos, (rt::Point{1000, 520}));
    EXPECT_GT(map->p1pos->x, map->left + 10);
    EXPECT_LT(map->p2pos->x, map->right - 10);

    ASSERT_TRUE(map->mapLayer && map->frontLayer && map->frontFixLayer && map->bgLayer);
    EXPECT_EQ(map->bgLayer->bitmapData->width(), 800);
    EXPECT_EQ(map->bgLayer->bitmapData->height(), 600);
    EXPECT_FALSE(map->mapLayer->getChildByName("logobrelt")->visible);

    // One ledge over the middle, 140 pixels above the floor.
    auto ledge = map->getFloorHitTest(800, 380, 10 * GameConfig::SPEED_PLUS_DEFAULT());
    // At x 650 the point lies left of the ledge's 700. The main floor at 520 is not reported by
    // this test at all.
    ASSERT_TRUE(ledge);
    EXPECT_EQ(ledge->toString(), "FloorVO::{xFrom:700,xTo:900,y:380}");
    EXPECT_FALSE(map->getFloorHitTest(650, 380, 10));
    EXPECT_FALSE(map->getFloorHitTest(800, map->playerBottom, 10));
}

TEST_F(Map0Movie, DrawnFloorAndLedgeLieWhereTheFightStands) {
    // Stacked as the fight screen stacks them, the camera's view at (400, 0), zoom 1.
    auto stage = runtime.stage();
    stage->addChild(map->bgLayer);
    auto gameLayer = rt::make<rt::Sprite>();
    stage->addChild(gameLayer);
    for (const rt::DisplayObjectPtr& layer :
         {rt::DisplayObjectPtr(map->mapLayer), rt::DisplayObjectPtr(map->frontFixLayer),
          rt::DisplayObjectPtr(map->frontLayer)})
        gameLayer->addChild(layer);
    const double viewX = 400;
    // The background sits directly on the stage, outside this shift, so the map is told the camera
    // position separately.
    gameLayer->x = -viewX;
    map->render(-viewX, 0, 1);

    auto& renderer = runtime.service<rt::Renderer>();
    renderer.renderStage();
    // Samples a few pixels below each line, at 525 and 388, to land inside the painted surface.
    const int grassY = int(map->playerBottom) + 5;
    const int ledgeY = int(map->getFloorHitTest(800, 380, 1)->y) + 8;
    EXPECT_TRUE(near(renderer.pixel(int(1000 - viewX), grassY), 0x5F9E3C)) << std::hex
                                                                           << renderer.pixel(600, grassY);
    EXPECT_TRUE(near(renderer.pixel(int(800 - viewX), ledgeY), 0x9C7650)) << std::hex << renderer.pixel(400, ledgeY);
    const uint32_t sky = renderer.pixel(400, 10), earth = renderer.pixel(600, 570);
    EXPECT_GT(int(sky & 0xFF), int(sky >> 16 & 0xFF) + 40) << "blue sky";
    EXPECT_TRUE((earth >> 16 & 0xFF) > (earth >> 8 & 0xFF) && (earth >> 8 & 0xFF) > (earth & 0xFF)) << "brown earth";
}

TEST_F(Map0Movie, TeardownStopsTheFlagThatPlaysOnTheDisplayList) {
    auto flag = map->mapLayer->child<rt::MovieClip>("flag");
    ASSERT_TRUE(flag);
    // The flag advances with the runtime's steps only once its layer is on the stage.
    runtime.stage()->addChild(map->mapLayer);
    runtime.step(3);
    EXPECT_TRUE(flag->isPlaying());
    EXPECT_GT(flag->currentFrame(), 1);

    map->destory();
    const int frame = flag->currentFrame();
    runtime.step(3);
    EXPECT_FALSE(flag->isPlaying());
    EXPECT_EQ(flag->currentFrame(), frame);
}
