/*
 * Checks the rules GameLogic applies to fighters: when one counts as dead, which landed hits are
 * reported, what HP and attack rate it starts with, and who may be selected. Most tests call
 * GameLogic directly on fresh fighters, while one goes through GameState to see that the fight
 * screen applies the same HP and attack rules. Results depend on the current game mode, the
 * settings and the course stage, so these are set before each call that reads them.
 */
#include <string>

#include "RulesFixture.h"
#include "fighter/FighterActionState.h"
#include "fighter/events/FighterEvent.h"
#include "state/GameState.h"

using namespace qarn;
using rules_test::RulesTest;

TEST_F(RulesTest, DeathTest) {
    struct Case {
        int mode;
        double hp;
        bool dies;
    };
    // Zero HP or less is death in the modes tried here except training, where even -50 does not
    // end the fight. HP is not rounded: a fighter with 0.5 left is still alive.
    const Case cases[] = {
        {0, 0, true},
        {GameMode::SINGLE_VS_CPU, -5, true},
        {GameMode::SINGLE_VS_CPU, 0.5, false},
        {GameMode::TRAINING, 0, false},
        {GameMode::TRAINING, -50, false},
    };
    auto fighter = rules_test::makeFighter();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " at " + std::to_string(c.hp));
        GameMode::currentMode = c.mode;
        fighter->hp = c.hp;
        EXPECT_EQ(GameLogic::checkFighterDie(*fighter), c.dies);
    }
}

// A fighter's landed hit is reported when it left a fighter hurt or hurt flying, with the
// attacker as the event's fighter and the target and hit as its parameters.
TEST_F(RulesTest, LandedHitsReachTheFighterEvents) {
    std::shared_ptr<BaseGameSprite> reporter;
    rt::Value target, hitvo;
    int reports = 0;
    // The lambda refers to this test's local variables. The fixture's TearDown removes all fighter
    // listeners, so it cannot be called during a later test.
    FighterEventDispatcher::addEventListener(FighterEvent::HIT_TARGET, [&](rt::Event& e) {
        auto* event = e.as<FighterEvent>();
        // An ASSERT in a lambda leaves only the lambda. If the event has the wrong type, reports
        // stays 0 and the count check after the hit fails too.
        ASSERT_TRUE(event);
        ++reports;
        reporter = event->fighter;
        auto params = event->params.toObject();
        ASSERT_TRUE(params);
        target = params->get("target");
        hitvo = params->get("hitvo");
    });
    auto attacker = rules_test::makeFighter();
    auto defender = rules_test::makeFighter();
    auto hit = rt::make<HitVO>();

    struct Case {
        int state;
        bool reported;
    };
    // Being hurt is not enough in itself: only the first two states produce a report, while the
    // lying and HURT_ACT_ING states do not.
    const Case cases[] = {
        {FighterActionState::HURT_ING, true},
        {FighterActionState::HURT_FLYING, true},
        {0, false},
        {FighterActionState::HURT_DOWN, false},
        {FighterActionState::HURT_ACT_ING, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        reports = 0;
        reporter = nullptr;
        defender->actionState = c.state;
        attacker->hit(hit, defender);
        // This must stop the test on a mismatch, because the checks below read values that the
        // listener fills in only when a report arrives.
        ASSERT_EQ(reports, c.reported ? 1 : 0);
        if (!c.reported) continue;
        EXPECT_EQ(reporter, attacker);
        EXPECT_EQ(target.as<FighterMain>(), defender);
        EXPECT_EQ(hitvo.as<HitVO>(), hit);
    }

    // Anything but a fighter on either side is ignored.
    reports = 0;
    // The last case left the defender in a state that is never reported. Setting HURT_ING again
    // makes sure that the plain sprite or the null is what stops the reports below.
    defender->actionState = FighterActionState::HURT_ING;
    auto plain = std::make_shared<BaseGameSprite>(rt::make<rt::Sprite>());
    GameLogic::hitTarget(hit, plain, defender);
    GameLogic::hitTarget(hit, attacker, plain);
    GameLogic::hitTarget(hit, attacker, nullptr);
    GameLogic::hitTarget(hit, nullptr, defender);
    EXPECT_EQ(reports, 0);
}

// Starting HP: the fighter's own maximum (else 1000) times the settings' HP rate, times
// the current course stage's rate (2 here) in arcade runs only.
TEST_F(RulesTest, StartingHitPoints) {
    struct Case {
        const char* name;
        int mode;
        bool course;
        int customHpMax;
        double fighterHP;
        double hp;
    };
    // Examples: 1000 x 1.5 x 2 = 3000 with a course stage in an arcade mode, 1000 x 1.5 = 1500
    // where the stage does not count, and 800 x 1 x 2 = 1600 with the fighter's own maximum.
    // Survivor counts as an arcade run here.
    const Case cases[] = {
        {"team arcade", GameMode::TEAM_ACRADE, true, 0, 1.5, 3000},
        {"survivor", GameMode::SURVIVOR, true, 0, 1.5, 3000},
        {"versus computer ignores the course", GameMode::TEAM_VS_CPU, true, 0, 1.5, 1500},
        {"arcade without a current stage", GameMode::SINGLE_ACRADE, false, 0, 1.5, 1500},
        {"the movie's own maximum", GameMode::SINGLE_ACRADE, true, 800, 1, 1600},
        {"a fractional rate is kept", GameMode::SINGLE_VS_PEOPLE, false, 0, 0.75, 750},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the course of the previous case, so that the rows without a course really have
        // no current stage.
        MessionModel::I()->reset();
        if (c.course) startCourse(c.mode);
        GameMode::currentMode = c.mode;
        GameData::I()->config->fighterHP = c.fighterHP;
        auto fighter = rules_test::makeFighter();
        fighter->customHpMax = c.customHpMax;
        // A negative HP and a cleared alive flag show that the reset refills and revives the
        // fighter, not just that it sets a maximum.
        fighter->hp = -20;
        fighter->isAlive = false;
        GameLogic::resetFighterHP(*fighter);
        EXPECT_DOUBLE_EQ(fighter->hp, c.hp);
        EXPECT_DOUBLE_EQ(fighter->hpMax, c.hp);
        EXPECT_TRUE(fighter->isAlive);
    }
}

TEST_F(RulesTest, MissionAttackRate) {
    auto fighter = rules_test::makeFighter();
    GameLogic::setMessionEnemyAttack(*fighter);
    EXPECT_DOUBLE_EQ(fighter->attackRate(), 1) << "no course stage: unchanged";
    startCourse(GameMode::TEAM_ACRADE);
    GameLogic::setMessionEnemyAttack(*fighter);
    EXPECT_DOUBLE_EQ(fighter->attackRate(), 1.5);
}

// The fight screen gives both fighters their starting HP when the fight is stacked and
// at every further round; in an arcade run side 2 also gets the stage's attack rate.
TEST_F(RulesTest, TheFightScreenResetsHitPoints) {
    // The course must be running before initFight, since the stage's rates are read from it: 1000
    // x 1 x 2 gives 2000 HP to both sides, and 1.5 becomes the attack rate of side 2 alone.
    startCourse(GameMode::SINGLE_ACRADE);
    auto p1 = rt::make<GameRunFighterGroup>();
    auto p2 = rt::make<GameRunFighterGroup>();
    auto f1 = rules_test::makeFighter();
    auto f2 = rules_test::makeFighter();
    p1->currentFighter = f1;
    p2->currentFighter = f2;
    auto screen = rt::make<GameState>();
    screen->initFight(p1, p2, stage);
    EXPECT_DOUBLE_EQ(f1->hp, 2000);
    EXPECT_DOUBLE_EQ(f2->hpMax, 2000);
    EXPECT_DOUBLE_EQ(f1->attackRate(), 1);
    EXPECT_DOUBLE_EQ(f2->attackRate(), 1.5);

    // One fighter is left nearly beaten and the other dead, so the next round has to restore both
    // the HP and the alive flag.
    f1->hp = 10;
    f2->hp = 0;
    f2->isAlive = false;
    screen->resetFight(p1, p2);
    EXPECT_DOUBLE_EQ(f1->hp, 2000);
    EXPECT_DOUBLE_EQ(f2->hp, 2000);
    EXPECT_TRUE(f2->isAlive);
    screen->destory();
}

TEST_F(RulesTest, SelectGridMembership) {
    // The parsed node is only a handle into this document, so the document has to stay alive while
    // the node is used.
    pugi::xml_document doc;
    GameData::I()->setSelectData(rules_test::parse(doc, R"(<select_config>
        <char_list><row><item>kaze</item><item/></row><row><item>toma</item></row></char_list>
        <assist_list><row><item>fz_a</item></row></assist_list></select_config>)"));
    // The grid spans several rows and may hold empty cells. Fighters and assists are looked up in
    // separate lists, so a name from one is refused by the other.
    EXPECT_TRUE(GameLogic::canSelectFighter("kaze"));
    EXPECT_TRUE(GameLogic::canSelectFighter("toma")) << "a later row";
    EXPECT_FALSE(GameLogic::canSelectFighter("fz_a")) << "an assist is no fighter";
    EXPECT_FALSE(GameLogic::canSelectFighter("rin"));
    EXPECT_TRUE(GameLogic::canSelectAssist("fz_a"));
    EXPECT_FALSE(GameLogic::canSelectAssist("kaze"));
}
