/*
 * Builds small stage trees from named shapes, sprites and clips, wraps each in a MapMain and
 * checks what the wrapper reads from the tree and does to its layers. put adds the children, whose
 * names and types decide what MapMain finds; wrap then constructs the map over the fixture's root
 * and runs initlize, so the tree has to be complete first. Tests of a running fight go on to call
 * render with the negated camera position. The log sink, the logo switch and the quality setting
 * are shared by the whole program, so the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "data/GameData.h"
#include "interfaces/BaseGameSprite.h"
#include "map/MapMain.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/Log.h"
#include "rt/MovieClip.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "state/GameState.h"

using namespace qarn;

namespace {

// Adds a named child of type T at (x, y), with a filled rectangle when it can draw.
template <class T = rt::Shape>
std::shared_ptr<T> put(const rt::ContainerPtr& parent, const std::string& name, double x = 0, double y = 0,
                       rt::Rectangle box = {}, uint32_t colour = 0x00FF00) {
    auto o = rt::make<T>();
    o->name = name;
    o->x = x;
    o->y = y;
    // An empty box leaves the child undrawn, which is how the position-only markers such as
    // line_left and p1 are made.
    if constexpr (requires { o->graphics; }) {
        if (!box.isEmpty()) {
            o->graphics.beginFill(colour);
            o->graphics.drawRect(box.x, box.y, box.width, box.height);
            o->graphics.endFill();
        }
    }
    parent->addChild(o);
    return o;
}

// A fighter stand-in: its area spans (-20, -80) to (20, 0) around its position.
std::shared_ptr<BaseGameSprite> fighterAt(double x, double y) {
    auto body = rt::make<rt::Sprite>();
    body->graphics.beginFill(0xFF0000);
    // The origin is the middle of the feet: at (120, 460) the body covers x 100 to 140 and y 380
    // to 460.
    body->graphics.drawRect(-20, -80, 40, 80);
    body->graphics.endFill();
    auto sp = std::make_shared<BaseGameSprite>(body);
    sp->x(x);
    sp->y(y);
    return sp;
}

// Holds one test's stage root and captured log lines. A test that loops over cases assigns a new
// root before calling wrap again, so that no child of the previous case is found.
class MapMainTest : public testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown has to put the old one back before the
        // fixture is destroyed.
        oldSink_ = rt::Log::setSink([this](std::string_view line) { trace.emplace_back(line); });
    }
    void TearDown() override {
        rt::Log::setSink(std::move(oldSink_));
        // Both settings outlive the fixture; a value left over from one test would change the
        // smoothing and logos in the next.
        GameConfig::MAP_LOGO_STATE = 0;
        GameData::I()->config->quality = "medium";
    }
    // Matches part of a line, so a test can rely on the name a message mentions and not on its
    // wording.
    bool traced(std::string_view part) const {
        for (auto& l : trace)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::shared_ptr<MapMain> wrap() {
        auto map = rt::make<MapMain>(root);
        map->initlize();
        return map;
    }

    rt::ContainerPtr root = rt::make<rt::Sprite>();
    std::vector<std::string> trace;

private:
    rt::Log::Sink oldSink_;
};

}  // namespace

TEST_F(MapMainTest, StageIsMovedSoThatItsBottomLineMeetsTheScreenBottom) {
    struct Case {
        const char* what;
        bool hasBottomLine;
        double offset;
    };
    // The shift is 600 minus the y of line_bottom, here 600 - 500 = 100. A missing line counts as
    // y 0 and shifts by the full 600: the players' line lands at 450 + 600 = 1050 and
    // getMapBottomDistance turns negative, 150 - 600 = -450.
    for (const Case& c : {Case{"line_bottom at 500", true, 100}, Case{"no line_bottom", false, 600}}) {
        SCOPED_TRACE(c.what);
        root = rt::make<rt::Sprite>();
        if (c.hasBottomLine) put(root, "line_bottom", 0, 500);
        put(root, "line_player_bottom", 0, 450);
        // The limits are expected as the bare x values 15 and 985; the y of 999 must not show up
        // in any result.
        put(root, "line_left", 15, 999);
        put(root, "line_right", 985, 999);
        put(root, "p1", 100, 450);
        put(root, "p2", 300, 440);
        put<rt::MovieClip>(root, "map", 0, 0, {0, 0, 1000, 500});
        put<rt::Sprite>(root, "front", 10, 20);
        put<rt::Sprite>(root, "front_fix", 0, 5);
        auto floor = put<rt::Sprite>(root, "floor", 50, 0);
        // The container's x of 50 adds to the ledge's 100, so the platform runs from 150 to 350
        // and the query at x 200 falls inside it.
        put(floor, "ledge", 100, 420, {0, 0, 200, 8});

        auto map = wrap();
        EXPECT_EQ(map->bottom, 600);
        EXPECT_EQ(map->playerBottom, 450 + c.offset);
        EXPECT_EQ(map->getMapBottomDistance(), 150 - c.offset);
        EXPECT_EQ(map->left, 15);
        EXPECT_EQ(map->right, 985);
        ASSERT_TRUE(map->p1pos && map->p2pos);
        EXPECT_EQ(*map->p1pos, (rt::Point{100, 450 + c.offset}));
        EXPECT_EQ(*map->p2pos, (rt::Point{300, 440 + c.offset}));
        EXPECT_EQ(map->mapLayer->y, c.offset);
        EXPECT_EQ(map->frontLayer->y, 20 + c.offset);
        EXPECT_EQ(map->frontFixLayer->y, 5 + c.offset);
        auto ledge = map->getFloorHitTest(200, 420 + c.offset, 1);
        ASSERT_TRUE(ledge);
        EXPECT_EQ(ledge->y, 420 + c.offset);
        // The width is that of the map layer's drawing, while the height is the screen's 600 and
        // not the drawing's 500.
        EXPECT_EQ(map->getStageSize(), (rt::Point{1000, 600}));

        // The same wrapper serves every round: a second set-up moves nothing again.
        map->initlize();
        EXPECT_EQ(map->mapLayer->y, c.offset);
        EXPECT_EQ(map->playerBottom, 450 + c.offset);
    }
}

TEST_F(MapMainTest, PlatformsSpanTheirChildWithinTheFloorContainerAndTestStrictly) {
    put(root, "line_bottom", 0, 600);
    auto floor = put<rt::Sprite>(root, "floor", 50, 0);
    // With the container at x 50, a spans 150 to 350 and b spans 300 to 600. The bottom line at
    // 600 makes the shift 0, so both stay at y 400.
    put(floor, "a", 100, 400, {0, 0, 200, 8});
    put(floor, "b", 250, 400, {0, 0, 300, 8});  // overlaps a from 300 to 350
    auto map = wrap();

    struct Case {
        double x, y;
        const char* found;  // "a", "b" or none
    };
    // The reach of 10 is exclusive both ways: 390.5 is 9.5 from the platform and hits, 390 is
    // exactly 10 away and misses. The ends are exclusive too, so at x 350 a has ended and b
    // answers, and at 600 nothing does.
    const Case cases[] = {
        {150, 400, "none"},  // the left end itself is not on the platform
        {150.5, 400, "a"},   {320, 400, "a"},  // a comes first in child order
        {350, 400, "b"},     {599.5, 400, "b"}, {600, 400, "none"},
        {200, 390.5, "a"},   {200, 390, "none"}, {200, 409.5, "a"}, {200, 410, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        auto hit = map->getFloorHitTest(c.x, c.y, 10);
        // Only a starts at 150, so its xFrom is enough to tell the two apart.
        std::string got = !hit ? "none" : hit->xFrom == 150 ? "a" : "b";
        EXPECT_EQ(got, c.found);
    }
    auto a = map->getFloorHitTest(200, 400, 10);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->toString(), "FloorVO::{xFrom:150,xTo:350,y:400}");
    // Filled by hand to fix the number format: whole values print without a decimal point,
    // fractions and negative values as written.
    FloorVO fractional;
    fractional.xFrom = 0.5;
    fractional.xTo = 12;
    fractional.y = -3.25;
    EXPECT_EQ(fractional.toString(), "FloorVO::{xFrom:0.5,xTo:12,y:-3.25}");
}

TEST_F(MapMainTest, MissingOrWrongKindsOfChildrenLeaveDefaults) {
    // Children of the expected names but the wrong kinds count as missing.
    put<rt::Sprite>(root, "map", 0, 0, {0, 0, 500, 500});
    // These three are shapes where the other tests supply sprites.
    put(root, "front");
    put(root, "front_fix");
    put(root, "floor", 0, 0, {0, 0, 100, 10});
    put<rt::Sprite>(root, "bg");  // no size: nothing to draw
    auto map = wrap();

    EXPECT_FALSE(map->mapLayer);
    EXPECT_FALSE(map->frontLayer);
    EXPECT_FALSE(map->frontFixLayer);
    EXPECT_FALSE(map->bgLayer);
    EXPECT_FALSE(map->p1pos);
    EXPECT_FALSE(map->p2pos);
    // The start points stay null, and the log names each one that was not found.
    EXPECT_TRUE(traced("p1"));
    EXPECT_TRUE(traced("p2"));
    EXPECT_EQ(map->left, 0);
    EXPECT_EQ(map->right, 0);
    EXPECT_EQ(map->bottom, 600);
    // Without line_bottom the shift is 600, and a missing line_player_bottom counts as y 0, so the
    // players' line comes out at 0 + 600 = 600.
    EXPECT_EQ(map->playerBottom, 600);
    // The width is 0 although a child named map is 500 wide, because that child was not accepted
    // as the map layer.
    EXPECT_EQ(map->getStageSize(), (rt::Point{0, 600}));
    EXPECT_FALSE(map->getFloorHitTest(50, 0, 10));
    // With no layers the per-frame calls and the teardown have nothing to do.
    map->render(-100, -100, 1);
    map->setVisible(false);
    map->destory();
    EXPECT_FALSE(map->mapMc);
}

TEST_F(MapMainTest, FrontLayerFollowsATenthOfTheCameraAndNeverRisesAboveItsDefault) {
    put(root, "line_bottom", 0, 500);  // moves everything down by 100
    auto front = put<rt::Sprite>(root, "front", 10, 20);
    auto fix = put<rt::Sprite>(root, "front_fix", 4, 5);
    auto map = wrap();
    // The child's own y of 20 plus the shift of 600 - 500 = 100.
    const double defaultY = 120;

    struct Case {
        double viewX, viewY;  // the camera's top-left corner
        double x, y;
    };
    // Expected x is the default 10 minus a tenth of viewX, and y is the default plus a tenth of
    // 600 - viewY. The view (300, -100) gives 10 - 30 = -20 and 120 + 70 = 190. A viewY of 700
    // asks for 120 - 10 = 110 and is held at 120.
    const Case cases[] = {
        {300, -100, -30 + 10, 70 + defaultY},
        {300, 700, -30 + 10, defaultY},  // asks for default - 10
        {0, 600, 10, defaultY},
        {-50, 0, 5 + 10, 60 + defaultY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "view " << c.viewX << "," << c.viewY);
        // render takes the negated view corner. The third argument, 2 here, has no part in the
        // expected positions.
        map->render(-c.viewX, -c.viewY, 2);
        EXPECT_DOUBLE_EQ(front->x, c.x);
        EXPECT_DOUBLE_EQ(front->y, c.y);
        // The fixed layer keeps its x of 4 and its shifted y of 5 + 100 = 105 whatever the view.
        EXPECT_EQ(fix->x, 4);
        EXPECT_EQ(fix->y, 105);
    }
}

TEST_F(MapMainTest, FrontClipsOverAGameSpriteTurnHalfTransparent) {
    put(root, "line_bottom", 0, 600);
    auto front = put<rt::Sprite>(root, "front");
    auto bush = put<rt::MovieClip>(front, "bush", 100, 400, {0, 0, 50, 50});
    auto strip = put(front, "strip", 100, 400, {0, 0, 50, 50});  // not a clip: left alone
    auto fix = put<rt::Sprite>(root, "front_fix");
    auto trunk = put<rt::MovieClip>(fix, "trunk", 300, 400, {0, 0, 50, 50});
    auto map = wrap();
    // It stands for a viewY of 600, where the vertical slide is (600 - 600) / 10 = 0, so the bush
    // stays at y 400 to 450.
    const double stillY = -600;  // a camera at the stage's top keeps the front layer at rest

    // This body covers x 100 to 140 and y 380 to 460. It overlaps the bush at x 100 to 150 but not
    // the trunk, which starts at 300.
    auto fighter = fighterAt(120, 460);
    map->render(0, stillY, 1);
    EXPECT_EQ(bush->alpha, 1) << "no fight screen yet";

    auto screen = rt::make<qarn::GameState>();
    map->gameState = screen;
    // An alpha that render would not choose itself: finding 1 or 0.5 afterwards would show that
    // the clip had been written to.
    bush->alpha = 0.3;
    map->render(0, stillY, 1);
    EXPECT_EQ(bush->alpha, 0.3) << "a screen without sprites fades nothing";

    screen->addGameSprite(fighter);
    map->render(0, stillY, 1);
    EXPECT_EQ(bush->alpha, 0.5);
    EXPECT_EQ(strip->alpha, 1);
    EXPECT_EQ(trunk->alpha, 1);

    // The body now covers x 300 to 340. The bush has to return to 1, so the alpha must follow the
    // current overlap on each call.
    fighter->x(320);  // away from the bush, behind the trunk
    map->render(0, stillY, 1);
    EXPECT_EQ(bush->alpha, 1);
    EXPECT_EQ(trunk->alpha, 0.5);

    // The bush is measured where the sliding layer shows it: at x 0 with the view at 1000.
    fighter->x(30);
    // The front layer slides to 0 - 1000 / 10 = -100, which shows the bush at x 0 to 50, over the
    // fighter's 10 to 50. The trunk's layer does not slide, so the trunk stays at 300.
    map->render(-1000, stillY, 1);
    EXPECT_EQ(front->x, -100);
    EXPECT_EQ(bush->alpha, 0.5);
    EXPECT_EQ(trunk->alpha, 1);
}

TEST_F(MapMainTest, QualityDecidesSmoothingAndTheLogoSwitchDecidesTheLogo) {
    struct Case {
        const char* quality;
        int logoState;
        bool smooth, logoShown;
    };
    for (const Case& c : {Case{"best", 0, true, false}, Case{"high", 1, false, true}}) {
        SCOPED_TRACE(c.quality);
        // Both settings have to be in place before wrap, because the results are checked without
        // any further call on the map.
        GameData::I()->config->quality = c.quality;
        GameConfig::MAP_LOGO_STATE = c.logoState;
        root = rt::make<rt::Sprite>();
        auto pic = rt::BitmapData::make(4, 4);
        auto mapLayer = put<rt::MovieClip>(root, "map");
        auto front = put<rt::Sprite>(root, "front");
        auto fix = put<rt::Sprite>(root, "front_fix");
        // Each bitmap starts with the opposite of the expected smoothing, so the check passes only
        // if the wrapper has set it.
        std::vector<rt::BitmapPtr> bitmaps;
        for (const auto& layer : {rt::ContainerPtr(mapLayer), rt::ContainerPtr(front), rt::ContainerPtr(fix)})
            bitmaps.push_back(std::static_pointer_cast<rt::Bitmap>(
                layer->addChild(rt::make<rt::Bitmap>(pic, rt::PixelSnapping::Auto, !c.smooth))));
        auto logoMap = put(mapLayer, "logobrelt");
        auto logoFix = put(fix, "logobrelt");
        put<rt::Sprite>(root, "bg", 0, 0, {0, 0, 10, 10});
        auto map = wrap();

        for (auto& b : bitmaps) EXPECT_EQ(b->smoothing, c.smooth);
        ASSERT_TRUE(map->bgLayer);
        EXPECT_EQ(map->bgLayer->smoothing, c.smooth);
        EXPECT_EQ(logoMap->visible, c.logoShown);
        EXPECT_EQ(logoFix->visible, c.logoShown);
    }
}

TEST_F(MapMainTest, BackgroundIsDrawnFromItsOwnTopLeftOntoBlackWithItsLogo) {
    // Red on the left, nothing in the middle, the logo (green) on the right; the child's
    // own position on the root does not matter.
    auto bg = put<rt::Sprite>(root, "bg", 300, 300, {-50, -20, 30, 40}, 0xFF0000);
    // With the red part at x -50 to -20 and the logo at 10 to 50, the content spans x -50 to 50
    // and y -20 to 20, hence a picture of 100 by 40.
    put(bg, "logobrelt", 10, -20, {0, 0, 40, 40}, 0x00FF00);
    auto map = wrap();

    ASSERT_TRUE(map->bgLayer);
    const auto& pic = map->bgLayer->bitmapData;
    ASSERT_TRUE(pic);
    EXPECT_FALSE(pic->transparent());
    EXPECT_EQ(pic->width(), 100);
    EXPECT_EQ(pic->height(), 40);
    // Picture x is the child's x plus 50: 10 is -40 in the red part, 45 is -5 in the gap, and 80
    // is 30 in the logo. The gap reads as opaque black because the picture has no transparency.
    EXPECT_EQ(pic->getPixel32(10, 10), 0xFFFF0000u);
    EXPECT_EQ(pic->getPixel32(45, 10), 0xFF000000u);
    EXPECT_EQ(pic->getPixel32(80, 10), 0xFF00FF00u);
    EXPECT_EQ(map->bgLayer->x, 0);
    EXPECT_EQ(map->bgLayer->y, 0);
}

TEST_F(MapMainTest, VisibilityAndTeardownReachTheLayersWhereverTheyAre) {
    put(root, "line_bottom", 0, 600);
    auto mapLayer = put<rt::MovieClip>(root, "map", 0, 0, {0, 0, 100, 100});
    // Sits one level below the layer, to show that the teardown stops nested clips as well.
    auto animated = std::make_shared<rt::MovieClip>(10);
    mapLayer->addChild(animated);
    auto front = put<rt::Sprite>(root, "front");
    auto fix = put<rt::Sprite>(root, "front_fix");
    auto markerClip = put<rt::MovieClip>(root, "p1");
    put<rt::Sprite>(root, "bg", 0, 0, {0, 0, 10, 10});
    auto map = wrap();
    // destory clears the map's own pointer, so this one keeps the bitmap reachable for the
    // disposal check.
    auto bgLayer = map->bgLayer;

    map->setVisible(false);
    EXPECT_FALSE(mapLayer->visible || front->visible || fix->visible || bgLayer->visible);
    map->setVisible(true);
    EXPECT_TRUE(mapLayer->visible && front->visible && fix->visible && bgLayer->visible);

    // As in a fight: the layers live in the fight screen's game layer.
    auto gameLayer = rt::make<rt::Sprite>();
    // Adding a layer here takes it off root, so a teardown that walked only root's children would
    // miss the animated clip.
    gameLayer->addChild(mapLayer);
    gameLayer->addChild(front);
    // Both clips must be running beforehand, or the stopped checks below would prove nothing.
    ASSERT_TRUE(animated->isPlaying() && markerClip->isPlaying());

    map->destory();
    EXPECT_FALSE(animated->isPlaying());
    EXPECT_FALSE(markerClip->isPlaying());
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_TRUE(bgLayer->bitmapData->disposed());
    EXPECT_FALSE(map->mapMc || map->mapLayer || map->frontLayer || map->frontFixLayer || map->bgLayer);
    map->destory();  // a second teardown finds nothing left
}
