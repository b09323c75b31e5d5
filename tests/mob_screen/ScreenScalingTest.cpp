/*
 * Checks how the 800 × 600 game view is fitted to a device screen and what is drawn beside it. The
 * mode in ExtendConfig and the screen size go into ScreenScaler's updateSize, which scales and
 * places the game sprite and, in the CENTER mode, keeps a GameSideBg beneath it. The sprite has to
 * be built with buildGameSprite first, or updateSize leaves the host empty. Log lines are caught
 * through a replaced sink, which must be put back after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mob/data/ExtendConfig.h"
#include "mob/utils/ScreenScaler.h"
#include "mob/views/GameSideBg.h"
#include "rt/HeadlessBackend.h"
#include "rt/Log.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"

using qarn::ExtendConfig;
using qarn::GameSideBg;
using qarn::ScreenScaler;

namespace {

constexpr int FILL = ExtendConfig::SCREEN_MODE_FILL;
constexpr int CENTER = ExtendConfig::SCREEN_MODE_CENTER;

// Each colour channel at most `limit`.
bool nearBlack(uint32_t rgb, uint32_t limit = 0x10) {
    // The bits above the three colour channels are ignored. With the default limit 0x100F10 passes
    // and 0x110000 does not.
    return (rgb >> 16 & 0xFF) <= limit && (rgb >> 8 & 0xFF) <= limit && (rgb & 0xFF) <= limit;
}

}  // namespace

// An entry container on the display root with its scaler attached and a game sprite.
class ScreenScalingTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousSink = rt::Log::setSink([this](std::string_view line) { log.emplace_back(line); });
        app.stage()->addChild(host);
        scaler->attach(app.stage());
    }
    // The sink's lambda holds this fixture, so the old sink has to return before the fixture is
    // gone. The mode lives in a singleton and would otherwise carry over to the next test.
    void TearDown() override {
        ExtendConfig::I()->screenMode = CENTER;
        rt::Log::setSink(previousSink);
    }
    void screen(int width, int height) {
        app.resize(width, height);
        app.step();
    }
    void apply(int mode) {
        // The mode must be stored first, because updateSize reads it from the config.
        ExtendConfig::I()->screenMode = mode;
        scaler->updateSize();
    }

    rt::HeadlessBackend app{{.width = 800, .height = 600, .frameRate = 30}};
    rt::SpritePtr host = rt::make<rt::Sprite>();
    qarn::ScreenScalerPtr scaler = rt::make<ScreenScaler>(host);
    std::vector<std::string> log;
    rt::Log::Sink previousSink;
};

TEST_F(ScreenScalingTest, ScalesAndPlacesTheGameViewPerModeAndScreen) {
    struct Case {
        int width, height, mode;
        double scaleX, scaleY, x, y;
        bool sideBg;
    };
    // CENTER uses the smaller of width / 800 and height / 600 for both axes: on 1920 × 1080 that
    // is 1.8 rather than 2.4, the view is 1440 wide and (1920 - 1440) / 2 = 240 is left on each
    // side. On 1280 × 1024 it is 1.6, the view is 960 high and y is 32. FILL scales each axis by
    // its own ratio, so nothing is left over.
    const Case cases[] = {
        {1920, 1080, CENTER, 1.8, 1.8, 240, 0, true},       {1920, 1080, FILL, 2.4, 1.8, 0, 0, false},
        {1024, 768, CENTER, 1.28, 1.28, 0, 0, true},  // equal ratios: bands of width 0
        {1024, 768, FILL, 1.28, 1.28, 0, 0, false},         {1280, 1024, CENTER, 1.6, 1.6, 0, 32, true},
        {1280, 1024, FILL, 1.6, 1024.0 / 600, 0, 0, false}, {2400, 1080, CENTER, 1.8, 1.8, 480, 0, true},
        {1080, 1920, CENTER, 1.8, 1.8, 240, 0, true},  // held in portrait: still landscape terms
    };
    // One sprite goes through all the cases, so each one also shows that nothing remains from the
    // mode and screen before it.
    auto game = scaler->buildGameSprite();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " mode " + std::to_string(c.mode));
        screen(c.width, c.height);
        apply(c.mode);
        EXPECT_DOUBLE_EQ(game->scaleX, c.scaleX);
        EXPECT_DOUBLE_EQ(game->scaleY, c.scaleY);
        EXPECT_DOUBLE_EQ(game->x, c.x);
        EXPECT_DOUBLE_EQ(game->y, c.y);
        ASSERT_EQ(scaler->sideBg() != nullptr, c.sideBg);
        if (!c.sideBg) continue;
        EXPECT_EQ(host->getChildIndex(scaler->sideBg()), 0);
        EXPECT_EQ(host->getChildIndex(game), 1);
        // The background covers the full screen in landscape terms, so a 1080 × 1920 device still
        // gets a picture 1920 wide.
        EXPECT_EQ(scaler->sideBg()->bitmapData->width(), std::max(c.width, c.height));
        EXPECT_EQ(scaler->sideBg()->bitmapData->height(), std::min(c.width, c.height));
    }
}

TEST_F(ScreenScalingTest, FullScreenSizeIsLandscapeAndFollowsResizes) {
    EXPECT_EQ(ScreenScaler::STAGE(), app.stage());
    screen(1080, 1920);
    EXPECT_EQ(ScreenScaler::FULL_SCREEN_SIZE(), (rt::Point{1920, 1080}));
    screen(1280, 720);
    EXPECT_EQ(ScreenScaler::FULL_SCREEN_SIZE(), (rt::Point{1280, 720}));
    // updateSize reads the device size afresh, even when no resize event came.
    scaler->buildGameSprite();
    // Writing the fields directly changes the size without a resize event, so the new value can
    // only come from updateSize.
    app.stage()->fullScreenWidth = 2400;
    app.stage()->fullScreenHeight = 1080;
    apply(CENTER);
    EXPECT_EQ(ScreenScaler::FULL_SCREEN_SIZE(), (rt::Point{2400, 1080}));
}

TEST_F(ScreenScalingTest, SwitchingModesDropsAndRebuildsTheSideBackground) {
    screen(1920, 1080);
    auto game = scaler->buildGameSprite();
    apply(CENTER);
    // This pointer keeps the object alive after the scaler drops it, which lets the checks below
    // see that it was taken off the host and lost its picture.
    auto first = scaler->sideBg();
    ASSERT_TRUE(first);
    apply(CENTER);
    EXPECT_EQ(scaler->sideBg(), first) << "a second CENTER redraws the same background";

    apply(FILL);
    EXPECT_FALSE(scaler->sideBg());
    EXPECT_FALSE(first->parent());
    EXPECT_FALSE(first->bitmapData);
    EXPECT_EQ(host->numChildren(), 1);

    apply(CENTER);
    ASSERT_TRUE(scaler->sideBg());
    // The new background is added later than the game sprite, yet it must go in at index 0, or it
    // would cover the game.
    EXPECT_EQ(host->getChildAt(0), scaler->sideBg());
    EXPECT_EQ(host->getChildAt(1), game);
}

TEST_F(ScreenScalingTest, CenterTracesTheGameRectangle) {
    screen(1920, 1080);
    scaler->buildGameSprite();
    apply(CENTER);
    ASSERT_FALSE(log.empty());
    // The size is 800 × 1.8 = 1440 by 600 × 1.8 = 1080. Only the last line is compared, so earlier
    // log lines do no harm.
    EXPECT_EQ(log.back(), "resize 1920 x 1080 (x=240, y=0, w=1440, h=1080)");
}

TEST_F(ScreenScalingTest, NothingHappensWithoutGameSpriteOrForAnUnknownMode) {
    screen(1920, 1080);
    auto view = rt::make<rt::Sprite>();
    apply(CENTER);
    scaler->addChildToGameSprite(view);
    EXPECT_FALSE(scaler->sideBg());
    EXPECT_EQ(host->numChildren(), 0);
    // A view added too early is dropped and not kept for later; it has to be added again once the
    // sprite exists.
    EXPECT_FALSE(view->parent());

    auto game = scaler->buildGameSprite();
    EXPECT_EQ(scaler->buildGameSprite(), game);
    scaler->addChildToGameSprite(view);
    EXPECT_EQ(view->parent(), game);

    apply(FILL);
    // An unknown mode leaves the scales set by FILL as they are.
    apply(7);
    EXPECT_DOUBLE_EQ(game->scaleX, 2.4);
    EXPECT_DOUBLE_EQ(game->scaleY, 1.8);
    EXPECT_FALSE(scaler->sideBg());
}

// The bands show the side picture's outer parts, the shadow darkens the band next to the
// game view, and the game's own area stays black.
TEST_F(ScreenScalingTest, SideBackgroundDrawsBandsAndShadows) {
    screen(1920, 1080);
    scaler->buildGameSprite();
    apply(CENTER);
    const auto& canvas = *scaler->sideBg()->bitmapData;
    auto side = GameSideBg::sidePicture();
    uint32_t leftPart = side->getPixel(1, side->height() / 2);
    uint32_t rightPart = side->getPixel(side->width() - 2, side->height() / 2);
    // If both parts had the same colour, the band checks below could not tell a swapped or
    // mirrored picture from a right one.
    ASSERT_NE(leftPart, rightPart);

    // The game covers x from 240 up to 1680. Columns 5 and 1914 are equally far from the screen's
    // edges and out of the shadow's reach; 239 and 1680 are the band columns that touch the game,
    // where the shadow is darkest.
    EXPECT_EQ(canvas.getPixel(5, 540), leftPart);
    EXPECT_EQ(canvas.getPixel(1914, 540), rightPart);
    EXPECT_TRUE(nearBlack(canvas.getPixel(239, 540))) << std::hex << canvas.getPixel(239, 540);
    EXPECT_TRUE(nearBlack(canvas.getPixel(1680, 540))) << std::hex << canvas.getPixel(1680, 540);
    EXPECT_NE(canvas.getPixel(200, 540), canvas.getPixel(5, 540)) << "the shadow reaches into the band";
    for (int x : {241, 960, 1678}) EXPECT_EQ(canvas.getPixel(x, 540), 0x000000u) << x;
}

TEST_F(ScreenScalingTest, NoBandsMeansNoSidePicture) {
    screen(1280, 1024);
    scaler->buildGameSprite();
    apply(CENTER);
    const auto& canvas = *scaler->sideBg()->bitmapData;
    // The view leaves 32 px above and below and nothing at the sides. The points at y = 10 and y =
    // 1000 lie in those strips, which must stay black, as the side picture belongs to side bands
    // only.
    for (auto [x, y] : {std::pair{0, 0}, {1, 500}, {640, 10}, {640, 1000}, {1279, 1023}})
        EXPECT_EQ(canvas.getPixel(x, y), 0x000000u) << x << "," << y;
}

TEST(GameSideBgTest, DestroyWithoutParentIsLoggedAndStillFreesThePicture) {
    std::vector<std::string> log;
    auto previous = rt::Log::setSink([&](std::string_view line) { log.emplace_back(line); });
    auto bg = rt::make<GameSideBg>(rt::Point{1920, 1080}, rt::Rectangle{240, 0, 1440, 1080});
    // Held separately because bg lets go of its picture, and the test still has to ask whether it
    // was disposed.
    auto picture = bg->bitmapData;
    bg->destory();
    // Put back before the checks, as the lambda refers to the local log.
    rt::Log::setSink(previous);
    EXPECT_TRUE(picture->disposed());
    EXPECT_FALSE(bg->bitmapData);
    ASSERT_EQ(log.size(), 1u);
    // rfind with position 0 tests that the line starts with this text; what follows it is left
    // open.
    EXPECT_EQ(log[0].rfind("GameSideBg.destory : ", 0), 0u) << log[0];
}
