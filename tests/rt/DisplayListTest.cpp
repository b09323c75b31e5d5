#include <gtest/gtest.h>

#include "rt/Runtime.h"
#include "rt/ScriptError.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"

namespace {

std::shared_ptr<rt::Shape> box(double x, double y, double w, double h) {
    auto s = rt::make<rt::Shape>();
    s->graphics.beginFill(0xFF0000);
    s->graphics.drawRect(x, y, w, h);
    s->graphics.endFill();
    return s;
}

}  // namespace

TEST(DisplayList, ChildOrderIndexingAndReparenting) {
    auto a = rt::make<rt::Sprite>(), b = rt::make<rt::Sprite>();
    auto c1 = box(0, 0, 1, 1), c2 = box(0, 0, 1, 1), c3 = box(0, 0, 1, 1);
    c1->name = "mc";
    c2->name = "mc";
    a->addChild(c1);
    a->addChild(c2);
    a->addChildAt(c3, 0);
    EXPECT_EQ(a->getChildIndex(c1), 1);
    EXPECT_EQ(a->getChildByName("mc"), c1);  // the first of two with one name
    a->addChild(c3);                           // already a child: moves to the top
    EXPECT_EQ(a->getChildAt(2), c3);
    c1->x = 7;
    b->addChild(c1);  // taken from a first, keeping name and transform
    EXPECT_EQ(a->numChildren(), 2);
    EXPECT_EQ(c1->parent(), b);
    EXPECT_EQ(c1->x, 7);
    EXPECT_EQ(c1->name, "mc");
    EXPECT_THROW(a->removeChild(c1), rt::ScriptError);
    EXPECT_THROW(a->setChildIndex(c1, 0), rt::ScriptError);
    a->setChildIndex(c3, 0);
    EXPECT_EQ(a->getChildAt(0), c3);
}

TEST(DisplayList, BoundsInAnotherSpaceFollowMirroringAndScale) {
    auto root = rt::make<rt::Sprite>();
    auto mc = rt::make<rt::Sprite>();
    auto body = box(-20, -80, 40, 80);
    mc->addChild(body);
    root->addChild(mc);
    mc->x = 100;
    mc->y = 50;
    mc->scaleX = -2;
    auto r = body->getBounds(root.get());
    EXPECT_EQ(r, (rt::Rectangle{60, -30, 80, 80}));
    EXPECT_DOUBLE_EQ(mc->width(), 80);
    mc->setWidth(40);
    EXPECT_DOUBLE_EQ(mc->scaleX, -1);
    EXPECT_EQ(body->getBounds(body.get()), (rt::Rectangle{-20, -80, 40, 80}));
    mc->rotation = 90;
    auto rr = body->getBounds(root.get());
    EXPECT_NEAR(rr.x, 100, 1e-9);
    EXPECT_NEAR(rr.width, 80, 1e-9);
    EXPECT_NEAR(rr.height, 40, 1e-9);
    // Drawn on after its bounds were asked for, or cleared: they follow the drawing.
    body->graphics.lineStyle(2, 0);
    body->graphics.moveTo(-20, 0);
    body->graphics.lineTo(60, 0);
    EXPECT_EQ(body->getBounds(body.get()), (rt::Rectangle{-21, -80, 82, 81}));
    body->graphics.clear();
    EXPECT_TRUE(body->getBounds(body.get()).isEmpty());
}

TEST(DisplayList, HitTestsUseStageSpace) {
    rt::Runtime runtime;
    auto a = box(0, 0, 10, 10), b = box(0, 0, 10, 10);
    runtime.stage()->addChild(a);
    runtime.stage()->addChild(b);
    b->x = 10;  // only edges touch
    EXPECT_FALSE(a->hitTestObject(*b));
    b->x = 9;
    EXPECT_TRUE(a->hitTestObject(*b));
    EXPECT_TRUE(b->hitTestPoint(12, 5));
    EXPECT_FALSE(b->hitTestPoint(8, 5));
}

TEST(Events, CaptureTargetBubbleAndListenerIdentity) {
    auto outer = rt::make<rt::Sprite>(), inner = rt::make<rt::Sprite>();
    outer->addChild(inner);
    std::vector<std::string> seen;
    rt::Listener cap = [&](rt::Event&) { seen.push_back("capture"); };
    rt::Listener at = [&](rt::Event&) { seen.push_back("target"); };
    rt::Listener bub = [&](rt::Event& e) { seen.push_back(e.phase() == rt::Event::Phase::Bubbling ? "bubble" : "?"); };
    outer->addEventListener("tap", cap, true);
    inner->addEventListener("tap", at);
    inner->addEventListener("tap", at);  // the same listener again: no effect
    outer->addEventListener("tap", bub);
    inner->dispatchEvent(std::make_shared<rt::Event>("tap", true));
    EXPECT_EQ(seen, (std::vector<std::string>{"capture", "target", "bubble"}));
    inner->removeEventListener("tap", at);
    inner->removeEventListener("tap", at);  // absent: nothing happens
    seen.clear();
    inner->dispatchEvent(std::make_shared<rt::Event>("tap", false));
    EXPECT_EQ(seen, (std::vector<std::string>{"capture"}));
}

TEST(Events, AThrowingListenerEndsOnlyItsOwnRun) {
    auto s = rt::make<rt::Sprite>();
    int after = 0, throws = 0;
    s->addEventListener("x", [&](rt::Event&) {
        ++throws;
        throw rt::ScriptError("boom");
    });
    s->addEventListener("x", [&](rt::Event&) { ++after; });
    s->dispatchEvent("x");
    s->dispatchEvent("x");
    EXPECT_EQ(throws, 2);
    EXPECT_EQ(after, 2);
}

TEST(Events, EnterFrameReachesOffListObjectsInRegistrationOrder) {
    rt::Runtime runtime;
    std::vector<int> order;
    auto onList = rt::make<rt::Sprite>();
    runtime.stage()->addChild(onList);
    {
        auto offList = rt::make<rt::Sprite>();  // held only by the frame list
        runtime.stage()->addEventListener(rt::Event::ENTER_FRAME, [&] { order.push_back(0); });
        offList->addEventListener(rt::Event::ENTER_FRAME, [&] { order.push_back(1); });
        onList->addEventListener(rt::Event::ENTER_FRAME, [&] { order.push_back(2); });
    }
    runtime.step(2);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0, 1, 2}));
    EXPECT_DOUBLE_EQ(runtime.now(), 2000.0 / 30);
}

TEST(DisplayList, ARemovalHandlerThatRemovesItsObjectAgainEndsTheRemovalOnce) {
    rt::Runtime runtime;
    auto holder = rt::make<rt::Sprite>();
    auto child = rt::make<rt::Sprite>();
    runtime.stage()->addChild(holder);
    holder->addChild(child);
    int removed = 0, offStage = 0;
    child->addEventListener(rt::Event::REMOVED, [&](rt::Event&) {
        ++removed;
        if (auto p = child->parent()) p->removeChild(child);
    });
    child->addEventListener(rt::Event::REMOVED_FROM_STAGE, [&](rt::Event&) {
        ++offStage;
        if (auto p = child->parent()) p->removeChild(child);
    });
    holder->removeChild(child);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(offStage, 1);
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(holder->numChildren(), 0);
}

namespace {
// Listens for frames from its constructor, before anything owns it.
struct SelfWatcher : rt::Sprite {
    explicit SelfWatcher(std::vector<int>& order, int id) {
        addEventListener(rt::Event::ENTER_FRAME, [&order, id] { order.push_back(id); });
    }
};
}  // namespace

TEST(Events, EnterFrameListenersAddedWhileBuildingFireLikeAnyOther) {
    rt::Runtime runtime;
    std::vector<int> order;
    auto first = std::make_shared<SelfWatcher>(order, 1);
    auto other = rt::make<rt::Sprite>();
    other->addEventListener(rt::Event::ENTER_FRAME, [&] { order.push_back(2); });
    {
        auto held = rt::make<SelfWatcher>(order, 3);  // then held by the frame list only
    }
    { SelfWatcher neverOwned(order, 4); }  // gone before any frame: nothing to run
    runtime.step(2);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 1, 2, 3}));
}

namespace {
// Takes a sibling off its parent when it goes, as a view's destructor takes its pictures
// off; notes whether the parent it found no longer listed the sibling.
struct SiblingRemover : rt::Sprite {
    std::shared_ptr<rt::DisplayObject> sibling;
    bool* refused = nullptr;
    ~SiblingRemover() override {
        try {
            if (auto p = sibling->parent()) p->removeChild(sibling);
        } catch (const rt::ScriptError&) {
            *refused = true;
        }
    }
};
}  // namespace

// The runtime's end takes the whole list apart: an object that goes while its holder is
// released, and takes a sibling of the holder off, finds that sibling without a parent
// instead of a parent that no longer lists it.
TEST(DisplayList, WhileAContainerIsReleasedNoChildStillPointsAtIt) {
    bool refused = false;
    auto keep = rt::make<rt::Shape>();
    {
        rt::Runtime runtime;
        auto holder = rt::make<rt::Sprite>();
        auto remover = rt::make<SiblingRemover>();
        remover->sibling = keep;
        remover->refused = &refused;
        holder->addChild(remover);
        runtime.stage()->addChild(holder);
        runtime.stage()->addChild(keep);
        remover.reset();
        holder.reset();
        runtime.stage()->release();
    }
    EXPECT_FALSE(refused);
    EXPECT_EQ(keep->parent(), nullptr);
}
