#include <gtest/gtest.h>

#include "Fixtures.h"

using fixture::Clip;

namespace {

std::vector<std::string>* journal = nullptr;

// A placed child whose frame 1 notes whether it already sits in its parent.
struct Part : rt::MovieClip {
    RT_CLASS("test::Part")
    Part() : MovieClip(2) {
        frame(1, [this] {
            if (journal) journal->push_back(name + ":1 in parent=" + (parent() ? "yes" : "no"));
        });
    }
};

// Frames 1..10; "mc" on 3..5, "bdmn" on 4..10; the parent's scripts note what they see.
std::shared_ptr<Clip> parentClip() {
    auto c = rt::make<Clip>(10, false);
    c->place<Part>(3, 5, "mc").at(5, -10);
    c->place<Part>(4, 10, "bdmn");
    for (int f : {3, 4})
        c->frame(f, [c = c.get(), f] {
            if (journal) journal->push_back("parent:" + std::to_string(f) + " mc=" + (c->get("mc").isObject() ? "yes" : "no"));
        });
    return c;
}

struct TimelineChildren : testing::Test {
    void SetUp() override { journal = &notes; }
    void TearDown() override { journal = nullptr; }
    std::vector<std::string> notes;
};

}  // namespace

TEST_F(TimelineChildren, ChildrenExistWhileThePlayheadIsInTheirSpan) {
    auto c = parentClip();
    auto scripted = rt::make<rt::Sprite>();
    c->addChild(scripted);
    EXPECT_EQ(c->getChildByName("mc"), nullptr);
    EXPECT_TRUE(c->get("mc").isUndefined());

    c->gotoAndStop(3);
    auto mc = c->child<Part>("mc");
    ASSERT_NE(mc, nullptr);
    EXPECT_EQ(c->get("mc").as<Part>(), mc);
    EXPECT_EQ(mc->x, 5);
    EXPECT_EQ(mc->y, -10);
    EXPECT_EQ(c->getChildIndex(mc), 0);  // below what scripts added

    c->gotoAndStop(5);  // still in the span: the same instance; bdmn above it
    EXPECT_EQ(c->child<Part>("mc"), mc);
    auto bdmn = c->child<Part>("bdmn");
    ASSERT_NE(bdmn, nullptr);
    EXPECT_EQ(c->getChildIndex(bdmn), c->getChildIndex(mc) + 1);

    c->gotoAndStop(6);
    EXPECT_EQ(mc->parent(), nullptr);
    EXPECT_EQ(c->getChildByName("mc"), nullptr);
    EXPECT_TRUE(c->get("mc").isNone());
    EXPECT_EQ(c->child<Part>("bdmn"), bdmn);

    c->gotoAndStop(3);  // coming back builds a new instance
    auto again = c->child<Part>("mc");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, mc);
    EXPECT_EQ(c->getChildByName("bdmn"), nullptr);
    EXPECT_EQ(c->numChildren(), 2);  // the new mc and the scripted sprite
}

TEST_F(TimelineChildren, ChildFrameOneRunsInItsParentAfterTheParentsScript) {
    auto c = parentClip();
    c->gotoAndStop(3);
    c->nextFrame();
    EXPECT_EQ(notes, (std::vector<std::string>{"parent:3 mc=yes", "mc:1 in parent=yes", "parent:4 mc=yes",
                                               "bdmn:1 in parent=yes"}));
}

TEST_F(TimelineChildren, ChildTakenByAScriptIsNotPutBackWhileTheSpanLasts) {
    auto elsewhere = rt::make<rt::Sprite>();
    for (bool reparent : {false, true}) {
        SCOPED_TRACE(reparent ? "moved elsewhere" : "removed");
        auto c = parentClip();
        c->gotoAndStop(3);
        auto launched = c->child<Part>("mc");
        if (reparent)
            elsewhere->addChild(launched);
        else
            c->removeChild(launched);
        c->nextFrame();
        c->nextFrame();
        EXPECT_EQ(c->getChildByName("mc"), nullptr);
        EXPECT_TRUE(c->get("mc").isNone());
        c->gotoAndStop(3);  // still the same span: stays away
        EXPECT_EQ(c->getChildByName("mc"), nullptr);
        EXPECT_EQ(launched->parent(), reparent ? elsewhere : nullptr);  // leaving the span leaves it alone
        c->gotoAndStop(7);
        c->gotoAndStop(3);
        ASSERT_NE(c->child<Part>("mc"), nullptr);
        EXPECT_NE(c->child<Part>("mc"), launched);
    }
}

TEST_F(TimelineChildren, BuilderMadeWithMakeRunsFrameOneOncePlaced) {
    auto c = rt::make<Clip>(2, false);
    c->place(1, 2, "fx", [] { return rt::make<Part>(); });
    c->gotoAndStop(2);
    c->gotoAndStop(1);
    // Built once; its frame 1 waits for the parent's move, so it runs named and placed.
    EXPECT_EQ(notes, std::vector<std::string>{"fx:1 in parent=yes"});
    auto fx = c->child<Part>("fx");
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->currentFrame(), 1);
}
