// Launches in a real fight: the test fighter's scripts fire its bullet "z1atm", launch its
// attack clip "kj1atm" and call the side's assist; the fight's event handler adds them to
// the fight, finds the attack clip by name and team, and takes each out again whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "FightRig.h"
#include "ctrl/GameLoader.h"
#include "ctrl/GameLogic.h"
#include "data/TeamVO.h"
#include "fighter/Assister.h"
#include "fighter/Bullet.h"
#include "fighter/FighterAttacker.h"
#include "fighter/FighterMC.h"
#include "fighter/MovieContract.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/events/FighterEvent.h"
#include "fighter/events/FighterEventDispatcher.h"
#include "rt/MovieClip.h"
#include "support/TestContent.h"

namespace gamectrl {
namespace {

using namespace qarn;

constexpr const char* ATTACK_CLIP = "kj1atm";
constexpr const char* BULLET_CLIP = "z1atm";

class LaunchRig : public FightRig {
protected:
    void SetUp() override {
        FightRig::SetUp();
        testsupport::loadTestCatalogue();
        auto& run = *ctrl()->gameRunData;
        p1 = load<FighterMain>(&GameLoader::loadFighter, testsupport::TEST_FIGHTER);
        p2 = load<FighterMain>(&GameLoader::loadFighter, testsupport::TEST_FIGHTER);
        assist = load<Assister>(&GameLoader::loadAssister, testsupport::TEST_ASSIST);
        ASSERT_TRUE(p1 && p2 && assist);
        run.p1FighterGroup->fighter1 = run.p1FighterGroup->currentFighter = p1;
        run.p2FighterGroup->fighter1 = run.p2FighterGroup->currentFighter = p2;
        run.p1FighterGroup->fuzhu = assist;
        start();
        ASSERT_TRUE(finishIntro());
    }
    void TearDown() override {
        ctrl()->gameRunData->p1FighterGroup->fuzhu = nullptr;
        FightRig::TearDown();
        GameLoader::dispose();
    }

    template <class W, class Load>
    std::shared_ptr<W> load(Load loadBy, const char* id) {
        std::shared_ptr<W> out;
        std::string why;
        loadBy(
            id, [&out](const std::shared_ptr<W>& w, const rt::Value&) { out = w; },
            [&why](const std::string& m) { why = m; }, {}, rt::Value());
        for (int i = 0; i < 60 && !out && why.empty(); ++i) frames(1);
        EXPECT_TRUE(out) << id << ": " << why;
        return out;
    }

    bool inFight(const GameSpritePtr& sp) const {
        auto team = sp->team();
        return team && std::find(team->children.begin(), team->children.end(), sp) != team->children.end();
    }
    template <class T>
    std::shared_ptr<T> firstOf(int teamId) const {
        for (const auto& sp : ctrl()->teamMap()->getTeam(teamId)->children)
            if (auto t = std::dynamic_pointer_cast<T>(sp)) return t;
        return nullptr;
    }
    // Plays the action at `label` on p1 and runs frames until `until` holds (at most 40).
    bool play(const char* label, const std::function<bool()>& until) {
        p1->getMC()->goFrame(label);
        for (int i = 0; i < 40 && !until(); ++i) frames(1);
        return until();
    }

    FighterMainPtr p1, p2;
    AssisterPtr assist;
};

TEST_F(LaunchRig, TheAttackClipJoinsItsTeamFoundByNameWithItsControllerAndLeaves) {
    ASSERT_FALSE(ctrl()->getAttacker(ATTACK_CLIP, 1));
    ASSERT_TRUE(play("砍技1", [&] { return ctrl()->getAttacker(ATTACK_CLIP, 1) != nullptr; }));
    auto attacker = ctrl()->getAttacker(ATTACK_CLIP, 1);
    EXPECT_TRUE(inFight(attacker));
    EXPECT_EQ(attacker->getOwner(), p1);
    EXPECT_FALSE(ctrl()->getAttacker(ATTACK_CLIP, 2)) << "found in the other team";
    EXPECT_FALSE(ctrl()->getAttacker("nobody", 1));
    // The clip's hook got the sprite's controller, and the fighter's scripts reach it by name.
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(attacker->getDisplay());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->get(MovieContract::ATTACKER_CTRLER_FIELD).as<rt::Object>().get(), attacker->getCtrler().get());
    auto machine = p1->getCtrler()->getMcCtrl();
    EXPECT_EQ(machine->call("getAttacker", {ATTACK_CLIP}).as<rt::Object>().get(), attacker->getCtrler().get());
    EXPECT_EQ(machine->getAttacker(ATTACK_CLIP), attacker->getCtrler());
    EXPECT_FALSE(p2->getCtrler()->getMcCtrl()->getAttacker(ATTACK_CLIP));

    // It plays to its end and leaves; then no longer found.
    for (int i = 0; i < 60 && ctrl()->getAttacker(ATTACK_CLIP, 1); ++i) frames(1);
    EXPECT_FALSE(ctrl()->getAttacker(ATTACK_CLIP, 1));
    EXPECT_FALSE(inFight(attacker));
    EXPECT_TRUE(machine->call("getAttacker", {ATTACK_CLIP}).isNone());
}

// An attack clip a fighter script places and launches at once: its frame 1 runs after the
// script, by then with its controller, and calls it.
struct FrameOneAttack : rt::MovieClip {
    RT_CLASS("test.gamectrl::FrameOneAttack")
    FrameOneAttack() : MovieClip(4) {
        method(MovieContract::SET_ATTACKER_CTRLER,
               [this](rt::ObjectPtr c) { set(MovieContract::ATTACKER_CTRLER_FIELD, c); });
        frame(1, [this] {
            auto ctrler = get(MovieContract::ATTACKER_CTRLER_FIELD).as<rt::Object>();
            set("frame1", ctrler->call("justHit", {"kj1"}).isBool());
        });
    }
};

TEST_F(LaunchRig, AnAttackClipLaunchedWhereItIsMadeCallsItsControllerOnFrameOne) {
    auto root = std::dynamic_pointer_cast<rt::MovieClip>(p1->getDisplay());
    auto character = root ? root->child<rt::MovieClip>("mc") : nullptr;
    ASSERT_TRUE(character);
    rt::MovieClipPtr clip;
    {
        rt::MovieClip::DeferFirstFrames frameScript;  // as inside the fighter's frame script
        clip = rt::make<FrameOneAttack>();
        clip->name = "fresh";
        character->addChild(clip);
        p1->getCtrler()->getMcCtrl()->addAttacker("fresh");
        EXPECT_TRUE(clip->get("frame1").isUndefined()) << "frame 1 ran before the script ended";
    }
    EXPECT_TRUE(clip->get("frame1").toBool()) << "frame 1 did not reach its controller";
    auto attacker = ctrl()->getAttacker("fresh", 1);
    ASSERT_TRUE(attacker);
    EXPECT_EQ(attacker->getDisplay(), clip);
}

TEST_F(LaunchRig, TheBulletFliesInItsTeamAndIsRemovedWhenDone) {
    ASSERT_TRUE(play("招1", [&] { return firstOf<Bullet>(1) != nullptr; }));
    auto bullet = firstOf<Bullet>(1);
    EXPECT_EQ(bullet->owner(), p1);
    EXPECT_TRUE(bullet->isAttacking());
    const double x0 = bullet->x();
    frames(4);
    EXPECT_NE(bullet->x(), x0) << "the bullet does not fly";
    for (int i = 0; i < 600 && inFight(bullet); ++i) frames(1);
    EXPECT_FALSE(inFight(bullet));
}

// A bullet's hit counts for the combo of the fighter that fired it.
TEST_F(LaunchRig, ABulletHitCountsForItsFightersCombo) {
    p2->x(p1->x() + 150 * p1->direct());
    ASSERT_TRUE(play("招1", [&] { return firstOf<Bullet>(1) != nullptr; }));
    auto hits = [&] {
        auto record = GameLogic::getHitsObj(p1->id);
        return record ? record->hits : 0;
    };
    for (int i = 0; i < 120 && hits() == 0; ++i) frames(1);
    EXPECT_EQ(hits(), 1);
    auto record = GameLogic::getHitsObjByTargetId(p2->id);
    ASSERT_TRUE(record) << "the hit has no target";
}

// Launch events that carry no clip, or no options, add nothing.
TEST_F(LaunchRig, LaunchesWithoutAClipAddNothing) {
    const auto before = ctrl()->teamMap()->getTeam(1)->children.size();
    auto noClip = rt::make<rt::Object>();
    noClip->set("hitVO", rt::Value(rt::make<HitVO>()));
    for (const char* type : {FighterEvent::FIRE_BULLET, FighterEvent::ADD_ATTACKER}) {
        FighterEventDispatcher::dispatchEvent(p1, type);
        FighterEventDispatcher::dispatchEvent(p1, type, rt::Value(noClip));
    }
    EXPECT_EQ(ctrl()->teamMap()->getTeam(1)->children.size(), before);
}

// The assist is placed 30 behind its fighter, performs and leaves whole; called again it
// is the same object, placed anew. Side 2 has no assist: its call changes nothing.
TEST_F(LaunchRig, TheAssistIsCalledBehindItsFighterAndCanBeCalledAgain) {
    for (int call = 0; call < 2; ++call) {
        SCOPED_TRACE(call);
        p1->x(300 + 100 * call);
        FighterEventDispatcher::dispatchEvent(p1, FighterEvent::ADD_ASSISTER);
        ASSERT_TRUE(inFight(assist));
        EXPECT_EQ(assist->getOwner(), p1);
        EXPECT_EQ(assist->direct(), p1->direct());
        EXPECT_EQ(assist->x(), p1->x() - 30 * p1->direct());
        EXPECT_EQ(assist->y(), p1->y());
        for (int i = 0; i < 600 && inFight(assist); ++i) frames(1);
        EXPECT_FALSE(inFight(assist));
        EXPECT_TRUE(assist->getCtrler()) << "the assist was taken apart";
    }
    const auto before = ctrl()->teamMap()->getTeam(2)->children.size();
    FighterEventDispatcher::dispatchEvent(p2, FighterEvent::ADD_ASSISTER);
    EXPECT_EQ(ctrl()->teamMap()->getTeam(2)->children.size(), before);
}

}  // namespace
}  // namespace gamectrl
