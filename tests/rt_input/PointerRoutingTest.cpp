/*
 * Checks which display object a pointer or finger reaches and which events follow. The tests share
 * one small scene; apart from direct queries of the routing, which need no frame, they push input
 * through the headless backend, step to have it delivered, and compare the recorded events in
 * order. A recorded name is that of the object hit, not of the object listened on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/HeadlessBackend.h"
#include "rt/MouseEvent.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/TouchEvent.h"

namespace {

// A sprite drawing a filled rectangle: a target of its own.
std::shared_ptr<rt::Sprite> box(double x, double y, double w, double h) {
    auto s = rt::make<rt::Sprite>();
    s->graphics.beginFill(0x00FF00);
    s->graphics.drawRect(x, y, w, h);
    s->graphics.endFill();
    return s;
}

// Records "type@name" for every event of the given types reaching `object`.
struct Recorder {
    std::vector<std::string> seen;
    // The listeners hold this recorder by address, so it must not move or die while a watched
    // object can still dispatch.
    void watch(const std::shared_ptr<rt::DisplayObject>& object, std::initializer_list<const char*> types) {
        for (const char* type : types)
            object->addEventListener(type, [this](rt::Event& e) {
                auto target = std::dynamic_pointer_cast<rt::DisplayObject>(e.target());
                seen.push_back(e.type() + "@" + (target ? target->name : "?"));
            });
    }
};

// Stage 200 × 200: a container "panel" at (10, 10) holding "button" (0..50 square at
// 20, 20 inside the panel) over "under" (a stage-level box covering 0..100).
struct Scene : ::testing::Test {
    rt::HeadlessBackend app{{.width = 200, .height = 200, .frameRate = 30}};
    std::shared_ptr<rt::Sprite> under = box(0, 0, 100, 100);
    std::shared_ptr<rt::Sprite> panel = rt::make<rt::Sprite>();
    std::shared_ptr<rt::Sprite> button = box(0, 0, 50, 50);
    Recorder rec;

    void SetUp() override {
        app.stage()->name = "stage";
        under->name = "under";
        panel->name = "panel";
        button->name = "button";
        // On the stage the button covers 30..80 on both axes: 10 from the panel plus its own 20.
        // So (35, 35) hits it, (5, 5) hits only the box below, and (150, 150) hits nothing.
        panel->x = panel->y = 10;
        button->x = button->y = 20;
        panel->addChild(button);
        app.stage()->addChild(under);
        app.stage()->addChild(panel);
    }
    rt::DisplayObjectPtr targetAt(double x, double y) { return rt::InputService::targetAt(app.stage(), x, y); }
};

TEST_F(Scene, ClickBubblesFromTheHitChildToItsContainerAndTheStage) {
    rec.watch(panel, {rt::MouseEvent::CLICK});
    rec.watch(app.stage(), {rt::MouseEvent::CLICK});
    double localX = -1;
    button->addEventListener(rt::MouseEvent::CLICK,
                             [&](rt::Event& e) { localX = static_cast<rt::MouseEvent&>(e).localX; });
    app.click(35, 40);  // button's local (5, 10)
    EXPECT_TRUE(rec.seen.empty()) << "delivered before the next frame";
    app.step();
    // Both entries name the button: the first comes from the panel's listener, the second from the
    // stage's, as the event climbs.
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"click@button", "click@button"}));
    EXPECT_EQ(localX, 5);
}

TEST_F(Scene, TargetFollowsVisibilityMouseEnabledMouseChildrenAndShape) {
    EXPECT_EQ(targetAt(35, 35), button);
    EXPECT_EQ(targetAt(5, 5), under);
    EXPECT_EQ(targetAt(150, 150), app.stage()) << "nothing hit: the stage";

    button->mouseEnabled = false;
    EXPECT_EQ(targetAt(35, 35), under) << "a disabled object lets the hit through";
    // Each setting is put back before the next check, since all of them use the same scene.
    button->mouseEnabled = true;

    panel->mouseChildren = false;
    EXPECT_EQ(targetAt(35, 35), panel) << "the container takes its children's hits";
    panel->mouseEnabled = false;
    EXPECT_EQ(targetAt(35, 35), under);
    panel->mouseEnabled = panel->mouseChildren = true;

    button->visible = false;
    EXPECT_EQ(targetAt(35, 35), under);
    button->visible = true;

    // The hit follows the object's transform.
    button->scaleX = 2;
    // Doubling the width stretches the button to 30..130 on the stage, so 125 is inside; 135 is
    // past both it and the box below.
    EXPECT_EQ(targetAt(125, 35), button);
    EXPECT_EQ(targetAt(135, 35), app.stage());

    app.stage()->inputBlocked = true;
    EXPECT_EQ(targetAt(35, 35), app.stage());
    app.stage()->inputBlocked = false;

    // A shape is no target of its own: its container takes the hit.
    auto art = rt::make<rt::Shape>();
    art->graphics.beginFill(0);
    art->graphics.drawRect(0, 0, 10, 10);
    // With the panel at 10, the shape covers 160..170 on the stage, clear of the stretched button,
    // which ends at 130.
    art->x = art->y = 150;
    panel->addChild(art);
    EXPECT_EQ(targetAt(165, 165), panel);
}

TEST_F(Scene, ClickNeedsDownAndUpOnTheSameObject) {
    rec.watch(app.stage(), {rt::MouseEvent::MOUSE_DOWN, rt::MouseEvent::MOUSE_UP, rt::MouseEvent::CLICK});
    // Down lands on the button and up on the box below it. The stage hears both by bubbling, yet
    // gets no click, not even one of its own.
    app.pointerDown(35, 35);
    app.pointerUp(5, 5);
    app.step();
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"mouseDown@button", "mouseUp@under"}));
}

TEST_F(Scene, BlockedStageStillGetsItsOwnEvents) {
    app.stage()->inputBlocked = true;
    rec.watch(button, {rt::TouchEvent::TOUCH_BEGIN, rt::MouseEvent::CLICK});
    rec.watch(app.stage(), {rt::TouchEvent::TOUCH_BEGIN, rt::TouchEvent::TOUCH_END, rt::MouseEvent::CLICK});
    app.touchBegin(3, 35, 35);
    app.touchEnd(3, 35, 35);
    app.click(35, 35);
    app.step();
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"touchBegin@stage", "touchEnd@stage", "click@stage"}));
}

TEST_F(Scene, OverAndOutWhenTheObjectUnderThePointerChanges) {
    // Mouse over and out bubble up to the panel and so name the button; roll over and out are sent
    // to the panel itself and name it. The old object's out comes before the new object's over.
    rec.watch(panel, {rt::MouseEvent::MOUSE_OVER, rt::MouseEvent::MOUSE_OUT, rt::MouseEvent::ROLL_OVER,
                      rt::MouseEvent::ROLL_OUT});
    rec.watch(under, {rt::MouseEvent::MOUSE_OVER, rt::MouseEvent::MOUSE_OUT});
    app.pointerMove(5, 5);
    app.pointerMove(6, 6);    // same object: nothing
    app.pointerMove(35, 35);  // into the button inside the panel
    app.pointerMove(36, 36);
    app.pointerMove(150, 150);  // off everything
    app.step();
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"mouseOver@under", "mouseOut@under", "mouseOver@button",
                                                  "rollOver@panel", "mouseOut@button", "rollOut@panel"}));

    // The display list moving under a still pointer counts on the next frame.
    rec.seen.clear();
    // The pointer still rests at (150, 150). The move puts the button at 140..190, so a step with
    // no input brings the over events.
    panel->x = panel->y = 120;
    app.step();
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"mouseOver@button", "rollOver@panel"}));
    // A step with nothing changed adds no event; only the leave brings the out events.
    app.step();
    app.input().pushPointerLeave();
    app.step();
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"mouseOver@button", "rollOver@panel", "mouseOut@button",
                                                  "rollOut@panel"}));
}

TEST_F(Scene, TouchPointsKeepTheirIdsAndTapOnlyWhereTheyBegan) {
    std::vector<std::string> seen;
    for (const char* type : {rt::TouchEvent::TOUCH_BEGIN, rt::TouchEvent::TOUCH_MOVE, rt::TouchEvent::TOUCH_END,
                             rt::TouchEvent::TOUCH_TAP})
        app.stage()->addEventListener(type, [&](rt::Event& e) {
            auto& t = static_cast<rt::TouchEvent&>(e);
            auto target = std::dynamic_pointer_cast<rt::DisplayObject>(e.target());
            seen.push_back(e.type() + " " + std::to_string(t.touchPointID) + (t.isPrimaryTouchPoint ? "p " : " ") +
                           target->name);
        });
    // Finger 7 begins and ends on the button, which gives a tap after the end. Finger 9 begins on
    // the lower box and ends on the stage, so it gives none. Its move and end name the stage
    // because the target is looked up afresh each time, not kept from the begin.
    app.touchBegin(7, 35, 35);   // on the button, primary
    app.touchBegin(9, 5, 5);     // on under, second finger
    app.touchMove(7, 45, 45);    // drag within the button
    app.touchMove(9, 150, 150);  // drag off under
    app.touchEnd(9, 150, 150);
    app.touchEnd(7, 45, 45);
    app.step();
    EXPECT_EQ(seen, (std::vector<std::string>{"touchBegin 7p button", "touchBegin 9 under", "touchMove 7p button",
                                              "touchMove 9 stage", "touchEnd 9 stage", "touchEnd 7p button",
                                              "touchTap 7p button"}));
}

TEST_F(Scene, InputPushedByAHandlerWaitsForTheNextFrame) {
    int clicks = 0;
    app.stage()->addEventListener(rt::MouseEvent::CLICK, [&] {
        // Only the first click pushes another, so the chain ends at two. Were the new click taken
        // in the same frame, the count after the first step would already be 2.
        if (++clicks == 1) app.click(1, 1);
    });
    app.click(1, 1);
    app.step();
    EXPECT_EQ(clicks, 1);
    app.step();
    EXPECT_EQ(clicks, 2);
}

}  // namespace
