/*
 * Exercises the bookkeeping of a match: the fighter slots of each side, the round, win and clock
 * records, and the teams with their members. The two recorder classes count their destory calls,
 * which lets the group tests tell a slot that was merely emptied from a fighter that was torn
 * down. Plain sprites stand in for team members that are not fighters. The last tests reach the
 * same records by name and reset them for a new fight, where the round time comes from the shared
 * game configuration.
 */
#include <gtest/gtest.h>

#include "data/GameData.h"
#include "data/GameRunDataVO.h"
#include "data/GameRunFighterGroup.h"
#include "data/TeamMap.h"
#include "data/TeamVO.h"
#include "fighter/Assister.h"
#include "fighter/FighterMain.h"
#include "interfaces/BaseGameSprite.h"
#include "lumo/utils/LumoUtils.h"
#include "rt/MovieClip.h"
#include "rt/ScriptError.h"

using namespace qarn;

namespace {

// A fighter without a movie that reports its destruction.
class Recorder : public FighterMain {
public:
    // The record is stored after the base is built without a movie; leaving it out gives a fighter
    // whose data is null.
    explicit Recorder(std::shared_ptr<FighterVO> record = nullptr) : FighterMain(nullptr) { data = std::move(record); }
    int destroyed = 0;
    bool disposed = false;
    // Counts first and then runs the real teardown, so a repeated call shows up as 2 instead of
    // being hidden by the base. The last dispose flag is kept as well.
    void destory(bool dispose = true) override {
        ++destroyed;
        disposed = dispose;
        FighterMain::destory(dispose);
    }
};

// An assist on a bare root that offers the assist hook, reporting its destruction.
class AssistRecorder : public Assister {
public:
    // The root is built by a static function because it is needed before the base exists; a member
    // function could not be used at this point.
    AssistRecorder() : Assister(hookedRoot()) {}
    int destroyed = 0;
    bool disposed = false;
    void destory(bool dispose = true) override {
        ++destroyed;
        disposed = dispose;
        Assister::destory(dispose);
    }

private:
    static rt::MovieClipPtr hookedRoot() {
        auto root = rt::make<rt::MovieClip>();
        // The hook ignores the controller it is handed; it only has to be present on the root.
        root->method("setAssistCtrler", [](const rt::Value&) {});
        return root;
    }
};

// A game sprite outside the base (a bullet or filter copy).
class PlainSprite : public IGameSprite {
public:
    // Every answer here is neutral. The team test needs only the object's identity and the fact
    // that it does not derive from BaseGameSprite.
    void destory(bool) override {}
    bool isDestoryed() const override { return false; }
    void render() override {}
    void renderAnimate() override {}
    rt::Ref<rt::DisplayObject> getDisplay() const override { return nullptr; }
    int direct() const override { return 1; }
    void direct(int) override {}
    double x() const override { return 0; }
    void x(double) override {}
    double y() const override { return 0; }
    void y(double) override {}
    rt::Ref<TeamVO> team() const override { return nullptr; }
    void team(const std::shared_ptr<TeamVO>&) override {}
    void hit(const std::shared_ptr<HitVO>&, const std::shared_ptr<IGameSprite>&) override {}
    void beHit(const std::shared_ptr<HitVO>&, std::optional<rt::Rectangle>) override {}
    rt::Maybe<rt::Rectangle> getArea() override { return std::nullopt; }
    rt::Maybe<rt::Rectangle> getBodyArea() override { return std::nullopt; }
    std::vector<std::shared_ptr<HitVO>> getCurrentHits() override { return {}; }
    bool allowCrossMapXY() override { return false; }
    bool allowCrossMapBottom() override { return false; }
    bool getIsTouchSide() override { return false; }
    void setIsTouchSide(bool) override {}
    void setSpeedRate(double) override {}
    void setVolume(double) override {}
};

// A full side with the first fighter active. The extra shared pointers keep the fighters and the
// assist alive after the group lets go of them, so their counters can still be read.
struct Side {
    GameRunFighterGroup group;
    std::shared_ptr<Recorder> f1 = rt::make<Recorder>(), f2 = rt::make<Recorder>(), f3 = rt::make<Recorder>();
    std::shared_ptr<AssistRecorder> assist = rt::make<AssistRecorder>();
    Side() {
        group.fighter1 = f1;
        group.fighter2 = f2;
        group.fighter3 = f3;
        group.fuzhu = assist;
        group.currentFighter = f1;
    }
};

}  // namespace

// The next fighter is found from the slot that holds the current one: the first leads to the
// second, the third leads to nothing.
TEST(FighterGroupTest, NextFighterFollowsTheSlots) {
    Side s;
    EXPECT_EQ(s.group.getNextFighter(), s.f2);
    s.group.currentFighter = s.f3;
    EXPECT_EQ(s.group.getNextFighter(), nullptr);
    s.group.currentFighter = rt::make<Recorder>();  // in no slot
    EXPECT_EQ(s.group.getNextFighter(), nullptr);

    s.group.currentFighter = s.f1;
    // The third slot is still filled here, yet it is not reached across the gap.
    s.group.fighter2 = nullptr;  // an empty second slot ends the side after the first
    EXPECT_EQ(s.group.getNextFighter(), nullptr);
}

TEST(FighterGroupTest, RotationRemovesTheCurrentFighterAndGoesOnFromTheNext) {
    Side s;
    // The next fighter has to be fetched before the removal, which clears both the slot and
    // currentFighter and so leaves nothing to search from.
    auto next = s.group.getNextFighter();
    s.group.removeCurrentFighter();
    EXPECT_EQ(s.f1->destroyed, 1);
    EXPECT_TRUE(s.f1->disposed);
    EXPECT_EQ(s.group.fighter1, nullptr);
    EXPECT_EQ(s.group.currentFighter, nullptr);
    // Removal does not move on by itself; the caller installs the fighter it fetched. The search
    // then works from slot two although slot one is empty.
    s.group.currentFighter = next;
    EXPECT_EQ(s.group.getNextFighter(), s.f3);
}

TEST(FighterGroupTest, DestroyingSparesOneFighterButNeverTheAssist) {
    Side s;
    // The argument names the one fighter to spare. The assist has no such exemption and is always
    // destroyed with dispose set.
    s.group.destoryFighters(s.f2);
    EXPECT_EQ(s.f1->destroyed, 1);
    EXPECT_EQ(s.f2->destroyed, 0);
    EXPECT_EQ(s.f3->destroyed, 1);
    EXPECT_EQ(s.assist->destroyed, 1);
    EXPECT_TRUE(s.assist->disposed);
    EXPECT_EQ(s.group.fighter2, s.f2);  // the spared fighter keeps its slot
    EXPECT_EQ(s.group.fighter1, nullptr);
    EXPECT_EQ(s.group.fuzhu, nullptr);
    EXPECT_EQ(s.group.currentFighter, nullptr);

    s.group.destoryFighters();  // a second teardown destroys the rest once
    // The count stays at 1 because the first teardown emptied this slot, so the second one no
    // longer finds the fighter.
    EXPECT_EQ(s.f1->destroyed, 1);
    EXPECT_EQ(s.f2->destroyed, 1);
    EXPECT_EQ(s.group.fighter2, nullptr);
}

TEST(FighterGroupTest, FighterDatasInSlotOrderSkipEmptySlots) {
    auto first = rt::make<FighterVO>(), third = rt::make<FighterVO>();
    GameRunFighterGroup group;
    EXPECT_TRUE(group.getFighterDatas().empty());
    // Slot three is filled before slot one, so the expected order {first, third} can only come
    // from the slots and not from the order of assignment.
    group.fighter3 = rt::make<Recorder>(third);
    group.fighter1 = rt::make<Recorder>(first);
    EXPECT_EQ(group.getFighterDatas(), (std::vector<std::shared_ptr<FighterVO>>{first, third}));
    group.fighter2 = rt::make<Recorder>();  // a summon-like fighter without a record
    // Three slots are filled now, but the fighter with null data adds no entry.
    EXPECT_EQ(group.getFighterDatas().size(), 2u);
}

TEST(RunDataTest, RoundsWinsAndClear) {
    GameRunDataVO run;
    auto a = rt::make<Recorder>(), b = rt::make<Recorder>(), c = rt::make<Recorder>();
    // Wins are looked up through the fighter's team: team 1 reads p1Wins, team 2 reads p2Wins.
    // Another team, or no team at all, gives 0.
    auto team1 = std::make_shared<TeamVO>(1, "P1"), team2 = std::make_shared<TeamVO>(2, "P2"),
         team3 = std::make_shared<TeamVO>(3);
    a->team(team1);
    b->team(team2);
    c->team(team3);
    run.p1Wins = 2;
    run.p2Wins = 1;
    EXPECT_EQ(run.getWins(a), 2);
    EXPECT_EQ(run.getWins(b), 1);
    EXPECT_EQ(run.getWins(c), 0);
    EXPECT_EQ(run.getWins(rt::make<Recorder>()), 0);

    // A new round refills the clock from the maximum, here from 3 back to 60, and drops the
    // time-over flag.
    run.gameTimeMax = 60;
    run.gameTime = 3;
    run.isTimerOver = true;
    run.nextRound();
    EXPECT_EQ(run.round, 2);
    EXPECT_EQ(run.gameTime, 60);
    EXPECT_FALSE(run.isTimerOver);

    // clear() forgets who won and lost but must keep the same group object, since the sides
    // outlive a single result.
    auto groupBefore = run.p1FighterGroup;
    run.lastWinner = a;
    run.continueLoser = b;
    run.lastWinnerTeam = team1;
    run.clear();
    EXPECT_EQ(run.lastWinner, nullptr);
    EXPECT_EQ(run.continueLoser, nullptr);
    EXPECT_EQ(run.lastWinnerTeam, nullptr);
    EXPECT_EQ(run.p1FighterGroup, groupBefore);

    // The setting is passed on to the current fighter of both sides, so both have to be in place
    // before the call.
    run.p1FighterGroup->currentFighter = a;
    run.p2FighterGroup->currentFighter = b;
    run.setAllowLoseHP(false);
    EXPECT_FALSE(a->isAllowLoseHP);
    EXPECT_FALSE(b->isAllowLoseHP);
}

TEST(TeamTest, MembersAliveChildrenAndMembership) {
    TeamVO team(1, "P1");
    auto fighter = rt::make<Recorder>(), dead = rt::make<Recorder>();
    auto bullet = std::make_shared<PlainSprite>();
    team.addChild(fighter);
    team.addChild(dead);
    team.addChild(bullet);
    // Adding a member twice must not duplicate it, or one removal would leave a stale entry
    // behind.
    team.addChild(fighter);  // already a member
    EXPECT_EQ(team.children.size(), 3u);
    dead->isAlive = false;
    // The bullet counts as alive although it has no isAlive flag of its own; only the dead fighter
    // is filtered out, and the order of joining is kept.
    EXPECT_EQ(team.getAliveChildren(), (std::vector<GameSpritePtr>{fighter, bullet}));
    team.removeChild(rt::make<Recorder>());  // not a member
    team.removeChild(dead);
    EXPECT_EQ(team.children, (std::vector<GameSpritePtr>{fighter, bullet}));
}

TEST(TeamTest, MapByIdInAscendingOrder) {
    TeamMap map;
    // Added in the order 2, 1 so that the ascending list has to come from sorting by id.
    auto t2 = std::make_shared<TeamVO>(2, "P2"), t1 = std::make_shared<TeamVO>(1, "P1");
    map.add(t2);
    map.add(t1);
    EXPECT_EQ(map.teams, (std::vector<TeamVOPtr>{t1, t2}));
    EXPECT_EQ(map.getOtherTeams(1), (std::vector<TeamVOPtr>{t2}));
    EXPECT_EQ(map.getTeam(3), nullptr);

    // A team with an id already in use takes the old one's place: the list stays at two entries
    // instead of growing to three.
    auto replacement = std::make_shared<TeamVO>(2, "P2");
    map.add(replacement);
    EXPECT_EQ(map.getTeam(2), replacement);
    EXPECT_EQ(map.teams.size(), 2u);
    map.remove(t1);
    EXPECT_EQ(map.teams, (std::vector<TeamVOPtr>{replacement}));
    map.clear();
    EXPECT_TRUE(map.teams.empty());
    EXPECT_EQ(map.getTeam(2), nullptr);
}

TEST(RunDataTest, SidesAndClockAreAddressableByName) {
    GameRunDataVO run;
    auto assist = rt::make<AssistRecorder>();
    // The lookup yields the run's own group and not a copy, so the write to it below is visible
    // through run.
    auto group = lumo::LumoUtils::getByName(run, "p2FighterGroup").as<GameRunFighterGroup>();
    ASSERT_EQ(group, run.p2FighterGroup);
    lumo::LumoUtils::putByName(*group, "fuzhu", rt::Value(assist));
    EXPECT_EQ(run.p2FighterGroup->fuzhu, assist);
    // A plain object is not an assist, and the typed slot refuses it with a script error.
    EXPECT_THROW(lumo::LumoUtils::putByName(*group, "fuzhu", rt::Value(rt::make<rt::Object>())), rt::ScriptError);
    // The fighter slots and the winner records take fighters only.
    auto notAFighter = rt::make<BaseGameSprite>();
    EXPECT_THROW(lumo::LumoUtils::putByName(*group, "fighter1", rt::Value(notAFighter)), rt::ScriptError);
    EXPECT_THROW(lumo::LumoUtils::putByName(run, "lastWinner", rt::Value(notAFighter)), rt::ScriptError);
    auto fighter = rt::make<Recorder>();
    lumo::LumoUtils::putByName(run, "continueLoser", rt::Value(fighter));
    EXPECT_EQ(run.continueLoser, fighter);
    // An empty value is refused for a side.
    EXPECT_THROW(lumo::LumoUtils::putByName(run, "p1FighterGroup", rt::Value()), rt::ScriptError);
    lumo::LumoUtils::putByName(run, "gameTime", rt::Value(45));
    EXPECT_EQ(run.gameTime, 45);
}

TEST(RunDataTest, ResetStartsAFightWithTheSettingsRoundTime) {
    GameRunDataVO run;
    auto stageAndSides = run.p1FighterGroup;
    auto fighter = rt::make<Recorder>();
    run.p1FighterGroup->currentFighter = fighter;
    run.p1Wins = 1;
    run.p2Wins = 1;
    run.round = 3;
    run.lastWinner = fighter;
    run.lastLoserData = rt::make<FighterVO>();
    run.lastLoserQi = 120;
    run.isTimerOver = run.isDrawGame = true;
    // The configuration is a shared singleton, so the player's round time is saved here and put
    // back after the loop.
    const int saved = GameData::I()->config->fightTime;
    // A time of -1 has to pass into both clock fields unchanged, just like 90.
    for (int fightTime : {90, -1}) {
        GameData::I()->config->fightTime = fightTime;
        run.reset();
        EXPECT_EQ(run.gameTimeMax, fightTime);
        EXPECT_EQ(run.gameTime, fightTime);
    }
    GameData::I()->config->fightTime = saved;
    EXPECT_EQ(run.p1Wins + run.p2Wins, 0);
    EXPECT_EQ(run.round, 1);
    EXPECT_EQ(run.lastWinner, nullptr);
    EXPECT_EQ(run.lastLoserData, nullptr);
    EXPECT_EQ(run.lastLoserQi, 0);
    EXPECT_FALSE(run.isTimerOver || run.isDrawGame);
    // Resetting wipes results only; the group and its current fighter carry over into the new
    // fight.
    EXPECT_EQ(run.p1FighterGroup, stageAndSides);
    EXPECT_EQ(run.p1FighterGroup->currentFighter, fighter);
}
