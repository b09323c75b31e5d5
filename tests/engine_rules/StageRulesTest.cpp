#include <string>

#include "RulesFixture.h"
#include "support/TraceCapture.h"

using namespace qarn;
using rules_test::RulesTest;

namespace {

std::shared_ptr<BaseGameSprite> spriteAt(double x, double y, double vy = 0) {
    auto sp = std::make_shared<BaseGameSprite>(rt::make<rt::Sprite>());
    sp->x(x);
    sp->y(y);
    sp->setVecY(vy);
    return sp;
}

}  // namespace

// One test of a fresh sprite against the ground line (560) and the platform (y 400,
// x 300 to 500). At 60 frames per second the platform tolerance is 5 and a fall of 2.5
// or faster passes through; at 30 they are 10 and 5.
TEST_F(RulesTest, GroundAndPlatformLanding) {
    struct Case {
        const char* name;
        int fps;
        double x, y, vy;
        bool inAir;
        double y2;
        bool touchBottom;
    };
    const Case cases[] = {
        {"rising just above the ground stays up", 60, 700, 555, -1, true, 555, false},
        {"rising below the ground line is not snapped", 60, 700, 570, -0.1, true, 570, false},
        {"exactly 12 above the ground is not snapped", 60, 700, 548, 0, true, 548, false},
        {"just inside 12 above the ground lands", 60, 700, 548.5, 0, false, 560, true},
        {"below the ground line, falling fast, lands on it", 60, 700, 590, 20, false, 560, true},
        {"slow fall near the platform lands on it", 60, 400, 397, 2, false, 400, false},
        {"just under the platform line lands on it", 60, 400, 404.9, 0, false, 400, false},
        {"fall at 5 x SPEED_PLUS passes through", 60, 400, 399, 2.5, true, 399, false},
        {"tolerance is strict above", 60, 400, 395, 0, true, 395, false},
        {"tolerance is strict below", 60, 400, 405, 0, true, 405, false},
        {"platform start is strict", 60, 300, 400, 0, true, 400, false},
        {"platform end is strict", 60, 500, 400, 0, true, 400, false},
        {"just inside the start lands", 60, 300.5, 400, 0, false, 400, false},
        {"beside the platform nothing holds", 60, 600, 400, 0, true, 400, false},
        {"at 30 fps the tolerance is 10", 30, 400, 391, 0, false, 400, false},
        {"at 30 fps a fall of 4.9 still lands", 30, 400, 399, 4.9, false, 400, false},
        {"at 30 fps a fall of 5 passes through", 30, 400, 399, 5, true, 399, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameConfig::setGameFps(c.fps);
        auto sp = spriteAt(c.x, c.y, c.vy);
        sp->isTouchBottom = !c.touchBottom;
        EXPECT_EQ(GameLogic::isInAir(sp), c.inAir);
        EXPECT_DOUBLE_EQ(sp->y(), c.y2);
        EXPECT_EQ(sp->isTouchBottom, c.touchBottom);
    }
}

// A sprite keeps to the platform it landed on while it stays within the tolerance, falls
// when it walks off the end, and lands again once back over it.
TEST_F(RulesTest, StandingOnAPlatformUntilWalkingOff) {
    auto sp = spriteAt(400, 398, 1);
    ASSERT_FALSE(GameLogic::isInAir(sp));
    EXPECT_DOUBLE_EQ(sp->y(), 400);

    struct Step {
        double x, y;
        bool inAir;
        double y2;
    };
    const Step steps[] = {
        {410, 403, false, 400},  // pushed down a little: held on the remembered platform
        {499.9, 400, false, 400},
        {500, 400, true, 400},  // off the end: forgotten, in the air
        {500, 400, true, 400},  // and nothing else under it
        {450, 401, false, 400},  // back over it: found again
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.x);
        sp->x(s.x);
        sp->y(s.y);
        EXPECT_EQ(GameLogic::isInAir(sp), s.inAir);
        EXPECT_DOUBLE_EQ(sp->y(), s.y2);
    }
}

TEST_F(RulesTest, BottomFloorAndOutOfRange) {
    struct Case {
        double x, y;
        bool belowGround, outRange;
    };
    const Case cases[] = {
        {600, 560, false, false},    {600, 560.5, true, false}, {1120, 300, false, false},
        {1120.5, 300, false, true},  {80, 300, false, false},   {79.5, 300, false, true},
        {600, 620, true, false},     {600, 620.5, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        auto sp = spriteAt(c.x, c.y);
        EXPECT_EQ(GameLogic::isTouchBottomFloor(*sp), c.belowGround);
        EXPECT_EQ(GameLogic::isOutRange(*sp), c.outRange);
    }
}

TEST_F(RulesTest, WithoutAStageTheTestsAnswerFalseAndSaySo) {
    GameLogic::clear();
    auto sp = spriteAt(5000, 5000, 0);
    testsupport::TraceCapture trace;
    EXPECT_FALSE(GameLogic::isInAir(sp));
    EXPECT_FALSE(GameLogic::isTouchBottomFloor(*sp));
    EXPECT_FALSE(GameLogic::isOutRange(*sp));
    GameLogic::fixGameSpritePosition(*sp);
    EXPECT_EQ(trace.lines, std::vector<std::string>(4, GameLogic::NO_MAP));
    EXPECT_DOUBLE_EQ(sp->x(), 5000);
    EXPECT_DOUBLE_EQ(sp->y(), 5000);
}

// Stage limits are 110 and 1090. The camera shows x 200 to 1000 at zoom 1, its minimum:
// a moving fighter is held at 210 and 990, 10 inside either edge, whichever way it faces
// (on the edge itself half of it would be out of the picture); a standing
// fighter or any other sprite only at the stage limits.
TEST_F(RulesTest, SideLimits) {
    camera->setX(200);
    struct Case {
        const char* name;
        bool fighter;
        double vx;
        int direct;
        double x, x2;
        bool touch;
    };
    const Case cases[] = {
        {"sprite past the left limit", false, 0, 1, 105, 110, true},
        {"sprite exactly at the left limit", false, 0, -1, 110, 110, true},
        {"sprite past the right limit", false, 0, -1, 1095, 1090, true},
        {"sprite just inside the right limit", false, 0, 1, 1089.9, 1089.9, false},
        {"moving sprite that is no fighter", false, 3, 1, 150, 150, false},
        {"standing fighter off the picture", true, 0, 1, 150, 150, false},
        {"standing fighter at the stage limit", true, 0, -1, 100, 110, true},
        {"fighter walking left, facing right", true, -3, 1, 150, 210, true},
        {"fighter walking left, facing left", true, -3, -1, 150, 210, true},
        {"fighter walking right, facing right", true, 3, 1, 1050, 990, true},
        {"fighter walking right, facing left", true, 3, -1, 1050, 990, true},
        {"moving fighter inside the picture", true, 3, 1, 989, 989, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<BaseGameSprite> sp = c.fighter ? rules_test::makeFighter() : spriteAt(0, 0);
        sp->x(c.x);
        sp->y(500);
        sp->direct(c.direct);
        sp->setVecX(c.vx);
        sp->setIsTouchSide(!c.touch);
        GameLogic::fixGameSpritePosition(*sp);
        EXPECT_DOUBLE_EQ(sp->x(), c.x2);
        EXPECT_EQ(sp->getIsTouchSide(), c.touch);
    }
}

// The picture's limits count only at the camera's minimum zoom; at another minimum they
// are read through the zoom.
TEST_F(RulesTest, PictureLimitsFollowTheZoom) {
    auto fighter = rules_test::makeFighter();
    fighter->setVecX(2);
    auto clampAt = [&](double x) {
        fighter->x(x);
        GameLogic::fixGameSpritePosition(*fighter);
        return fighter->x();
    };
    camera->setZoom(1.5);
    camera->setX(200);
    EXPECT_DOUBLE_EQ(clampAt(150), 150) << "the camera can still zoom out";

    camera->autoZoomMin = 2;
    camera->setZoom(2);
    camera->setX(600);  // a window of 400 x 300 at x 600: limits 600 / 2 + 10 and that + 380
    EXPECT_DOUBLE_EQ(clampAt(305), 310);
    EXPECT_DOUBLE_EQ(clampAt(750), 690) << "10 inside the right edge, as inside the left";
}

TEST_F(RulesTest, CrossingFlagsLetSpritesPass) {
    auto sp = spriteAt(50, 650);
    GameLogic::fixGameSpritePosition(*sp);
    EXPECT_DOUBLE_EQ(sp->x(), 110);
    EXPECT_DOUBLE_EQ(sp->y(), 600) << "held on the bottom line";

    sp = spriteAt(50, 650);
    sp->isAllowCrossX = true;
    sp->isAllowCrossBottom = true;
    sp->setIsTouchSide(true);
    GameLogic::fixGameSpritePosition(*sp);
    EXPECT_DOUBLE_EQ(sp->x(), 50);
    EXPECT_DOUBLE_EQ(sp->y(), 650);
    EXPECT_TRUE(sp->getIsTouchSide()) << "the side test is skipped, its flag left alone";
}
