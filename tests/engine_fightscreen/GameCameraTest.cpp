#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "rt/ScriptError.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "state/GameCamera.h"

using namespace qarn;

namespace {

rt::DisplayObjectPtr at(double x, double y) {
    auto s = rt::make<rt::Shape>();
    s->x = x;
    s->y = y;
    return s;
}

// A camera set as the fight screen sets its own, over a stage of the given width, easing
// off unless a test turns it on.
struct FightCamera {
    explicit FightCamera(double stageWidth, double offsetY = 80) {
        layer = rt::make<rt::Sprite>();
        camera = rt::make<GameCamera>(layer, rt::Point{800, 600}, rt::Point{stageWidth, 600}, true);
        camera->focusY = true;
        camera->offsetY = offsetY;
        camera->setStageBounds(rt::Rectangle{0, -1000, stageWidth, 600});
        camera->autoZoom = true;
        camera->autoZoomMax = 2.5;
    }
    rt::SpritePtr layer;
    std::shared_ptr<GameCamera> camera;
};

}  // namespace

TEST(GameCamera, TwoDisplaysZoomToFitWithinTheLimitsAndTheWindowFollowsTheZoom) {
    struct Case {
        const char* what;
        double ax, ay, bx, by;
        double zoom;
    };
    const Case cases[] = {
        {"400 apart on one floor", 600, 520, 1000, 520, 1.6},
        {"200 apart: held at the maximum", 700, 520, 900, 520, 2.5},
        {"1200 apart: held at the minimum", 200, 520, 1400, 520, 1},
        {"one point", 800, 520, 800, 520, 2.5},
        // 300 between the points, a 160 body above the upper one, 10 of foot room and a
        // quarter body of margin: the upper fighter's body is not cut.
        {"the height decides", 750, 200, 850, 500, 600.0 / 510},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FightCamera fc(1600);
        fc.camera->focus({at(c.ax, c.ay), at(c.bx, c.by)});
        fc.camera->render();
        EXPECT_DOUBLE_EQ(fc.camera->getZoom(), c.zoom);
        EXPECT_DOUBLE_EQ(fc.camera->getZoom(true), c.zoom);
        const rt::Rectangle& shown = fc.camera->getScreenRect(true);
        // The window is only resized when the zoom changes: at 1 it keeps the screen's size.
        const double w = c.zoom == 1 ? 800 : std::trunc(800 / c.zoom + 1);
        const double h = c.zoom == 1 ? 600 : std::trunc(600 / c.zoom + 1);
        EXPECT_EQ(shown.width, w);
        EXPECT_EQ(shown.height, h);
        ASSERT_TRUE(fc.layer->scrollRect);
        EXPECT_EQ(*fc.layer->scrollRect, shown);
        EXPECT_DOUBLE_EQ(fc.layer->scaleX, c.zoom);
        EXPECT_DOUBLE_EQ(fc.layer->scaleY, c.zoom);
    }
}

TEST(GameCamera, TheWindowCentresTheMidpointLessTheOffsetsWithinTheStage) {
    FightCamera fc(1600);
    auto a = at(600, 520), b = at(1000, 520);
    fc.camera->focus({a, b});
    fc.camera->render();
    // Zoom 1.6: a 500 x 375 window; the midpoint (800, 520) sits 80 below its middle, but
    // the window may reach no lower than 600 - 375.
    EXPECT_DOUBLE_EQ(fc.camera->getScreenRect().x, 800 - 250);
    EXPECT_DOUBLE_EQ(fc.camera->getScreenRect().y, 225);

    a->y = b->y = 200;
    fc.camera->render();
    EXPECT_DOUBLE_EQ(fc.camera->getScreenRect().y, 200 - (187.5 + 80));

    fc.camera->offsetX = 30;
    a->x = 0;
    b->x = 200;  // zoom 2.5 would put the window's left edge at 100 - 160 - 30: held at 0
    fc.camera->render();
    EXPECT_DOUBLE_EQ(fc.camera->getZoom(), 2.5);
    EXPECT_DOUBLE_EQ(fc.camera->getScreenRect().x, 0);
}

TEST(GameCamera, EasingCoversAFifthOfTheRestEveryRender) {
    FightCamera fc(1600);
    fc.camera->focusY = false;
    fc.camera->tweenSpd = 5;
    fc.camera->focus({at(500, 0)});  // one display: its x less half the window, 100
    fc.camera->render();
    EXPECT_DOUBLE_EQ(fc.camera->getScreenRect(true).x, 20);
    EXPECT_DOUBLE_EQ(fc.camera->getScreenRect().x, 100);
    fc.camera->render();
    EXPECT_DOUBLE_EQ(fc.camera->getScreenRect(true).x, 36);

    fc.camera->setZoom(2);
    fc.camera->render();
    EXPECT_DOUBLE_EQ(fc.camera->getZoom(true), 1.2) << "one display keeps the zoom it is given";
    EXPECT_EQ(fc.camera->getScreenRect(true).width, std::trunc(800 / 1.2 + 1));

    fc.camera->focus({at(900, 0)}, true);
    EXPECT_DOUBLE_EQ(fc.camera->getZoom(true), 2) << "no easing with notween";
    EXPECT_DOUBLE_EQ(fc.camera->getScreenRect(true).x, 700);
    EXPECT_EQ(fc.camera->tweenSpd, 5);
}

TEST(GameCamera, TheMaximumWinsOnAStageNarrowerThanTheView) {
    FightCamera fc(600);
    fc.camera->focusY = false;
    fc.camera->focus({at(300, 0)});
    fc.camera->render();
    EXPECT_DOUBLE_EQ(fc.camera->getScreenRect(true).x, -200);

    fc.camera->setX(1000);
    EXPECT_DOUBLE_EQ(fc.camera->getScreenRect().x, -200);
}

TEST(GameCamera, NothingMovesWithoutAFocusAndAZoomOfZeroOrLessIsRefusedAtRender) {
    FightCamera fc(1600);
    fc.camera->render();
    EXPECT_FALSE(fc.layer->scrollRect);
    fc.camera->focus({nullptr});
    fc.camera->render();
    EXPECT_FALSE(fc.layer->scrollRect) << "a missing display is not followed";
    fc.camera->focus({nullptr, at(900, 520)});
    fc.camera->render();
    EXPECT_DOUBLE_EQ(fc.camera->getScreenRect().x, 500) << "the display that is there is followed alone";

    for (double zoom : {0.0, -1.0}) {
        FightCamera bad(1600);
        bad.camera->focusX = bad.camera->focusY = false;
        bad.camera->focus({at(0, 0)});
        bad.camera->setZoom(zoom);
        try {
            bad.camera->render();
            ADD_FAILURE() << "zoom " << zoom << " rendered";
        } catch (const rt::ScriptError& e) {
            EXPECT_EQ(std::string(e.what()), "zoom 不能 <= 0 !");
        }
    }
}

// Close together the share's margin would be less than a body: two displays 300 apart get
// room for their bodies at the sides (800 / (300 + 100)), not the share's 2.13.
TEST(GameCamera, TheFitOfTwoCloseDisplaysLeavesRoomForTheirBodies) {
    FightCamera fc(1600);
    fc.camera->focus({at(650, 520), at(950, 520)});
    fc.camera->render();
    EXPECT_DOUBLE_EQ(fc.camera->getZoom(), 2);
}

// The window shown does not lose a followed display to its easing: one that parts fast
// (a rush) is kept in the window, zooming out at once as far as needed; one thrown high
// leaves the other, on the floor, in the window. A new focus is still eased onto.
TEST(GameCamera, TheWindowShownKeepsTheFollowedDisplaysItHolds) {
    struct Case {
        const char* what;
        double ax, ay, bx, by;  // where the second display goes after the window settled
    };
    const Case cases[] = {
        {"a rush parts them", 700, 520, 1050, 520},
        {"thrown high", 800, 520, 820, -300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FightCamera fc(1600);
        fc.camera->tweenSpd = 5;
        auto a = at(700, 520), b = at(800, 520);
        fc.camera->focus({a, b}, true);
        for (int i = 0; i < 60; ++i) fc.camera->render();
        a->x = c.ax, a->y = c.ay, b->x = c.bx, b->y = c.by;
        fc.camera->render();
        const rt::Rectangle& shown = fc.camera->getScreenRect(true);
        for (const auto& d : {a, b}) {
            if (d->y < 0) continue;  // the one thrown high may leave the picture
            EXPECT_GE(d->x - 50, shown.x);
            EXPECT_LE(d->x + 50, shown.x + shown.width);
            EXPECT_GE(d->y - 160, shown.y) << "the head out of the window";
            EXPECT_LE(d->y, shown.y + shown.height) << "the feet out of the window";
        }
    }
    // A new focus elsewhere is eased onto, a fifth of the way at the first render.
    FightCamera fc(3000);
    fc.camera->tweenSpd = 5;
    fc.camera->focus({at(700, 520), at(800, 520)}, true);
    const double from = fc.camera->getScreenRect(true).x;
    fc.camera->focus({at(2400, 520), at(2500, 520)});
    fc.camera->render();
    EXPECT_DOUBLE_EQ(fc.camera->getScreenRect(true).x, from + (fc.camera->getScreenRect().x - from) / 5);
}
