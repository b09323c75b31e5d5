// The fighter's effect front through the real effect controller: what its operations show,
// the marks that keep its ends to its own effects, its members by name, and the sparks and
// hit-stops a fighter's hits cause through the action machine.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Debugger.h"
#include "engine_effectctrl/EffectFight.h"
#include "engine_machine/MachineRig.h"
#include "fighter/FighterActionState.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/ScriptError.h"
#include "support/TraceCapture.h"

using namespace effectfight;

namespace {

// A portrait picture class as a movie registers one.
struct FacePicture : rt::BitmapData {
    RT_CLASS("test.front::FacePicture")
    FacePicture() : BitmapData(20, 20, false, 0xFF336699) {}
};

// The fixture for calls made straight on a front. The front stands for f1's sprite, while f2 is
// left for a second front when a test needs one, and what a call did is mostly read back from the
// shared EffectCtrl rather than from the front.
class EffectFront : public EffectFight {
protected:
    void SetUp() override {
        EffectFight::SetUp();
        front = rt::make<FighterEffectCtrl>(f1.sprite);
    }
    std::vector<EffectVOPtr> played() const {
        std::vector<EffectVOPtr> out;
        for (auto& v : fx()->runningViews()) out.push_back(v->data);
        return out;
    }
    // Compares record pointers, so it relies on getEffect handing out the same record object the
    // controller played. The emptiness test comes first because back() on an empty vector is
    // undefined.
    bool playedLast(const char* id) const { return !played().empty() && played().back() == EffectModel::I()->getEffect(id); }

    FighterEffectCtrlPtr front;
};

// The action machine's fighter in a fight on map0, hit by an owner standing right of it.
class FighterHitEffects : public EffectFight {
protected:
    void SetUp() override {
        EffectFight::SetUp();
        // The hit area used by beHit spans x 90 to 110, so at 140 with direction -1 the owner
        // stands to its right and faces it.
        owner->x(140);
        owner->direct(-1);
    }
    HitVOPtr hit(int hitType) {
        auto h = rt::make<HitVO>();
        h->power = 100;
        h->hitType = hitType;
        h->owner(owner);
        return h;
    }
    void beHit(const HitVOPtr& h) { rig.fighter->beHit(h, rt::Rectangle{90, 300, 20, 40}); }
    // Fight frames until the fight logic runs again; how many were held.
    int heldFrames() {
        // frame() makes its effect pass before it looks at the pause, so the pass that lifts the
        // pause is not counted. The limit turns a pause that does not end into a result of 100
        // instead of a hang.
        int n = 0;
        while (!frame() && n < 100) ++n;
        return n;
    }
    EffectVOPtr lastPlayed() const {
        auto& v = fx()->runningViews();
        return v.empty() ? nullptr : v.back()->data;
    }

    std::shared_ptr<BaseGameSprite> owner = rt::make<BaseGameSprite>();
    machine::Rig rig;
};

}  // namespace

// Black looks like an exception but follows the same rule: it is asked for at 0.2, and the view
// gives a black flash four fifths of that, 0.16.
TEST_F(EffectFront, ShineIsWhiteAtThreeTenthsAndAnyOtherColourAtTwo) {
    struct Case {
        unsigned color;
        double alpha;
    } cases[] = {{0xFFFFFF, 0.3}, {0xFF0000, 0.2}, {0, 0.16}};
    for (auto c : cases) {
        front->shine(c.color);
        EXPECT_NEAR(fx()->shines().back()->alpha, c.alpha, 1e-9) << std::hex << c.color;
    }
    front->call("shine");
    EXPECT_NEAR(fx()->shines().back()->alpha, 0.3, 1e-9) << "white by default";
}

// The case {0, 5} shows that the larger of the two powers counts and its direction does not: it
// gives the same 2 * 5 = 10 on the vertical axis as {5, 5}. The tick counts fit twice the first
// offset less two, 18 for 10 and 6 for 4.
TEST_F(EffectFront, ShakeIsVerticalAtTwiceTheLargerPower) {
    struct Case {
        double x, y, time;
        int first;
        int ticks;
    } cases[] = {{5, 5, 0, 10, 18}, {0, 5, 0, 10, 18}, {2, 2, 1, 4, 6}};
    for (auto c : cases) {
        front->shake(c.x, c.y, c.time);
        auto ticks = shakeTicks(30);
        EXPECT_EQ(ticks.front(), c.first) << c.x << ", " << c.y;
        EXPECT_EQ(std::count_if(ticks.begin(), ticks.end(), [](int v) { return v != 0; }), c.ticks)
            << "each power but the first shows on both sides";
        EXPECT_EQ(screen->x, 0);
    }
}

// Each front remembers what it started itself, since the effects live in one controller shared by
// both fronts and an unmarked end would reach into the other's.
TEST_F(EffectFront, EndsActOnlyOnWhatThisFrontStarted) {
    auto other = rt::make<FighterEffectCtrl>(f2.sprite);
    other->startShake(0, 4);
    front->endShake();
    EXPECT_NE(shakeTicks(1).front(), 0) << "a front that started no shake leaves another's running";
    other->endShake();
    EXPECT_EQ(shakeTicks(2), (std::vector<int>{0, 0}));

    auto display = f1.sprite->getDisplay();
    front->shadow(0, 0, 255);
    ASSERT_EQ(fx()->shadows().size(), 1u);
    auto trail = fx()->shadows().front();
    front->endShadow();
    EXPECT_TRUE(trail->stopShadow);
    // Restarted on the controller directly, the trail gets stopShadow cleared without the front's
    // mark being set, so a second endShadow has nothing of its own to end.
    fx()->startShadow(display);
    front->endShadow();
    EXPECT_FALSE(trail->stopShadow) << "the second end does nothing";

    front->startGlow(0xFFFF00);
    ASSERT_EQ(fx()->filters().size(), 1u);
    other->endGlow();
    EXPECT_EQ(fx()->filters().size(), 1u);
    front->endGlow();
    EXPECT_TRUE(fx()->filters().empty());
}

TEST_F(EffectFront, SlowDownIsAtOneAndAHalfForItsSecondsOrWithoutEnd) {
    // Half a second at 60 frames a second is 30 frames. The tick gap grows from 1 to 2, so an
    // effect tick comes every third pass instead of every second: one and a half times slower.
    front->slowDown(0.5);
    EXPECT_EQ(fx()->slowDownFrame(), 30);
    EXPECT_EQ(fx()->effectTickGap(), 2);
    front->slowDown(0);
    for (int i = 0; i < 200; ++i) fx()->render();
    EXPECT_EQ(fx()->effectTickGap(), 2) << "until normal speed is resumed";
    fx()->slowDownResume();
}

TEST_F(EffectFront, DustFootstepsAndTheGhostStep) {
    front->dash();
    EXPECT_TRUE(playedLast("dash"));
    f1.sprite->isInAir = true;
    front->dash();
    EXPECT_TRUE(playedLast("dash_air"));

    const auto before = played().size();
    front->walk();
    EXPECT_EQ(played().size(), before) << "a footstep is a sound only";
    front->ghostStep();
    EXPECT_TRUE(front->inGhostStep());
    ASSERT_EQ(fx()->shadows().size(), 1u);
    EXPECT_EQ(fx()->shadows().front()->b, 255) << "a blue trail";
    EXPECT_TRUE(GameCtrl::I()->isPause());
    front->walk();
    EXPECT_TRUE(playedLast("ghost_step"));
    front->endGhostStep();
    EXPECT_FALSE(front->inGhostStep());
    // Ending marks the trail to stop but leaves it in the list, which is why front() can still be
    // read here.
    EXPECT_TRUE(fx()->shadows().front()->stopShadow);
    EXPECT_FALSE(GameCtrl::I()->isPause());
}

TEST_F(EffectFront, PortraitsComeFromRegisteredClassesAndAMissingOneIsReported) {
    front->setBishaFace("1", rt::Class::of<FacePicture>());
    testsupport::TraceCapture trace;
    std::vector<std::string> heard;
    // The hook is static and captures the local vector by reference, so it has to be taken off
    // again before this function returns.
    qarn::Debugger::onErrorMsgCall = [&heard](const std::string& m) { heard.push_back(m); };
    // No name and an empty name both mean no portrait and pass without a report; a name that was
    // given but not defined is the case that gets reported.
    struct Case {
        std::optional<std::string> face;
        bool portrait;
        bool reported;
    } cases[] = {{std::nullopt, false, false}, {"", false, false}, {"0", false, true}, {"1", true, false}};
    for (const auto& c : cases) {
        trace.lines.clear();
        heard.clear();
        front->bisha(false, c.face);
        EXPECT_EQ(fx()->blackBack()->faceView() != nullptr, c.portrait) << c.face.value_or("none");
        EXPECT_EQ(trace.contains("Debugger.errorMsg:未定义必杀特写:0"), c.reported) << c.face.value_or("none");
        EXPECT_EQ(heard, c.reported ? std::vector<std::string>{"未定义必杀特写:0"} : std::vector<std::string>{})
            << "the error hook, " << c.face.value_or("none");
        front->endBisha();
    }
    qarn::Debugger::onErrorMsgCall = nullptr;
    front->call("bisha", {true, 1});
    ASSERT_TRUE(fx()->blackBack()->faceView()) << "a number names its portrait by its text";
    EXPECT_DOUBLE_EQ(screen->camera->getZoom(), 3.5);
    front->call("endBisha");
    EXPECT_FALSE(GameCtrl::I()->isPause());
}

TEST_F(EffectFront, TheTransformationEndsOnlyWhileTheFighterTransforms) {
    front->startWanKai();
    EXPECT_TRUE(GameCtrl::I()->isPause());
    front->endWanKai();
    EXPECT_TRUE(GameCtrl::I()->isPause()) << "not transforming: the screen stays";
    // endWanKai checks the fighter's action state, so the state has to be set by hand here; the
    // same call above returned without effect.
    f1.sprite->actionState = FighterActionState::WAN_KAI_ING;
    front->endWanKai();
    EXPECT_FALSE(GameCtrl::I()->isPause());
}

TEST_F(EffectFront, ScriptsCallItsMembersByNameAndFailOnWrongCalls) {
    front->call("hitFloor", {1});
    EXPECT_TRUE(playedLast("hit_floor_low"));
    front->call("shake", {0, 4});
    EXPECT_EQ(shakeTicks(1).front(), 8);
    for (auto [name, args] : std::vector<std::pair<const char*, rt::Args>>{
             {"hitFloor", {}}, {"endShake", {1, 2}}, {"setSteelBody", {true}}, {"playSoundHit2", {}}})
        EXPECT_THROW(front->call(name, args), rt::ScriptError) << name;
}

TEST_F(FighterHitEffects, AHurtingHitShowsItsSparkOnTheFighterAndHoldsTheHitStop) {
    beHit(hit(HitType::DA));
    ASSERT_EQ(rig.state(), FighterActionState::HURT_ING);
    auto spark = lastPlayed();
    ASSERT_TRUE(spark);
    EXPECT_EQ(spark->symbolClassName, EffectModel::I()->getHitEffect(HitType::DA)->symbolClassName);
    EXPECT_EQ(fx()->runningViews().back()->target(), rig.fighter);
    EXPECT_EQ(fx()->runningViews().back()->display->parent(), screen->playerLayer());
    // The record's freeze is in milliseconds and the division drops the fraction: 100 at 60 frames
    // a second would be 6 frames, of which heldFrames counts 5 because the pass that ends the stop
    // already reports the logic as running.
    const int frames = EffectModel::I()->getHitEffect(HitType::DA)->freeze * GameConfig::FPS_GAME / 1000;
    ASSERT_GT(frames, 0);
    EXPECT_EQ(heldFrames(), frames - 1) << "the fight logic is held for the hit-stop";
}

TEST_F(FighterHitEffects, APortraitDefinedThroughTheFighterControllerShowsOnItsSuperMove) {
    rig.fighter->getCtrler()->defineBishaFace("1", rt::Class::of<FacePicture>());
    rig.fighter->getCtrler()->getEffectCtrl()->bisha(false, "1");
    ASSERT_TRUE(fx()->blackBack()->faceView());
    EXPECT_EQ(fx()->blackBack()->faceView()->faces().size(), 1u);
    rig.fighter->getCtrler()->getEffectCtrl()->endBisha();
}

TEST_F(FighterHitEffects, TheGlowCopyIsRedrawnOnlyWhenTheFightersClipMovesOn) {
    rig.machine().setSteelBody(true, true);
    auto copy = fx()->filters().front();
    // The first render draws the copy and the second finds the clip on the same frame and skips
    // the work; the attack and one animation step then move the clip on, so the third draws again.
    copy->render();
    copy->render();
    EXPECT_EQ(copy->draws(), 1);
    rig.press({"attack"});
    rig.animate();
    copy->render();
    EXPECT_EQ(copy->draws(), 2);
    ASSERT_TRUE(copy->getDisplay());
    EXPECT_TRUE(std::dynamic_pointer_cast<rt::Bitmap>(copy->getDisplay())->bitmapData);
    rig.machine().setSteelBody(false);
}

TEST_F(FighterHitEffects, AGuardedHitShowsTheGuardSpark) {
    rig.press({"defense"});
    ASSERT_EQ(rig.state(), FighterActionState::DEFENCE_ING);
    beHit(hit(HitType::KAN));
    EXPECT_EQ(lastPlayed(), EffectModel::I()->getDefenseEffect(HitType::KAN));
    EXPECT_GT(fx()->freezeFrame(), 0);
}

TEST_F(FighterHitEffects, AnArmouredFighterShowsTheSteelSparkGlowsAndIsTinted) {
    rig.press({"attack"});
    rig.machine().setSteelBody(true);
    ASSERT_EQ(fx()->filters().size(), 1u) << "the armour's glow copy";
    EXPECT_EQ(fx()->filters().front()->target, rig.fighter);
    beHit(hit(HitType::DA));
    EXPECT_EQ(lastPlayed(), EffectModel::I()->getEffect("steel_hit_qdj"));
    // Read before heldFrames, which plays the hit-stop to its end and with it the tint.
    EXPECT_EQ(rig.root->colorTransform.redOffset, 150);
    EXPECT_GT(heldFrames(), 0);
    EXPECT_EQ(rig.root->colorTransform.redOffset, 0) << "untinted when the hit-stop ends";
    rig.machine().setSteelBody(false);
    EXPECT_TRUE(fx()->filters().empty());
}
