/*
 * Checks the static event dispatcher that fighters report through, and the options object that
 * describes how a carried target moves. The dispatcher tests separate two things that can drift
 * apart: the one listener recorded per event name, and the listeners really registered on the
 * channel. The carry tests build MoveTargetParamVO from script-like options, attach a target with
 * setTarget, move it with step and release it with clear.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/GameConfig.h"
#include "fighter/events/FighterEvent.h"
#include "fighter/events/FighterEventDispatcher.h"
#include "fighter/vos/MoveTargetParamVO.h"
#include "interfaces/BaseGameSprite.h"
#include "rt/Sprite.h"

using namespace qarn;

namespace {

class FighterEventsTest : public ::testing::Test {
protected:
    // The dispatcher is static and the listeners capture locals of a test by reference, so they
    // must be gone before the next test dispatches. This removes recorded listeners only; a test
    // that adds two under one name has to take the other off itself.
    void TearDown() override {
        FighterEventDispatcher::removeAllListeners();
        GameConfig::setGameFps(60);
    }
};

// Builds a script object from key and value pairs. Values may be numbers, strings, null or another
// such object, as nested speeds need.
rt::ObjectPtr options(std::initializer_list<std::pair<const char*, rt::Value>> fields) {
    auto o = rt::make<rt::Object>();
    for (const auto& [k, v] : fields) o->set(k, v);
    return o;
}

}  // namespace

// Event names are plain strings, so a literal works as well as a constant. The seen list ends with
// a single entry, which shows that the two other names did not reach this listener.
TEST_F(FighterEventsTest, EventReachesItsListenerWithFighterAndParams) {
    auto fighter = rt::make<BaseGameSprite>();
    std::vector<std::string> seen;
    rt::Listener onHit = [&](rt::Event& e) {
        auto* fe = e.as<FighterEvent>();
        // A fatal assertion here leaves only the lambda, not the test; the final comparison then
        // fails too because nothing was pushed.
        ASSERT_NE(fe, nullptr);
        EXPECT_EQ(fe->fighter, fighter);
        seen.push_back(e.type() + ":" + fe->params.toString());
    };
    FighterEventDispatcher::addEventListener(FighterEvent::HIT_TARGET, onHit);
    FighterEventDispatcher::dispatchEvent(fighter, FighterEvent::HIT_TARGET, 7);
    FighterEventDispatcher::dispatchEvent(fighter, FighterEvent::DIE);     // no listener: dropped
    FighterEventDispatcher::dispatchEvent(fighter, "DO_SPECIAL");          // likewise
    EXPECT_EQ(seen, (std::vector<std::string>{"HIT_TARGET:7"}));
}

// The second addEventListener overwrites the record but not the first registration. Removing all
// then takes off b alone, so hasEventListener says false while a still hears the next event and
// first reaches 2.
TEST_F(FighterEventsTest, OnlyTheLastListenerOfANameIsRecorded) {
    int first = 0, second = 0;
    rt::Listener a = [&] { ++first; };
    rt::Listener b = [&] { ++second; };
    FighterEventDispatcher::addEventListener(FighterEvent::DIE, a);
    FighterEventDispatcher::addEventListener(FighterEvent::DIE, b);
    FighterEventDispatcher::dispatchEvent(nullptr, FighterEvent::DIE);
    EXPECT_EQ(first, 1);  // both registered, both hear it
    EXPECT_EQ(second, 1);

    FighterEventDispatcher::removeAllListeners();  // unregisters the recorded one only
    EXPECT_FALSE(FighterEventDispatcher::hasEventListener(FighterEvent::DIE));
    FighterEventDispatcher::dispatchEvent(nullptr, FighterEvent::DIE);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
    // Needed because a captures a local counter and has no record left through which TearDown
    // could find it.
    FighterEventDispatcher::removeEventListener(FighterEvent::DIE, a);
}

// The record is deleted by name without comparing listeners, while the channel removes only the
// listener it is given. A recorded listener can thus go on hearing events after its record is
// gone, and still be removed by passing it directly.
TEST_F(FighterEventsTest, RemovingAnotherListenerStillDeletesTheRecord) {
    int heard = 0;
    rt::Listener recorded = [&] { ++heard; };
    rt::Listener other = [] {};
    FighterEventDispatcher::addEventListener(FighterEvent::HURT_RESUME, recorded);
    EXPECT_TRUE(FighterEventDispatcher::hasEventListener(FighterEvent::HURT_RESUME));
    FighterEventDispatcher::removeEventListener(FighterEvent::HURT_RESUME, other);
    EXPECT_FALSE(FighterEventDispatcher::hasEventListener(FighterEvent::HURT_RESUME));
    FighterEventDispatcher::dispatchEvent(nullptr, FighterEvent::HURT_RESUME);
    EXPECT_EQ(heard, 1);  // still registered on the channel
    FighterEventDispatcher::removeEventListener(FighterEvent::HURT_RESUME, recorded);
    FighterEventDispatcher::dispatchEvent(nullptr, FighterEvent::HURT_RESUME);
    EXPECT_EQ(heard, 1);
}

TEST_F(FighterEventsTest, CarryOptionsAtBothFrameRates) {
    struct Case {
        int fps;
        rt::ObjectPtr opts;
        double x, y;
        const char* follow;
        bool hasSpeed;
        double sx, sy;
    };
    auto speedXOnly = options({{"x", 5}});
    const Case cases[] = {
        {60, options({{"followmc", "mc"}, {"speed", 0}}), 0, 0, "mc", false, 0, 0},
        {60, options({{"speed", speedXOnly}}), 0, 0, "", true, 2.5, 0},
        {30, options({{"speed", speedXOnly}}), 0, 0, "", true, 5, 0},
        {60, options({{"speed", 4}}), 0, 0, "", true, 2, 2},
        {60, options({{"x", 120}, {"y", rt::Value(nullptr)}, {"followmc", rt::Value(nullptr)}}), 120, 0, "", false, 0, 0},
    };
    for (const Case& c : cases) {
        // The rate must be set before construction, since the constructor does the scaling.
        GameConfig::setGameFps(c.fps);
        MoveTargetParamVO p(c.opts);
        EXPECT_EQ(p.x, c.x);
        EXPECT_EQ(p.y, c.y);
        EXPECT_EQ(p.followMcName, c.follow);
        ASSERT_EQ(p.speed.has_value(), c.hasSpeed);
        if (c.hasSpeed) {
            EXPECT_DOUBLE_EQ(p.speed->x, c.sx);
            EXPECT_DOUBLE_EQ(p.speed->y, c.sy);
        }
    }
    // Without options the coordinates are NaN, unlike the 0 they get from options that lack them.
    // NaN is unequal even to itself, hence isnan.
    MoveTargetParamVO unset;
    EXPECT_TRUE(std::isnan(unset.x));
    EXPECT_TRUE(std::isnan(unset.y));
    EXPECT_FALSE(unset.speed);
}

// Taking a target halts it at once by zeroing velocity and damping, so no old motion works against
// the carry. Clearing switches gravity back on but keeps the target pointer.
TEST_F(FighterEventsTest, CarryTargetStopsAndGetsGravityBack) {
    auto target = rt::make<BaseGameSprite>();
    target->setVelocity(3, -2);
    target->setDamping(1, 1);
    target->isApplyG = false;
    MoveTargetParamVO p;
    p.setTarget(target);
    EXPECT_EQ(p.target(), target);
    EXPECT_EQ(target->getVecX(), 0);
    EXPECT_EQ(target->getVecY(), 0);
    EXPECT_EQ(target->getDampingX(), 0);
    EXPECT_EQ(target->getDampingY(), 0);
    p.clear();
    EXPECT_TRUE(target->isApplyG);
    EXPECT_EQ(p.target(), target);
}

// A false result from step tells the caller that the carry is over. The follow child's position is
// local to the carrier: facing -1 gives x = 100 - 40 = 60, and y is 300 - 20 = 280 whatever the
// facing.
TEST_F(FighterEventsTest, ACarryStepPutsTheTargetOnTheFollowChildOrEndsWithoutIt) {
    auto carrier = rt::make<BaseGameSprite>();
    carrier->x(100);
    carrier->y(300);
    carrier->direct(-1);
    auto target = rt::make<BaseGameSprite>();
    auto follow = rt::make<rt::Sprite>();
    follow->x = 40;
    follow->y = -20;
    MoveTargetParamVO none(options({{"followmc", "move"}}));
    EXPECT_FALSE(none.step(*carrier, follow)) << "no target";
    MoveTargetParamVO held(options({{"followmc", "move"}}));
    held.setTarget(target);
    EXPECT_FALSE(held.step(*carrier, nullptr)) << "the follow child is missing";
    ASSERT_TRUE(held.step(*carrier, follow));
    EXPECT_EQ(target->x(), 60) << "mirrored by the carrier's facing";
    EXPECT_EQ(target->y(), 280);
    // The target starts from the 60 left by the carry above. At 60 fps a speed of 10 moves it 5
    // px, to 65, and not straight to 500.
    MoveTargetParamVO point(options({{"x", 500}, {"y", 200}, {"speed", 10}}));
    point.setTarget(target);
    ASSERT_TRUE(point.step(*carrier, nullptr)) << "a stage point needs no child";
    EXPECT_EQ(target->x(), 60 + 10 * GameConfig::SPEED_PLUS) << "a step of the speed toward the point";
}
