// The frame-rate-aware fighter through the engine: its three roster records enter as the
// movie's three fighters; the cinematic hold super picks each cut-in by the fight's rate as
// it makes it, holds the stage and the HUD hidden and keeps the attack slot on "bedau" while
// its companion clip lives; the counter listeners, the charge's gauge and the range check of
// its white-screen move. The supers hold and knock down the opponent, so a shipped fighter
// (with every label a knock-down plays) stands opposite them.
#include <array>
#include <string>

#include "core/GameConfig.h"
#include "ctrl/SoundCtrl.h"
#include "fighter/FighterAction.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "map/MapMain.h"
#include "rt/ClassSpace.h"
#include "rt/Movie.h"
#include "state/GameState.h"
#include "support/MovieRig.h"
#include "ui/GameUI.h"
#include "ui/IGameUI.h"

namespace {

class FrameRateFighterTest : public testsupport::MovieRig {
protected:
    void TearDown() override {
        qarn::GameConfig::setGameFps(60);
        MovieRig::TearDown();
    }
    const qarn::FighterHitModel& hits() const { return *me()->getCtrler()->hitModel; }
    qarn::GameState& screen() const { return *ctrl()->gameState; }
    rt::MovieClipPtr cutIn(const char* field) const { return clip()->get(field).as<rt::MovieClip>(); }
    bool onScreen(const rt::MovieClipPtr& c) const { return c && c->parent().get() == &screen(); }
    // The movie's attack clip `symbol` handed to the fight as a launching script hands it.
    rt::MovieClipPtr launch(const char* symbol) {
        rt::MovieClip::DeferFirstFrames handOver;
        auto made = root()->movie()->space()->getDefinition(symbol)->newInstanceAs<rt::MovieClip>();
        if (!made) return nullptr;
        made->name = symbol;
        clip()->addChild(made);
        machine().addAttacker(symbol, rt::Value());
        return made;
    }
};

struct Entry {
    const char* id;
    int rootFrame;
    const char* clipClass;
    const char* ownId;
    const char* foreignId;
    double energyMax, speed;
};

class FrameRateEntryTest : public FrameRateFighterTest, public ::testing::WithParamInterface<Entry> {};

TEST_P(FrameRateEntryTest, EachRecordEntersAsItsOwnFighterInNeutral) {
    const Entry& e = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight(e.id));
    EXPECT_EQ(root()->currentFrame(), e.rootFrame);
    EXPECT_EQ(clip()->className(), e.clipClass);
    EXPECT_TRUE(hits().getHitVO(e.ownId));
    EXPECT_FALSE(hits().getHitVO(e.foreignId)) << "only the record's own table is registered";
    EXPECT_EQ(me()->energyMax, e.energyMax);
    EXPECT_EQ(me()->speed, e.speed);
    EXPECT_EQ(label(), "站立");
    noScriptErrors();
}

// The engine's energy (100) stays for the two further fighters, whose frames set none.
INSTANTIATE_TEST_SUITE_P(Records, FrameRateEntryTest,
                         ::testing::Values(Entry{"frameRateFighter", 2, "frameRateFighter::RateClip", "purple3", "kj21", 160, 7.7},
                                           Entry{"frameRateFighterTamo", 3, "frameRateFighter::GuestClip", "kj21", "natoc", 100, 8.4},
                                           Entry{"frameRateFighterIlvo", 4, "frameRateFighter::GuestClip", "cbs3", "kj21", 100, 10}));

class CutInRateTest : public FrameRateFighterTest, public ::testing::WithParamInterface<int> {};

// Each cut-in is the pair's 60 version (twice the frames) only at a rate of exactly 60, read
// as it is made: one made before the rate changes keeps its version, the next follows the
// new rate. The first two stand at the fight screen's child index 1, the later ones on top.
TEST_P(CutInRateTest, TheHoldSuperPicksEachCutInByTheRateAsItIsMade) {
    const int rate = GetParam();
    qarn::GameConfig::setGameFps(rate);
    ASSERT_NO_FATAL_FAILURE(fight("frameRateFighter", "", {}, "plainFighter"));
    play("超必杀");
    ASSERT_TRUE(until(1326, 4000));
    const auto vo = cutIn("vo");
    ASSERT_TRUE(onScreen(vo));
    EXPECT_EQ(screen().getChildIndex(vo), 1);
    EXPECT_EQ(vo->totalFrames(), rate == 60 ? 110 : 55);
    EXPECT_FALSE(screen().getMap()->mapLayer->visible) << "den hides the stage";
    EXPECT_FALSE(screen().gameUI->getUI()->getUI()->visible) << "the HUD hidden";
    EXPECT_TRUE(qarn::SoundCtrl::I()->paused()) << "the music paused";

    const int other = rate == 60 ? 30 : 60;
    qarn::GameConfig::setGameFps(other);
    frames(2);
    EXPECT_EQ(vo->totalFrames(), rate == 60 ? 110 : 55) << "kept until removed";
    ASSERT_TRUE(until(1381, 4000));
    EXPECT_FALSE(onScreen(vo));
    const auto voo = cutIn("voo");
    ASSERT_TRUE(onScreen(voo));
    EXPECT_EQ(screen().getChildIndex(voo), 1);
    EXPECT_EQ(voo->totalFrames(), other == 60 ? 464 : 232) << "the rate is read again for the next cut-in";
    ASSERT_TRUE(waitFor([this] { return label() == "natoc" && frame() > 1680; }, 4000));
    const auto bd2 = cutIn("bd2");
    ASSERT_TRUE(onScreen(bd2));
    EXPECT_EQ(screen().getChildIndex(bd2), screen().numChildren() - 1) << "on top";
    EXPECT_EQ(bd2->totalFrames(), other == 60 ? 120 : 60);
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Rates, CutInRateTest, ::testing::Values(60, 30));

// While the companion clip "dcd" lives the loop keeps the attack slot on "bedau"; once it is
// gone the listener jumps to the second ending, which takes the cut-ins, the hidden stage and
// HUD and the paused music back.
TEST_F(FrameRateFighterTest, TheHoldSuperKeepsBedauOpenWhileItsCompanionLivesThenEndsTheSecondWay) {
    ASSERT_NO_FATAL_FAILURE(fight("frameRateFighter", "", {}, "plainFighter"));
    play("超必杀");
    ASSERT_TRUE(until(1472, 4000));
    EXPECT_EQ(attackersNamed("dcd"), 1);
    EXPECT_EQ(action().attack, std::optional<std::string>("bedau"));
    action().attack.reset();
    frames(1);
    EXPECT_EQ(action().attack, std::optional<std::string>("bedau")) << "opened again after a clearing";
    ASSERT_TRUE(waitFor([this] { return label() == "natoc"; }, 2000));
    ASSERT_TRUE(waitFor([this] { return label() == "站立"; }, 2000));
    EXPECT_TRUE(screen().getMap()->mapLayer->visible);
    EXPECT_TRUE(screen().gameUI->getUI()->getUI()->visible);
    EXPECT_FALSE(qarn::SoundCtrl::I()->paused());
    for (const char* field : {"vo", "voo", "bd2"}) EXPECT_FALSE(onScreen(cutIn(field))) << field;
    noScriptErrors();
}

// Both counter listeners on when "mis" first shows: the first sets "nea" and turns the
// second off, yet the second still runs on that frame and sets "跳招"; the next neutral
// reset turns the first on again, and "nea" comes back.
TEST_F(FrameRateFighterTest, BothCounterListenersOnTheFrameMisAppearsLeaveTheJumpSpecial) {
    ASSERT_NO_FATAL_FAILURE(fight("frameRateFighter"));
    play("摔2");
    ASSERT_TRUE(until(46));
    play("招2");
    ASSERT_TRUE(until(606));
    ASSERT_TRUE(waitFor([this] { return attackersNamed("mis") == 1; }, 10));
    frames(2);
    EXPECT_EQ(action().hurtAction, std::optional<std::string>("跳招"));
    ASSERT_TRUE(waitFor([this] { return label() == "站立"; }, 100));
    frames(2);
    EXPECT_EQ(action().hurtAction, std::optional<std::string>("nea"));
    noScriptErrors();
}

// The wall hands the owner's `daplai` straight to the opponent on its frame 3; the storm's
// frame 84 starts the owner's wall crash through its character clip's member.
TEST_F(FrameRateFighterTest, TheWallStrikesWithDaplaiAndTheStormStartsTheOwnersWallCrash) {
    ASSERT_NO_FATAL_FAILURE(fight("frameRateFighter", "", {}, "plainFighter"));
    const double hp = opponent()->hp;
    ASSERT_TRUE(launch("tuong"));
    frames(8);
    EXPECT_EQ(attackersNamed("tuong"), 1);
    EXPECT_LT(opponent()->hp, hp) << "struck without a hit box";
    const auto storm = launch("tolvihe");
    ASSERT_TRUE(storm);
    ASSERT_TRUE(waitFor([&] { return storm->currentFrame() >= 86 || !storm->parent(); }, 400));
    noScriptErrors();
}

// The hollow gives the music back on its frame 770, not before.
TEST_F(FrameRateFighterTest, TheHollowResumesTheMusicOnItsFrame770) {
    ASSERT_NO_FATAL_FAILURE(fight("frameRateFighter", "", {}, "plainFighter"));
    qarn::SoundCtrl::I()->pauseBGM();
    const auto hollow = launch("choino");
    ASSERT_TRUE(hollow);
    ASSERT_TRUE(waitFor([&] { return hollow->currentFrame() >= 768; }, 3000));
    EXPECT_TRUE(qarn::SoundCtrl::I()->paused());
    ASSERT_TRUE(waitFor([&] { return hollow->currentFrame() >= 770; }, 10));
    frames(1);
    EXPECT_FALSE(qarn::SoundCtrl::I()->paused());
    noScriptErrors();
}

class ChargeTest : public FrameRateFighterTest, public ::testing::WithParamInterface<std::pair<double, double>> {};

TEST_P(ChargeTest, TheChargeAddsSixGainsOfQiUpToTheCap) {
    const auto [before, after] = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight("frameRateFighter"));
    me()->qi = before;
    play("招3");
    ASSERT_TRUE(waitFor([this] { return label() == "站立"; }, 60));
    EXPECT_NEAR(me()->qi, after, 1e-9);
    EXPECT_TRUE(action().zhao2) << "the second special opened";
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Qi, ChargeTest, ::testing::Values(std::pair{0.0, 20.4}, std::pair{290.0, 300.0}));

struct Distance {
    double ahead;
    bool teo;
};

class RangeTest : public FrameRateFighterTest, public ::testing::WithParamInterface<Distance> {};

// The white-screen move turns into "teo" for an opponent 0 to 210 px ahead, edges included.
TEST_P(RangeTest, TheWhiteScreenMoveTurnsIntoTheGrabOnlyForANearOpponentAhead) {
    ASSERT_NO_FATAL_FAILURE(fight("frameRateFighter"));
    opponent()->x(me()->x() + me()->direct() * GetParam().ahead);
    frames(2);
    ASSERT_EQ(opponent()->getDisplay()->x - me()->getDisplay()->x, me()->direct() * GetParam().ahead);
    play("招1");
    frames(6);
    EXPECT_EQ(label(), GetParam().teo ? "teo" : "招1");
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Ahead, RangeTest, ::testing::Values(Distance{210, true}, Distance{120, true}, Distance{211, false}, Distance{-80, false}));

}  // namespace
