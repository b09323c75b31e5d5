// What a hit does to a fighter: counter stance, guarding, guard breaks, armour, stagger,
// knock-down with the wake-up jump, the hurt break, death and the hit gap.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "data/FighterVO.h"
#include "data/GameMode.h"
#include "engine_machine/MachineRig.h"
#include "fighter/FighterActionState.h"
#include "fighter/events/FighterEvent.h"
#include "fighter/events/FighterEventDispatcher.h"
#include "interfaces/BaseGameSprite.h"

namespace {

using machine::Rig;
using qarn::FighterActionState;
using qarn::FighterEvent;
using qarn::FighterEventDispatcher;
using qarn::HitVO;
using qarn::HitVOPtr;

// Notes every effect the machine asks for (the effect controller's suite runs the same
// hits through the real effect front and controller).
struct Effects : qarn::FighterEffectCtrl {
    using FighterEffectCtrl::FighterEffectCtrl;
    // Effect names in the order they were asked for; guard effects carry their type, as in
    // "defense0".
    std::vector<std::string> shown;
    // Place of the last effect requested with a position: x and y as they are, with the direction
    // stored in the width.
    rt::Rectangle at;
    void doHitEffect(const HitVOPtr&, const rt::Rectangle&) override { shown.emplace_back("hit"); }
    void doDefenseEffect(const HitVOPtr&, const rt::Rectangle&, int type) override {
        shown.push_back("defense" + std::to_string(type));
    }
    void doSteelHitEffect(const HitVOPtr&, const rt::Rectangle&) override { shown.emplace_back("steel"); }
    void doEffectById(const std::string& id) override { shown.push_back(id); }
    void doEffectById(const std::string& id, double x, double y, int direct) override {
        shown.push_back(id);
        at = {x, y, static_cast<double>(direct), 0};
    }
};

// Holds one fighter on the machine rig, an attacker to its right, a recorder in place of the
// effect controller and a log of three fighter events. Tests that need a fresh fighter for each
// row create their own Rig; those fighters' events still reach this log, because the dispatcher is
// shared.
class HurtTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {FighterEvent::DIE, FighterEvent::HURT_RESUME, FighterEvent::HURT_DOWN})
            FighterEventDispatcher::addEventListener(name, onEvent);
        // The recorder replaces the machine's effect controller before any hit, so effects are
        // written down rather than played.
        effects = std::make_shared<Effects>(rig.fighter);
        rig.machine().effectCtrler = effects;
        owner->x(140);
        owner->direct(-1);
    }
    // The listeners capture this fixture and must be gone before it is. The frame rate, stagger
    // offset and game mode are global and would otherwise change later tests.
    void TearDown() override {
        FighterEventDispatcher::removeAllListeners();
        qarn::GameConfig::setGameFps(60);
        qarn::GameConfig::HURT_FRAME_OFFSET = 3;
        qarn::GameMode::currentMode = 0;
    }

    // A hit of damage `power` from the owner standing right of the fighter, facing it.
    HitVOPtr hit(double power = 100, int hurtType = 0) {
        // Every call makes a new object, so two hits with equal values are still different blows.
        auto h = rt::make<HitVO>();
        h->power = power;
        h->hurtType = hurtType;
        h->owner(owner);
        return h;
    }
    // The rectangle is the overlap of attack and body, centred on 100, 320. Tests that check the
    // recorded effects pass it.
    void beHit(const HitVOPtr& h, bool withRect = false) {
        rig.fighter->beHit(h, withRect ? std::optional<rt::Rectangle>(rt::Rectangle{90, 300, 20, 40}) : std::nullopt);
    }
    // Guard up at once, inside the just-guard window that neutral opens.
    void guard() {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        rig.press({"defense"});
        ASSERT_EQ(rig.state(), FighterActionState::DEFENCE_ING);
    }
    // Animation ticks until the state leaves `s`; -1 when it stays for `limit` ticks.
    int ticksIn(int s, int limit = 100) {
        // The tick on which the state changes is counted too, so a state left on the first tick
        // gives 1. The limit keeps a state that never ends from hanging the test.
        for (int i = 1; i <= limit; ++i) {
            rig.animate();
            if (rig.state() != s) return i;
        }
        return -1;
    }
    int count(const char* name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }

    Rig rig;
    std::shared_ptr<qarn::BaseGameSprite> owner = rt::make<qarn::BaseGameSprite>();
    std::shared_ptr<Effects> effects;
    std::vector<std::string> events;
    rt::Listener onEvent = [this](rt::Event& e) { events.push_back(e.type()); };
};

// A hit comes from behind when attacker and fighter face the same way and the attacker stands at
// the fighter's back, more than 5 pixels off. With checkDirect off, the side no longer matters.
TEST_F(HurtTest, GuardFailsOnlyAgainstThrowsAndHitsFromBehind) {
    struct Case {
        double ownerX;
        int ownerFacing;
        int facing;
        bool checkDirect;
        bool isThrow;
        bool guarded;
    } cases[] = {
        {60, 1, -1, true, false, true},    // from the front
        {60, 1, 1, true, false, false},    // from behind: both face right, fighter to the right
        {140, -1, -1, true, false, false}, // from behind, the other side
        {96, 1, 1, true, false, true},     // within 5 pixels
        {60, 1, 1, false, false, true},    // no direction check
        {60, 1, -1, true, true, false},    // a throw
    };
    for (const auto& c : cases) {
        // A new rig per row, since the hit leaves the last fighter in block stun or stagger. The
        // owner is shared and placed again each time.
        Rig r;
        owner->x(c.ownerX);
        owner->direct(c.ownerFacing);
        r.press({"defense"});
        // Facing is set after the key press and right before the hit, so the hit meets exactly the
        // facing of the row.
        r.fighter->direct(c.facing);
        auto h = hit();
        h->checkDirect = c.checkDirect;
        // A throw needs both fields here: hit type 11 and the guard-break flag. The flag alone
        // does not open a guard, as the next test shows.
        if (c.isThrow) {
            h->hitType = 11;
            h->isBreakDef = true;
        }
        r.fighter->beHit(h);
        EXPECT_EQ(r.state(), c.guarded ? FighterActionState::DEFENCE_ING : FighterActionState::HURT_ING)
            << "owner at " << c.ownerX << " facing " << c.ownerFacing << ", fighter facing " << c.facing;
    }
}

// A blow of 100 costs 5 hp through the guard and leaves 80 stamina. The same blow with isBreakDef
// leaves 10, so it drains 70 more, but the guard holds as long as stamina lasts.
TEST_F(HurtTest, GuardedHitCostsChipAndStaminaThenBlockStun) {
    guard();
    const double hp = rig.fighter->hp;
    beHit(hit(), true);
    EXPECT_DOUBLE_EQ(rig.fighter->hp, hp - 5);
    EXPECT_DOUBLE_EQ(rig.fighter->energy, 80);
    EXPECT_TRUE(rig.act().isDefenseHiting);
    EXPECT_TRUE(rig.act().isDefensing);
    EXPECT_EQ(effects->shown, std::vector<std::string>{"defense0"});

    Rig other;
    other.press({"defense"});
    auto breaking = hit();
    breaking->isBreakDef = true;
    other.fighter->beHit(breaking);
    EXPECT_DOUBLE_EQ(other.fighter->energy, 10);
    EXPECT_EQ(other.state(), FighterActionState::DEFENCE_ING);
}

TEST_F(HurtTest, GuardBreaksWithoutStaminaAndStunsFor43Ticks) {
    guard();
    // 15 is less than the 20 a plain blow of 100 takes from a guard, so this hit empties the
    // stamina and breaks it. The fighter pays the usual 5 hp of chip and 10 more for the break.
    rig.fighter->energy = 15;
    const double hp = rig.fighter->hp;
    beHit(hit(), true);
    EXPECT_DOUBLE_EQ(rig.fighter->hp, hp - 5 - 10);
    EXPECT_DOUBLE_EQ(rig.fighter->energy, 0);
    // Stamina emptied by a guard break does not count as overload, which has a flag of its own.
    EXPECT_FALSE(rig.fighter->energyOverLoad);
    EXPECT_EQ(rig.label(), "被打");
    EXPECT_EQ(effects->shown, (std::vector<std::string>{"defense0", "break_def"}));
    // The break effect sits at the centre of the hit rectangle: 90 + 20 / 2 = 100 and 300 + 40 / 2
    // = 320.
    EXPECT_DOUBLE_EQ(effects->at.x, 100);
    EXPECT_DOUBLE_EQ(effects->at.y, 320);
    EXPECT_EQ(ticksIn(FighterActionState::HURT_ING), 43);
    EXPECT_EQ(count(FighterEvent::HURT_RESUME), 1);
}

// The hold grows with hurtTime but not in proportion: at 60 fps 300 ms holds for 5 ticks and 1000
// ms for 10. At 30 fps the same 1000 ms holds for 6.
TEST_F(HurtTest, BlockStunLengthFollowsHurtTimeAndFrameRate) {
    struct Case {
        int fps;
        double hurtTime;
        int hold;
    } cases[] = {{60, 300, 5}, {60, 1000, 10}, {30, 1000, 6}};
    for (const auto& c : cases) {
        // Set before the rig is built, so the fighter lives at this rate from the start.
        qarn::GameConfig::setGameFps(c.fps);
        Rig r;
        r.press({"defense"});
        auto h = hit();
        h->hurtTime = c.hurtTime;
        r.fighter->beHit(h);
        int ticks = 0;
        while (r.act().isDefenseHiting && ticks < 50) {
            r.animate();
            ++ticks;
        }
        // The hold counts down, then the stun ends on the first tick at rest.
        EXPECT_EQ(ticks, c.hold + 1) << c.fps << " fps, " << c.hurtTime << " ms";
    }
}

// With 30 animation ticks a second, 300 ms are 9 ticks; the offset of 3 and the closing tick make
// 13. 100 ms give 3 + 3 + 1 = 7. Even 0 ms holds for one tick before the offset, hence 5 and not
// 4.
TEST_F(HurtTest, StaggerLastsHoldPlusOneAnimationTick) {
    struct Case {
        double hurtTime;
        int offset;
        int ticks;
    } cases[] = {{300, 3, 13}, {300, 0, 10}, {100, 3, 7}, {0, 3, 5}};
    for (const auto& c : cases) {
        qarn::GameConfig::HURT_FRAME_OFFSET = c.offset;
        Rig r;
        auto h = hit();
        h->hurtTime = c.hurtTime;
        r.fighter->beHit(h);
        EXPECT_EQ(r.label(), "被打");
        int ticks = 0;
        while (r.state() == FighterActionState::HURT_ING && ticks < 50) {
            r.animate();
            ++ticks;
        }
        EXPECT_EQ(ticks, c.ticks) << c.hurtTime << " ms, offset " << c.offset;
        EXPECT_EQ(r.state(), FighterActionState::NORNAL);
    }
    // One resume for each of the four rows, heard from the rows' own rigs through the shared
    // dispatcher.
    EXPECT_EQ(count(FighterEvent::HURT_RESUME), 4);
}

// The gap depends on the hurt type and on how the hit was taken: a knock-down that is guarded or
// armoured protects for longer than a stagger, whose gap is 4 ticks with armour or without.
TEST_F(HurtTest, HitGapKeepsTheFighterUnhittable) {
    struct Case {
        const char* what;
        int hurtType;
        bool guarding;
        bool steel;
        int gap;
    } cases[] = {
        {"hurt", 0, false, false, 4},
        {"guarded knock-down", 1, true, false, 8},
        {"armoured knock-down", 1, false, true, 10},
        {"armoured stagger", 0, false, true, 4},
    };
    for (const auto& c : cases) {
        Rig r;
        if (c.guarding) r.press({"defense"});
        if (c.steel) r.machine().setSteelBody(true);
        r.fighter->beHit(hit(100, c.hurtType));
        // Read after the first hit, so the comparison sees only what the second one takes.
        const double hp = r.fighter->hp;
        // A second box in the same tick lands nothing.
        r.fighter->beHit(hit(100, c.hurtType));
        EXPECT_DOUBLE_EQ(r.fighter->hp, hp) << c.what;
        int ticks = 0;
        while (!r.fighter->isAllowBeHit && ticks < 50) {
            r.animate();
            ++ticks;
        }
        EXPECT_EQ(ticks, c.gap) << c.what;
    }
}

TEST_F(HurtTest, PlainArmourTakesPartOfTheHitAndGoesOn) {
    // The attack is started first, so the test can tell that the armoured hit did not interrupt
    // it: label and state are still those of the attack.
    rig.press({"attack"});
    rig.machine().setSteelBody(true);
    const double hp = rig.fighter->hp;
    auto h = hit();
    h->hitx = 4;
    h->hity = -2;
    beHit(h, true);
    EXPECT_DOUBLE_EQ(rig.fighter->hp, hp - 65);
    EXPECT_DOUBLE_EQ(rig.fighter->energy, 60);
    EXPECT_EQ(rig.state(), FighterActionState::ATTACK_ING);
    EXPECT_EQ(rig.label(), "砍1");
    // Knock-back runs along the attacker's facing. The owner faces left, so hitx 4 becomes -4,
    // while hity is taken as it is.
    EXPECT_DOUBLE_EQ(rig.fighter->getVec2().x, -4);
    EXPECT_DOUBLE_EQ(rig.fighter->getVec2().y, -2);
    EXPECT_EQ(effects->shown, std::vector<std::string>{"steel"});
}

// Kind 0 is a fighter whose stamina is overloaded, kind 1 a super hit, recognised by the id "bs1",
// and kind 2 a throw. Each one staggers the fighter and also strips the armour.
TEST_F(HurtTest, PlainArmourGivesWayToOverloadSuperHitsAndThrows) {
    for (int kind = 0; kind < 3; ++kind) {
        Rig r;
        r.machine().setSteelBody(true);
        auto h = hit();
        if (kind == 0) r.fighter->energyOverLoad = true;
        if (kind == 1) h->id = "bs1";
        if (kind == 2) {
            h->hitType = 11;
            h->isBreakDef = true;
        }
        r.fighter->beHit(h);
        EXPECT_EQ(r.state(), FighterActionState::HURT_ING) << kind;
        EXPECT_FALSE(r.fighter->isSteelBody) << kind;
    }
}

TEST_F(HurtTest, SuperArmourAbsorbsEvenThrowsWithoutKnockBack) {
    // The second argument turns plain armour into super armour. The same power then costs 30 hp
    // instead of 65 and leaves 80 stamina instead of 60.
    rig.machine().setSteelBody(true, true);
    const double hp = rig.fighter->hp;
    auto h = hit();
    h->hitType = 11;
    h->isBreakDef = true;
    h->hitx = 5;
    beHit(h);
    EXPECT_DOUBLE_EQ(rig.fighter->hp, hp - 30);
    EXPECT_DOUBLE_EQ(rig.fighter->energy, 80);
    // The hit carries hitx 5, but super armour drops the push that plain armour lets through.
    EXPECT_DOUBLE_EQ(rig.fighter->getVec2().x, 0);
    EXPECT_EQ(rig.state(), FighterActionState::NORNAL);
}

// Knock-down through the clip's sequence; the rig's fighter never leaves the floor, so
// the flight lands after its minimum of 15 ticks.
TEST_F(HurtTest, LightKnockDownBouncesAndAllowsTheWakeUpJump) {
    auto h = hit(100, 1);
    // A small upward push makes this a light knock-down, which bounces; the bounce is the state in
    // which the jump key works.
    h->hity = -3;
    beHit(h, true);
    EXPECT_EQ(rig.state(), FighterActionState::HURT_FLYING);
    EXPECT_EQ(effects->shown, std::vector<std::string>{"hit"});
    int ticks = 0;
    while (rig.state() != FighterActionState::HURT_DOWN_TAN && ticks < 40) {
        rig.frames(1);
        ++ticks;
    }
    ASSERT_EQ(rig.state(), FighterActionState::HURT_DOWN_TAN);
    rig.press({"dashJump"});
    EXPECT_EQ(rig.label(), "起身");
    // The jump is paid for with stamina and makes the fighter unhittable as it rises. It also
    // raises HURT_RESUME at once, in place of the HURT_DOWN that lying on the floor would raise.
    EXPECT_DOUBLE_EQ(rig.fighter->energy, 70);
    EXPECT_FALSE(rig.fighter->isAllowBeHit);
    EXPECT_EQ(count(FighterEvent::HURT_RESUME), 1);
    rig.animate(3);
    EXPECT_EQ(rig.state(), FighterActionState::NORNAL);
    EXPECT_EQ(count(FighterEvent::HURT_DOWN), 0);
}

TEST_F(HurtTest, HeavyKnockDownLiesWithoutBounceOrWakeUpJump) {
    auto h = hit(100, 1);
    // A downward push of 6 makes the knock-down heavy: the fighter goes straight to lying, without
    // the bounce.
    h->hity = 6;
    beHit(h);
    bool bounced = false;
    for (int i = 0; i < 60 && rig.state() != FighterActionState::HURT_DOWN; ++i) {
        // The jump key is held on every frame of the fall, so a jump allowed at any point would
        // show.
        rig.keys->held = {"dashJump"};
        rig.frames(1);
        // Keeps a bounce seen on any frame, as the state may have moved on by the time the loop
        // ends.
        bounced = bounced || rig.state() == FighterActionState::HURT_DOWN_TAN;
    }
    rig.keys->held.clear();
    EXPECT_FALSE(bounced);
    EXPECT_EQ(rig.label(), "击飞_倒");
    EXPECT_EQ(count(FighterEvent::HURT_DOWN), 1);
    // Lying 30 ticks, then getting up, which the movie ends in neutral.
    for (int i = 0; i < 40 && rig.state() != FighterActionState::NORNAL; ++i) rig.frames(1);
    EXPECT_EQ(rig.state(), FighterActionState::NORNAL);
    // Getting up by itself raises no HURT_RESUME, unlike the wake-up jump or the end of a stagger.
    EXPECT_EQ(count(FighterEvent::HURT_RESUME), 0);
}

// Each kind fails one condition alone. Kind 0 has modest damage but 71 stamina spent: from a full
// 100 that leaves 29, one short of the 30 a jump costs. Kind 1 keeps its stamina but has taken 250
// in the combo.
TEST_F(HurtTest, WakeUpJumpNeedsStaminaAndModestComboDamage) {
    for (int kind = 0; kind < 2; ++kind) {
        Rig r;
        r.fighter->beHit(hit(kind == 0 ? 100 : 250, 1));
        for (int i = 0; i < 40 && r.state() != FighterActionState::HURT_DOWN_TAN; ++i) r.frames(1);
        if (kind == 0) r.fighter->useEnergy(71);
        r.press({"dashJump"});
        EXPECT_NE(r.label(), "起身") << kind;
    }
}

// Death does not skip the knock-down: DIE is raised as the hit lands, and the dead state follows
// once the fall has played out.
TEST_F(HurtTest, DyingRaisesDieOnceAndEndsLying) {
    rig.fighter->hp = 10;
    beHit(hit());
    EXPECT_FALSE(rig.fighter->isAlive);
    EXPECT_EQ(count(FighterEvent::DIE), 1);
    for (int i = 0; i < 80 && rig.state() != FighterActionState::DEAD; ++i) rig.frames(1);
    EXPECT_EQ(rig.state(), FighterActionState::DEAD);
    // More frames after death check that a dead fighter neither gets up nor raises DIE again.
    rig.frames(30);
    EXPECT_EQ(rig.state(), FighterActionState::DEAD);
    EXPECT_EQ(count(FighterEvent::DIE), 1);
    EXPECT_EQ(count(FighterEvent::HURT_RESUME), 0);
}

// The chip of a blow of 100 is 5, more than the 3 hp left. A fighter killed this way drops the
// guard and goes into the hurt state.
TEST_F(HurtTest, GuardChipTakingTheLastHpHurts) {
    guard();
    rig.fighter->hp = 3;
    beHit(hit());
    EXPECT_EQ(count(FighterEvent::DIE), 1);
    EXPECT_EQ(rig.state(), FighterActionState::HURT_ING);
}

// The blow takes far more than the 10 hp left, yet the fighter only staggers, for the same 13
// ticks as a 300 ms hit.
TEST_F(HurtTest, TrainingModeNeverDies) {
    qarn::GameMode::currentMode = qarn::GameMode::TRAINING;
    rig.fighter->hp = 10;
    beHit(hit());
    EXPECT_TRUE(rig.fighter->isAlive);
    EXPECT_EQ(ticksIn(FighterActionState::HURT_ING), 13);
    EXPECT_EQ(count(FighterEvent::DIE), 0);
    EXPECT_EQ(rig.state(), FighterActionState::NORNAL);
}

// While a hurt action is set, a hit starts that action instead of hurting. It costs no hp, shows
// no effect, gives qi and opens no hit gap.
TEST_F(HurtTest, CounterStanceTakesOverTheHit) {
    rig.machine().setHurtAction("砍1");
    const double hp = rig.fighter->hp;
    // Kept in a variable because the fighter remembers the blow itself: a second hit with the same
    // values does not count as answered.
    const auto counted = hit();
    beHit(counted, true);
    EXPECT_DOUBLE_EQ(rig.fighter->hp, hp);
    EXPECT_EQ(rig.label(), "砍1");
    EXPECT_EQ(rig.state(), FighterActionState::HURT_ACT_ING);
    EXPECT_GT(rig.fighter->qi, 0);
    EXPECT_TRUE(effects->shown.empty());
    EXPECT_TRUE(rig.fighter->isAllowBeHit);
    EXPECT_TRUE(rig.fighter->answered(*counted)) << "the blow it answers, while the counter runs";
    EXPECT_FALSE(rig.fighter->answered(*hit())) << "another blow";
    // Ending the action also forgets the blow, so the same object is no longer answered.
    rig.machine().idle();
    EXPECT_FALSE(rig.fighter->answered(*counted)) << "once the counter has ended";
}

// A hurt action of the stagger itself (a time stop's freeze sets it) takes one hit without
// loss and counters nothing: the same attack strikes on (a rush of one id dealt nothing in
// the stop).
TEST_F(HurtTest, AStaggerHurtActionAnswersNoBlow) {
    rig.machine().setHurtAction("被打");
    const auto taken = hit();
    beHit(taken, true);
    EXPECT_EQ(rig.label(), "被打");
    EXPECT_FALSE(rig.fighter->answered(*taken));
}

// Breaking out of a stagger takes 100 qi and all the stamina. Each refused row misses one
// condition: 99 qi, a super hit, or a combo that has already dealt too much with 211.
TEST_F(HurtTest, HurtBreakCostsQiAndStamina) {
    struct Case {
        const char* what;
        const char* id;
        double power;
        double qi;
        bool breaks;
    } cases[] = {
        {"plain", "k1", 100, 100, true},
        {"too little qi", "k1", 100, 99, false},
        {"super hit", "bs1", 100, 100, false},
        {"combo too heavy", "k1", 211, 100, false},
    };
    for (const auto& c : cases) {
        Rig r;
        auto h = hit(c.power);
        h->id = c.id;
        r.fighter->beHit(h);
        // Set after the hit, because being hit raises qi and would blur the exact limit between 99
        // and 100.
        r.fighter->qi = c.qi;
        r.press({"specailSkill"});
        EXPECT_EQ(r.fighter->qi, c.breaks ? 0 : c.qi) << c.what;
        EXPECT_EQ(r.fighter->energy == 0, c.breaks) << c.what;
    }
    // Comic type 1 substitutes and is back in neutral at once.
    Rig r;
    r.fighter->data = rt::make<qarn::FighterVO>();
    r.fighter->data->comicType = 1;
    r.fighter->beHit(hit());
    r.fighter->qi = 100;
    r.press({"specailSkill"});
    EXPECT_EQ(r.state(), FighterActionState::NORNAL);
}

// A fighter at the side limit cannot be moved further, so the attacker is pushed instead: hitx 10
// sends the owner off at 14, to the right and away from the fighter.
TEST_F(HurtTest, CorneredDefenderPushesTheAttackerBack) {
    rig.fighter->setIsTouchSide(true);
    auto h = hit();
    h->hitx = 10;
    beHit(h);
    EXPECT_DOUBLE_EQ(owner->getVec2().x, 14);

    // An attacker 100 pixels away or more is left alone.
    Rig r;
    r.fighter->setIsTouchSide(true);
    auto far = rt::make<qarn::BaseGameSprite>();
    far->x(240);
    auto fromFar = hit();
    fromFar->hitx = 10;
    fromFar->owner(far);
    r.fighter->beHit(fromFar);
    EXPECT_DOUBLE_EQ(far->getVec2().x, 0);
}

}  // namespace

// Hurt type 2 takes hp and nothing else: state, label and the actions open to the fighter stay, so
// the next attack starts as usual once the hit gap is over.
TEST_F(HurtTest, ADamageOnlyHitLeavesAStandingFighterFreeToAct) {
    const double hp = rig.fighter->hp;
    ASSERT_TRUE(rig.act().attack);
    beHit(hit(100, 2), true);
    EXPECT_LT(rig.fighter->hp, hp);
    EXPECT_EQ(rig.state(), FighterActionState::NORNAL);
    EXPECT_EQ(rig.label(), "站立");
    EXPECT_EQ(rig.act().attack, "砍1") << "the slots stay as they were";
    rig.animate(5);  // past the hit gap
    rig.press({"attack"});
    EXPECT_EQ(rig.label(), "砍1");
    EXPECT_EQ(rig.state(), FighterActionState::ATTACK_ING);
}

// The listener destroys the fighter while beHit is still running, so the rest of the hit must cope
// with a fighter that is already gone. The rows reach the death through the three ways of taking a
// hit: hurt, guard and armour.
TEST_F(HurtTest, ADeathListenerThatDestroysTheFighterEndsTheHit) {
    struct Case {
        const char* what;
        bool guarding;
        bool armour;
    } cases[] = {{"hurt", false, false}, {"guard chip", true, false}, {"armour", false, true}};
    for (const auto& c : cases) {
        Rig r;
        if (c.guarding) r.press({"defense"});
        if (c.armour) r.machine().setSteelBody(true);
        // With 1 hp left and a power of 500, even the reduced damage through guard or armour
        // kills.
        r.fighter->hp = 1;
        FighterEventDispatcher::addEventListener(FighterEvent::DIE, [&](rt::Event&) { r.fighter->destory(); });
        r.fighter->beHit(hit(500), rt::Rectangle{90, 300, 20, 40});
        EXPECT_TRUE(r.fighter->isDestoryed()) << c.what;
        EXPECT_FALSE(r.fighter->isAlive) << c.what;
        r.frames(2);  // a destroyed fighter ticks nothing
        // The listener refers to the rig of this row and must go before that rig does. This also
        // removes the fixture's own listeners, so the event log stays silent from here on.
        FighterEventDispatcher::removeAllListeners();
    }
}
