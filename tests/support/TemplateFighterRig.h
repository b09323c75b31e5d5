#pragma once
// A fighter of the template (the wall-crash and the shield fighters) in the movie rig, from
// its roster entry, back in neutral on the plain stand, with helpers to read what the
// template's scripts leave behind (the shared hit freezes, the slots and prices of its
// action record, the cut-ins on the fight screen, the camera) and to play the steps its
// suites share: the quick-tap run, a dash by keys, the wall crash and its give-up, the
// cool-down of special 1, the charge, a super up to its cut-in.
//
//   class ShieldFighterTest : public testsupport::TemplateFighterRig {
//   protected:
//       ShieldFighterTest() : TemplateFighterRig(testsupport::shieldFighter) {}
//   };
//   // The fight screen on the stage, where the cut-ins play by themselves:
//   ShieldSuperTest() : TemplateFighterRig(testsupport::shieldFighter, testsupport::ScreenOn::stage) {}
#include <set>
#include <string>

#include "data/EffectModel.h"
#include "data/EffectVO.h"
#include "fighter/FighterAction.h"
#include "rt/Random.h"
#include "state/GameCamera.h"
#include "support/MovieRig.h"

namespace testsupport {

// What sets one template fighter apart in the rig.
struct TemplateFighter {
    // Its catalogue id.
    std::string id;
    // A short move whose end passes the standing frame's reset.
    std::string shortMove;
    // The reset's draw picks the alternative stand "站立2" half the time.
    bool secondStand;
};
inline const TemplateFighter wallCrashFighter{"wallCrashFighter", "MISS", true};
inline const TemplateFighter shieldFighter{"shieldFighter", "MISS2", false};

// Where the fight screen stands: in the game root off the stage (nothing on it plays by
// itself), or on the stage.
enum class ScreenOn { gameRoot, stage };

class TemplateFighterRig : public MovieRig {
protected:
    explicit TemplateFighterRig(TemplateFighter which, ScreenOn screenOn = ScreenOn::gameRoot)
        : which_(std::move(which)), screenOn_(screenOn) {}

    void TearDown() override {
        if (screenOn_ == ScreenOn::stage && screen && screen->parent()) screen->parent()->removeChild(screen);
        MovieRig::TearDown();
    }

    void fight(const std::string& opponentId = "") {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight(which_.id, "", {}, opponentId));
        ASSERT_NO_FATAL_FAILURE(toNeutral());
        if (screenOn_ == ScreenOn::stage) runtime.stage()->addChild(screen);
    }

    qarn::FighterAction& action() const { return *machine().getAction(); }
    static int freeze(int hitType) { return qarn::EffectModel::I()->getHitEffect(hitType)->freeze; }
    static void freeze(int hitType, int ms) { qarn::EffectModel::I()->getHitEffect(hitType)->freeze = ms; }

    // Back in neutral through the standing frame's reset, on the plain stand: the short move
    // played to its end (where the reset's draw may pick the alternative stand, seeded to
    // skip it).
    void toNeutral() {
        if (which_.secondStand) plainStandNext();
        play(which_.shortMove);
        ASSERT_TRUE(waitFor([this] { return label() == "站立"; }, 40)) << label();
        frames(1);
    }
    // The next reset's draw chooses the plain stand.
    static void plainStandNext() {
        for (uint64_t seed = 1;; ++seed) {
            rt::seedRandom(seed);
            if (rt::random() >= 0.5) return rt::seedRandom(seed);
        }
    }
    // On a stand (either stand where the fighter has two).
    bool inNeutral() const { return which_.secondStand ? frame() <= 20 || label() == "站立2" : label() == "站立"; }
    bool backInNeutral(int limit = 400) {
        return waitFor([this] { return inNeutral(); }, limit);
    }

    // The overlay the clip keeps under `name`, while it is still on the fight screen.
    rt::MovieClipPtr overlay(const std::string& name) const {
        auto shown = clip()->get(name).as<rt::MovieClip>();
        return shown && shown->parent().get() == screen.get() ? shown : nullptr;
    }
    bool onTop(const rt::MovieClipPtr& shown) const {
        return shown && screen->getChildAt(screen->numChildren() - 1) == shown;
    }
    qarn::GameCamera& camera() const { return *screen->camera; }

    // The template's reset puts back the freezes of the heavy hits and the catch: every one
    // set to 250 ms first, the magic hit among them, which the reset leaves alone.
    static void spoilHitFreezes() {
        for (int type : {3, 4, 5, 6, 7, 8, 9, 11}) freeze(type, 250);
    }
    static void expectHitFreezesPutBack() {
        for (int type : {3, 5, 6, 7, 8, 9}) EXPECT_EQ(freeze(type), 100) << "hit type " << type;
        EXPECT_EQ(freeze(11), 400);
        EXPECT_EQ(freeze(4), 250) << "the magic hit is left alone";
    }

    // The quick-tap run's two cases: a tap let go early starts the run, a long walk does not.
    struct QuickTap {
        const char* what;
        int firstHold;
        bool runs;
    };
    static constexpr QuickTap quickTaps[] = {{"a tap let go before the walk's fourth frame", 3, true},
                                             {"a walk held past its fourth frame", 40, false}};
    // The quick-tap run's keys: forward held `firstHold` frames, let go four, held again;
    // whether the run starts within 24 frames (forward is still held).
    bool tapThenHoldForward(int firstHold) {
        field("run", 0);
        hold({"right"});
        frames(firstHold);
        release();
        frames(4);
        hold({"right"});
        return waitFor([this] { return label() == "运行开始" || label() == "跑"; }, 24);
    }
    // A dash by keys: whether a dash (or the back-step) shows within 20 frames; four more
    // frames run once it does.
    bool dashBy(std::set<std::string> dashKeys) {
        press(std::move(dashKeys), 2);
        if (!waitFor([this] { return label() == "瞬步" || label() == "后撤步"; }, 20)) return false;
        frames(4);
        return true;
    }

    // The id of the opponent's hurt, empty without one.
    std::string opponentHurt() const { return opponent()->hurtHit ? opponent()->hurtHit->id : ""; }
    // The wall watch crashes the opponent within `limit` frames: the crash slows the fight
    // and gives the opponent its gravity back.
    void expectWallCrash(int limit) {
        ASSERT_TRUE(waitFor([this] { return attackersNamed("wall") > 0; }, limit)) << "no crash at x " << opponent()->x();
        EXPECT_GT(slowFrames(), 0) << "the crash slows the fight";
        EXPECT_TRUE(opponent()->isApplyG) << "gravity back on at the crash";
    }
    // The opponent held at `x` and still for `n` frames, so that it never reaches a side:
    // the frames on which it floats without gravity.
    int floatingHeldAt(double x, int n) {
        int floating = 0;
        for (int i = 0; i < n; ++i) {
            opponent()->x(x);
            opponent()->setVelocity(0, 0);
            frames(1);
            if (!opponent()->isApplyG) ++floating;
        }
        return floating;
    }

    // Special 1 played until its cool-down clip comes (within `limit` frames) and on to
    // neutral: its slot stays closed there while the others open.
    void expectSpecialOneClosedAfterItsMove(int limit) {
        ASSERT_TRUE(startAction("招1"));
        ASSERT_TRUE(waitFor([this] { return attackersNamed("cd") > 0; }, limit));
        ASSERT_TRUE(backInNeutral(20));
        frames(2);
        EXPECT_FALSE(action().zhao1) << "closed right after the return to neutral";
        EXPECT_EQ(action().attack, "砍1") << "the other slots open";
    }
    // The charge (special 2) from no qi, played to `frameNumber`; whether it got there.
    bool chargeFromNoQi(int frameNumber) {
        me()->qi = 0;
        return startAction("招2") && until(frameNumber);
    }

    // A super started with a full gauge, run to the frame `shownOn` that shows its cut-in:
    // the cut-in lies over the HUD and the super screen holds the fight; kept in `shown`.
    void superUntilItsCutIn(const std::string& super, const std::string& cutIn, int shownOn, rt::MovieClipPtr& shown) {
        me()->qi = 300;
        ASSERT_TRUE(startAction(super));
        ASSERT_TRUE(until(shownOn));
        shown = overlay(cutIn);
        ASSERT_TRUE(shown);
        EXPECT_TRUE(onTop(shown)) << "over the HUD";
        EXPECT_TRUE(superScreenOpen());
    }

private:
    TemplateFighter which_;
    ScreenOn screenOn_;
};

}  // namespace testsupport
