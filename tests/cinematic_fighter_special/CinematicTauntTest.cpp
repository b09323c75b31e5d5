// The cinematic fighter's up-super taunt and air super through the engine: the taunt
// count (raised by each taunt, kept at 3, lowered by an answered one), the display each
// count shows, the counter a hit in the taunt starts, and the air super's early end and
// its dive to the floor.
#include <gtest/gtest.h>

#include <string>

#include "CinematicSpecialRig.h"

namespace cinematic_special {

class CinematicTauntTest : public CinematicSpecialRig {
protected:
    int count() const { return clip()->get("countHiddenBisha").toInt(); }
    std::string shownDisplay() const { return clip()->get("atkerName").toString(); }
    // One taunt played to frame 1721 (its display and hurt action set).
    void taunt() {
        ASSERT_TRUE(standing());
        ASSERT_TRUE(startAction("上必杀"));
        ASSERT_TRUE(until(1721, 60));
    }
};

// Unanswered taunts count 1, 2, 3 and stay at 3, each showing the display of its count
// toward the own facing, and each ending with the up-super's cool-down; a hit after the
// stance hurts as usual.
TEST_F(CinematicTauntTest, UnansweredTauntsCountToThreeAndStay) {
    ASSERT_NO_FATAL_FAILURE(fight());
    const int facing = me()->direct();
    const std::string side = facing < 0 ? "b" : "";
    for (int expected : {1, 2, 3, 3}) {
        SCOPED_TRACE(expected);
        ASSERT_NO_FATAL_FAILURE(taunt());
        EXPECT_EQ(count(), expected);
        EXPECT_EQ(shownDisplay(), "display" + std::to_string(expected) + side);
        EXPECT_EQ(me()->actionState, 16);
        ASSERT_TRUE(standing());
    }
    EXPECT_EQ(attackersNamed("display3" + side), 2);
    EXPECT_EQ(attackersNamed("CooldownBishaUP"), 4);
    const double hp = me()->hp;
    ASSERT_TRUE(hitOnce("k1", 40));
    EXPECT_LT(me()->hp, hp) << "the stance's end cleared the counter";
    EXPECT_NE(label(), "WIend");
    noScriptErrors();
}

// A hit in the taunt costs no HP and starts the counter: the display goes, "cancel" and
// the time stop come, and the count falls back to where it stood before that taunt, but
// from 3 (which the taunt keeps) to 2. No cool-down follows an answered taunt.
TEST_F(CinematicTauntTest, AnAnsweredTauntLowersTheCountAndCounters) {
    ASSERT_NO_FATAL_FAILURE(fight());
    struct Case {
        int unansweredBefore;
        int left;
    };
    for (const Case c : {Case{0, 0}, Case{3, 2}, Case{0, 2}}) {
        SCOPED_TRACE(c.left);
        for (int i = 0; i < c.unansweredBefore; ++i) {
            ASSERT_NO_FATAL_FAILURE(taunt());
            ASSERT_TRUE(standing());
        }
        ASSERT_NO_FATAL_FAILURE(taunt());
        const double hp = me()->hp;
        const std::string display = shownDisplay();
        ASSERT_TRUE(hitOnce("k1", 40));
        EXPECT_EQ(me()->hp, hp);
        EXPECT_EQ(label(), "WIend");
        ASSERT_TRUE(waitFor([this] { return frame() >= 1752; }, 60));
        EXPECT_EQ(count(), c.left);
        EXPECT_TRUE(spritesNamed(display).empty()) << display << " taken away";
        EXPECT_EQ(spritesNamed("cancel").size(), 1u);
        EXPECT_EQ(spritesNamed("stopEnemy").size(), 1u);
        ASSERT_TRUE(standing());
    }
    EXPECT_EQ(attackersNamed("CooldownBishaUP"), 3) << "only the unanswered taunts";
    noScriptErrors();
}

// The counter's range test at 1753: an opponent within 100 px ahead gets the close-up of
// 1754 to 1775; one farther off sends the clip on to "WIfollow2" at once.
TEST_F(CinematicTauntTest, TheCounterSkipsItsCloseUpForAnOpponentOutOfRange) {
    ASSERT_NO_FATAL_FAILURE(fight());
    struct Case {
        double distance;
        bool closeUp;
    };
    for (const Case c : {Case{80, true}, Case{300, false}}) {
        SCOPED_TRACE(c.distance);
        opponentAt(c.distance);
        ASSERT_NO_FATAL_FAILURE(taunt());
        ASSERT_TRUE(hitOnce("k1", 40));
        ASSERT_TRUE(until(1752, 30));
        opponentAt(c.distance);
        bool closeUpSeen = false;
        ASSERT_TRUE(waitFor([&] {
            closeUpSeen = closeUpSeen || (frame() > 1753 && frame() < 1776);
            return frame() >= 1776;
        }, 120));
        EXPECT_EQ(closeUpSeen, c.closeUp);
        EXPECT_EQ(label(), "WIfollow2");
        ASSERT_TRUE(standing());
    }
    noScriptErrors();
}

// With both fighters at one x no display shows and the name of the last one stays.
TEST_F(CinematicTauntTest, ATauntAtTheOpponentsXShowsNoDisplay) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(taunt());
    const std::string before = shownDisplay();
    const int shown = attackersNamed(before);
    ASSERT_TRUE(standing());
    ASSERT_TRUE(startAction("上必杀"));
    ASSERT_TRUE(until(1718, 60));
    opponent()->x(me()->x());
    ASSERT_TRUE(until(1721, 60));
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(shownDisplay(), before);
    EXPECT_EQ(attackersNamed("display2") + attackersNamed("display2b"), 0);
    EXPECT_EQ(attackersNamed(before), shown);
    ASSERT_TRUE(standing());
    noScriptErrors();
}

// The air super against an opponent the kicks leave standing ends at 1558; the camera's
// vertical offset stays 0 after it, as the super left it.
TEST_F(CinematicTauntTest, TheAirSuperEndsWhenTheKicksLeaveTheOpponentStanding) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(200);
    ASSERT_TRUE(startAction("空中必杀"));
    ASSERT_TRUE(until(1505, 60));
    EXPECT_EQ(camera().offsetY, 45);
    ASSERT_TRUE(waitFor([this] {
        opponent()->isAllowBeHit = false;
        return frame() >= 1558 || frame() < 1501;
    }, 600));
    ASSERT_TRUE(standing(60));
    EXPECT_EQ(attackersNamed("clone1"), 0);
    EXPECT_EQ(camera().offsetY, 0);
    EXPECT_TRUE(actionsOn());
    noScriptErrors();
}

// After the clones, a strike that does not hurt (the opponent put behind the fighter)
// ends the air super at 1630, without the dive.
TEST_F(CinematicTauntTest, TheAirSuperEndsWithoutTheDiveWhenItsStrikeMisses) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(200);
    ASSERT_TRUE(startAction("空中必杀"));
    ASSERT_TRUE(until(1612));
    ASSERT_TRUE(waitFor([this] {
        opponent()->x(me()->x() - 400 * me()->direct());
        return frame() >= 1620;
    }, 60));
    ASSERT_TRUE(standing(400));
    EXPECT_EQ(attackersNamed("dashShade"), 0);
    EXPECT_TRUE(actionsOn());
    noScriptErrors();
}

// A strike "kbs" that hurts dives with the opponent until the fighter touches the floor,
// where the landing explodes on the opponent and gives input back.
TEST_F(CinematicTauntTest, TheAirSuperDivesToTheFloorWhenItsStrikeLands) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(200);
    ASSERT_TRUE(startAction("空中必杀"));
    ASSERT_TRUE(waitFor([this] { return label() == "空中必杀loop"; }, 600));
    EXPECT_NE(machine().getMoveTargetParam(), nullptr);
    ASSERT_TRUE(waitFor([this] { return label() == "空中必杀end"; }, 600));
    ASSERT_TRUE(until(1705, 60));
    EXPECT_EQ(spritesNamed("explosion").size(), 1u);
    ASSERT_TRUE(standing(60));
    EXPECT_TRUE(actionsOn());
    noScriptErrors();
}

}  // namespace cinematic_special
