/*
 * Pins down how GameLogic counts combos and turns hits, knock-outs, stage passes and continues
 * into score. Combo records are kept per attacker id, and the hit score reads the record of player
 * 1's fighter, so a test first builds a combo with addHits and then scores the hit. Score, key
 * mode, game mode and player 1's group are shared state reached through GameData, GameMode and
 * GameCtrl. The cases therefore set what they depend on right before the call under test.
 */
#include <string>

#include "RulesFixture.h"
#include "events/GameEvent.h"

using namespace qarn;
using rules_test::RulesTest;

namespace {

// Counts "SCORE_UPDATE" while alive.
struct ScoreUpdates {
    // A constructor body runs after the member initializers, so listener is ready here although it
    // is declared last.
    ScoreUpdates() { GameEvent::addEventListener(GameEvent::SCORE_UPDATE, listener); }
    ~ScoreUpdates() { GameEvent::removeEventListener(GameEvent::SCORE_UPDATE, listener); }
    // The listener's lambda holds this object's address, so a copy's listener would still count
    // into the original. Copying is therefore ruled out.
    ScoreUpdates(const ScoreUpdates&) = delete;
    ScoreUpdates& operator=(const ScoreUpdates&) = delete;
    int count = 0;
    rt::Listener listener{[this](rt::Event&) { ++count; }};
};

// Side 1 fighting with a fighter of its own, which is its fighter1 unless told otherwise.
class ScoreTest : public RulesTest {
protected:
    // The base SetUp runs first so that GameLogic has its stage and camera. The fighter itself
    // already exists by then, as a member initializer makes it with the fixture. The score is
    // zeroed here because the base TearDown does not reset it.
    void SetUp() override {
        RulesTest::SetUp();
        auto& p1 = *GameCtrl::I()->gameRunData->p1FighterGroup;
        p1.fighter1 = p1.currentFighter = fighter;
        GameData::I()->score = 0;
    }
    void setKeyMode(int mode) { GameData::I()->config->keyInputMode = mode; }
    int score() const { return GameData::I()->score; }

    std::shared_ptr<FighterMain> fighter = rules_test::makeFighter();
};

}  // namespace

// The first argument owns the record, the second is the target just hit, and the third is the
// counter to show the combo on. Three hits by p1 on t1, t1 and t2 give 1, 2, 3: the target is
// overwritten each time, while the counter keeps its first value.
TEST_F(RulesTest, CombosCountAcrossTargetsAndEndWithTheirTarget) {
    EXPECT_EQ(GameLogic::addHits("p1", "t1", 1), 1);
    EXPECT_EQ(GameLogic::addHits("p1", "t1", 2), 2);
    EXPECT_EQ(GameLogic::addHits("p1", "t2", 2), 3) << "a new target does not restart the count";
    auto p1 = GameLogic::getHitsObj("p1");
    ASSERT_TRUE(p1);
    EXPECT_EQ(p1->targetID, "t2");
    EXPECT_EQ(p1->uiID, 1) << "the counter of the record's first hit stays";

    EXPECT_EQ(GameLogic::addHits("p2", "t1", 2), 1);
    EXPECT_EQ(GameLogic::addHits("p3", "t2", 2), 1);
    EXPECT_EQ(GameLogic::getHitsObjByTargetId("t1"), GameLogic::getHitsObj("p2"))
        << "p1's record has moved on to t2";
    EXPECT_EQ(GameLogic::getHitsObjByTargetId("t2"), p1) << "the oldest of two records on t2";
    EXPECT_FALSE(GameLogic::getHitsObjByTargetId("t3"));

    // Clearing by target drops whole records. p1 and p3 both last hit t2 and disappear, while p2,
    // last on t1, stays. The next hit by p1 then starts again at 1 and takes the counter passed
    // with it.
    GameLogic::clearHitsByTargetId("t2");
    EXPECT_FALSE(GameLogic::getHitsObj("p1"));
    EXPECT_FALSE(GameLogic::getHitsObj("p3"));
    EXPECT_TRUE(GameLogic::getHitsObj("p2"));
    EXPECT_EQ(GameLogic::addHits("p1", "t1", 2), 1) << "a new combo, shown on the new counter";
    EXPECT_EQ(GameLogic::getHitsObj("p1")->uiID, 2);

    // A hit on a target without an id matches no target id.
    GameLogic::addHits("p4", std::nullopt, 1);
    GameLogic::clearHitsByTargetId("");
    EXPECT_TRUE(GameLogic::getHitsObj("p4"));

    // Clearing by owner works differently from clearing by target: the record stays in place, but
    // its hits, target and counter are emptied. For an owner that has no record, none is created.
    GameLogic::clearHits("p2");
    auto p2 = GameLogic::getHitsObj("p2");
    ASSERT_TRUE(p2);
    EXPECT_EQ(p2->hits, 0);
    EXPECT_FALSE(p2->targetID);
    EXPECT_EQ(p2->uiID, 0);
    GameLogic::clearHits("nobody");
    EXPECT_FALSE(GameLogic::getHitsObj("nobody"));

    GameLogic::clear();
    EXPECT_FALSE(GameLogic::getHitsObj("p1")) << "a fight's teardown forgets its combos";
}

// What one hit of side 1's fighter earns: its power cut to an integer, doubled for a
// super move, the throw, guard-break and knock-down bonuses, and the combo bonus of the
// fighter's running combo, all scaled by 0.8 outside key mode 0.
TEST_F(ScoreTest, HitScore) {
    struct Case {
        const char* name;
        double power;
        const char* id;
        bool breakDef;
        int hurtType;
        int hits;
        int keyMode;
        int added;
    };
    // Worked sums: 101 plus 50 for the first hit is 151, and at 0.8 that is 120.8, cut to 120. The
    // last row adds 30 power, 500 throw, 200 guard break, 200 knock-down and 100 for a second hit,
    // 1030 in all, and 0.8 of that is 824. The combo part goes 50, 100, 150 and then jumps to 400
    // at the fourth hit.
    const Case cases[] = {
        {"first hit, key mode 0", 101, "kan1", false, 0, 1, 0, 151},
        {"first hit, key mode 1", 101, "kan1", false, 0, 1, 1, 120},
        {"power is cut, no combo record", 10.9, "kan1", false, 0, 0, 0, 10},
        {"third hit", 0, "kan1", false, 0, 3, 0, 150},
        {"fourth hit", 0, "kan1", false, 0, 4, 0, 400},
        {"super move doubles the power", 100, "bs1", false, 0, 1, 0, 250},
        {"throw sh1", 0, "sh1", false, 0, 1, 0, 550},
        {"throw sh2", 0, "sh2", false, 0, 1, 0, 550},
        {"guard break", 0, "kan1", true, 0, 1, 0, 250},
        {"knock-down", 0, "kan1", false, 1, 1, 0, 250},
        {"hurt type 2 earns nothing extra", 0, "kan1", false, 2, 1, 0, 50},
        {"everything at once, key mode 1", 30, "sh1", true, 1, 2, 1, 824},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's combo, which would otherwise keep counting under the same
        // fighter id. With hits at 0 the loop below adds nothing, so the fighter has no record at
        // all.
        GameLogic::clear();
        for (int i = 0; i < c.hits; ++i) GameLogic::addHits(fighter->id, "target", 1);
        HitVO hit;
        hit.power = c.power;
        hit.id = c.id;
        hit.isBreakDef = c.breakDef;
        hit.hurtType = c.hurtType;
        setKeyMode(c.keyMode);
        // Starting from 1000 instead of 0 shows that the points are added to the score and do not
        // replace it.
        GameData::I()->score = 1000;
        // Created inside the loop, after the setup, so it hears only the event of the call below
        // and is unregistered before the next case.
        ScoreUpdates updates;
        GameLogic::addScoreByHitTarget(hit);
        EXPECT_EQ(score(), 1000 + c.added);
        EXPECT_EQ(updates.count, 1);
    }
}

TEST_F(ScoreTest, KnockOutScore) {
    struct Case {
        const char* name;
        const char* lastHit;  // none: the fighter landed nothing itself
        double hp;
        int keyMode;
        int added;
    };
    // A knock-out is worth 3000, a super move as the last hit adds 2000, and full HP adds 17000:
    // 3000 + 2000 + 17000 = 22000, or 17600 at 0.8. One point below the maximum, 999 of 1000,
    // already loses the perfect bonus.
    const Case cases[] = {
        {"perfect round by a super move", "bs2", 1000, 0, 22000},
        {"perfect round by a super move, key mode 1", "bs2", 1000, 1, 17600},
        {"perfect round by a normal hit", "kan1", 1000, 0, 20000},
        {"damaged, by a super move", "bs2", 999, 0, 5000},
        {"damaged, nothing landed", nullptr, 10, 0, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fighter->hpMax = 1000;
        fighter->hp = c.hp;
        // The fighter is shared by all cases, so the last hit is cleared first. Otherwise the row
        // without a hit would inherit the super move of the row before it.
        fighter->lastHitVO = nullptr;
        if (c.lastHit) {
            fighter->lastHitVO = rt::make<HitVO>();
            fighter->lastHitVO->id = c.lastHit;
        }
        setKeyMode(c.keyMode);
        GameData::I()->score = 0;
        ScoreUpdates updates;
        GameLogic::addScoreByKO();
        EXPECT_EQ(score(), c.added);
        EXPECT_EQ(updates.count, 1);
    }
}

TEST_F(ScoreTest, StagePassAndContinue) {
    auto& p1 = *GameCtrl::I()->gameRunData->p1FighterGroup;
    auto second = rules_test::makeFighter();
    p1.fighter2 = second;
    struct Case {
        const char* name;
        int mode;
        bool firstStillFights;
        int keyMode;
        int added;
    };
    // A pass pays 5000, and 10000 more in team arcade while the group's current fighter is still
    // its first one. Key mode 1 scales the whole sum: 15000 becomes 12000.
    const Case cases[] = {
        {"team arcade, first fighter", GameMode::TEAM_ACRADE, true, 0, 15000},
        {"team arcade, first fighter, key mode 1", GameMode::TEAM_ACRADE, true, 1, 12000},
        {"team arcade, second fighter", GameMode::TEAM_ACRADE, false, 0, 5000},
        {"single arcade", GameMode::SINGLE_ACRADE, true, 0, 5000},
        {"survivor", GameMode::SURVIVOR, true, 0, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameMode::currentMode = c.mode;
        p1.currentFighter = c.firstStillFights ? fighter : second;
        setKeyMode(c.keyMode);
        GameData::I()->score = 100;
        ScoreUpdates updates;
        GameLogic::addScoreByPassMission();
        EXPECT_EQ(score(), 100 + c.added);
        // Unlike hits and knock-outs, a stage pass changes the score without sending SCORE_UPDATE.
        EXPECT_EQ(updates.count, 0);
    }

    struct Continue {
        int before, after;
    };
    // A continue costs 10000 and the score stops at zero: 6000 would go to -4000 but ends at 0,
    // while 25000 keeps 15000.
    for (const Continue c : {Continue{6000, 0}, Continue{10000, 0}, Continue{25000, 15000}}) {
        GameData::I()->score = c.before;
        GameLogic::loseScoreByContinue();
        EXPECT_EQ(score(), c.after) << c.before << " (the cost is not scaled)";
    }
}

// The stage-won screen moves on after the fight was taken down and its fighters
// destroyed: the stage's winner, recorded by configuration id, tells whether player 1's
// first fighter won the stage.
TEST_F(ScoreTest, StagePassAfterTheFightWasTakenDown) {
    auto& p1 = *GameCtrl::I()->gameRunData->p1FighterGroup;
    // With no fighters left in the group there is nothing to compare, so the result has to come
    // from winnerId and p1Select: "kaze" is the first pick and earns 15000, "rin" is the second
    // and earns 5000.
    p1.fighter1 = p1.currentFighter = nullptr;
    GameMode::currentMode = GameMode::TEAM_ACRADE;
    setKeyMode(0);
    auto* data = GameData::I();
    data->p1Select = rt::make<SelectVO>();
    data->p1Select->fighter1 = "kaze";
    data->p1Select->fighter2 = "rin";
    for (const char* winner : {"kaze", "rin", ""}) {
        SCOPED_TRACE(winner);
        data->winnerId = winner;
        data->score = 0;
        GameLogic::addScoreByPassMission();
        // The std::string makes this a comparison of text; comparing the two const char pointers
        // would compare addresses.
        EXPECT_EQ(score(), std::string(winner) == "kaze" ? 15000 : 5000);
    }
}

// Moving on to the next course stage pays the stage-pass score in an arcade run only.
TEST_F(ScoreTest, CourseAdvancePaysThePass) {
    setKeyMode(0);
    startCourse(GameMode::SINGLE_ACRADE);
    GameData::I()->score = 700;
    MessionModel::I()->messionComplete();
    EXPECT_EQ(MessionModel::I()->getCurrentStageNumber(), 1);
    EXPECT_EQ(score(), 5700);
    MessionModel::I()->messionComplete();  // the last stage: nothing moves on
    EXPECT_EQ(score(), 5700);

    startCourse(GameMode::SINGLE_ACRADE);
    // The mode is changed only after startCourse has built the arcade course. The course can then
    // still advance to stage 1, and the unchanged 700 shows that the payment depends on the
    // current mode.
    GameMode::currentMode = GameMode::SINGLE_VS_CPU;
    GameData::I()->score = 700;
    MessionModel::I()->messionComplete();
    EXPECT_EQ(MessionModel::I()->getCurrentStageNumber(), 1);
    EXPECT_EQ(score(), 700);
}
