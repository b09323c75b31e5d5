// The intangible fighter's moves in real fights against the plain fighter: the summon
// cut-scene holding and giving back the fight (its rate and its music), the rush and the
// seize, the pocket-space follow-ups and supers, the skills and the supers; the hits of the
// chain, the wood skill and the warp slam landing where their moves look for them.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/MainGame.h"
#include "data/EffectModel.h"
#include "data/EffectVO.h"
#include "ctrl/SoundCtrl.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/TeamVO.h"
#include "fighter/FighterAttacker.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "fighter/models/HitVO.h"
#include "state/GameCamera.h"
#include "state/GameState.h"
#include "support/MovieRig.h"
#include "ui/GameUI.h"

namespace {

class IntangibleMovesTest : public testsupport::MovieRig {
protected:
    void fightIntangible() {
        ASSERT_NO_FATAL_FAILURE(fight("intangibleFighter", "", {{"intangibleFighter", "assets/fighter/intangibleFighter.movie", 1}},
                                      "plainFighter"));
        runtime.stage()->addChild(screen);  // on show, as in the game: what is laid on it plays
    }
    std::shared_ptr<qarn::FighterAttacker> attackClip(const std::string& name) const {
        return qarn::GameCtrl::I()->getAttacker(name, me()->team()->id);
    }
    rt::MovieClipPtr clipOf(const std::shared_ptr<qarn::FighterAttacker>& a) const {
        return a ? std::dynamic_pointer_cast<rt::MovieClip>(a->mc()) : nullptr;
    }
    // The cut-scene on top of the fight screen, or none.
    rt::MovieClipPtr scene() const {
        auto& screen = *ctrl()->gameState;
        auto top = std::dynamic_pointer_cast<rt::MovieClip>(screen.getChildAt(screen.numChildren() - 1));
        return top && top->totalFrames() == 283 ? top : nullptr;
    }
    static rt::MovieClipPtr copyIn(const rt::MovieClipPtr& cut) {
        return std::dynamic_pointer_cast<rt::MovieClip>(cut->getChildByName("mc"));
    }
    qarn::HitVO& attack(const char* id) const { return *me()->getCtrler()->hitModel->getHitVO(id); }
    bool rootFlag(const char* name) const { return root()->get(name).toBool(); }
    // Runs frames while the clip shows `labelName`, noting whether `seen` held on any.
    bool playsThrough(const std::string& labelName, const std::function<bool()>& seen, int limit = 400) {
        bool any = false;
        for (int i = 0; i < limit && label() == labelName; ++i) {
            any = any || seen();
            frames(1);
        }
        return any;
    }
};

// At 60 frames per second the summon lays its scene over the fight with a copy of the
// opponent's own clip, pauses the music from its first frame to 257, plays at 30 from
// frame 2 to 282, holds the fight on 7 to 211; then everything is given back and the
// summon plays on to neutral.
TEST_F(IntangibleMovesTest, TheSummonSceneHoldsTheFightAndGivesBackRateAndMusic) {
    ASSERT_NO_FATAL_FAILURE(fightIntangible());
    auto game = rt::make<qarn::MainGame>();
    game->setFPS(60);
    opponentAt(120);
    play("超必杀1");
    ASSERT_TRUE(waitFor([&] { return scene() != nullptr; }, 80));
    EXPECT_EQ(frame(), 1619) << "lifted on its frame";
    auto cut = scene();
    auto copy = copyIn(cut);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->className(), opponentClip()->className());
    EXPECT_EQ(copy->scaleX, -opponentClip()->scaleX);
    EXPECT_EQ(copy->rotation, -5);
    struct Seen {
        bool music, held, lowered;
        int clipFrame;
    };
    std::map<int, Seen> seen;
    for (int i = 0; i < 400 && cut->parent(); ++i) {
        seen[cut->currentFrame()] = {qarn::SoundCtrl::I()->paused(), ctrl()->isPause(), game->getFPS() == 30, frame()};
        frames(1);
    }
    ASSERT_FALSE(cut->parent()) << "the scene leaves the screen at its end";
    const auto at = [&](int f) {
        EXPECT_TRUE(seen.contains(f)) << "frame " << f << " shown";
        return seen[f];
    };
    EXPECT_TRUE(at(2).music) << "music paused from frame 1";
    EXPECT_TRUE(at(3).lowered);
    EXPECT_FALSE(at(6).held) << "the fight runs before the hold";
    EXPECT_TRUE(at(7).held && at(120).held && at(211).held);
    EXPECT_EQ(at(7).clipFrame, at(211).clipFrame) << "the summon stands still while held";
    EXPECT_FALSE(at(212).held);
    EXPECT_TRUE(at(256).music);
    EXPECT_FALSE(at(258).music) << "music back from 257";
    EXPECT_TRUE(at(281).lowered);
    EXPECT_FALSE(at(282).lowered) << "the rate is back from 282";
    EXPECT_EQ(game->getFPS(), 60);
    EXPECT_FALSE(qarn::SoundCtrl::I()->paused());
    EXPECT_FALSE(ctrl()->isPause());
    EXPECT_EQ(copy->currentLabel(), "击飞_落");
    EXPECT_EQ(copy->scaleX, -0.5) << "shrunk to half, facing one way";
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 200)) << "the summon ends in neutral";
    frames(20);
    EXPECT_EQ(cut->currentFrame(), 283) << "nothing of the scene runs after its end";
    noScriptErrors();
}

// At 30 the rate is never touched, and a resume from elsewhere lasts one scene frame.
TEST_F(IntangibleMovesTest, AtThirtyTheSummonLeavesTheRateAloneAndReassertsItsHold) {
    ASSERT_NO_FATAL_FAILURE(fightIntangible());
    auto game = rt::make<qarn::MainGame>();
    game->setFPS(30);
    play("超必杀1");
    ASSERT_TRUE(waitFor([&] { return scene() != nullptr; }, 80));
    auto cut = scene();
    ASSERT_TRUE(waitFor([&] { return cut->currentFrame() == 100; }, 200));
    ctrl()->resume();
    frames(1);
    EXPECT_TRUE(ctrl()->isPause()) << "held again on the next scene frame";
    ASSERT_TRUE(waitFor([&] { return !cut->parent(); }, 300));
    EXPECT_EQ(game->getFPS(), 30);
    EXPECT_EQ(cut->get("FPS").toNumber(), 0);
    noScriptErrors();
}

// An opponent whose root holds no character clip "mc" gets the scene without a copy.
TEST_F(IntangibleMovesTest, TheSummonSceneRunsWithoutACopyOfAnOpponentWithNoClip) {
    ASSERT_NO_FATAL_FAILURE(fightIntangible());
    auto game = rt::make<qarn::MainGame>();
    game->setFPS(30);
    auto clip = opponentClip();
    clip->name = "body";
    opponentRoot()->set("mc", rt::Value());
    play("超必杀1");
    ASSERT_TRUE(waitFor([&] { return scene() != nullptr; }, 80));
    auto cut = scene();
    EXPECT_FALSE(copyIn(cut));
    ASSERT_TRUE(waitFor([&] { return !cut->parent(); }, 320));
    clip->name = "mc";
    opponentRoot()->set("mc", rt::Value(rt::ObjectPtr(clip)));
    noScriptErrors();
}

// Without a fresh down and skill at frame 624 the chain rush turns into the plain rush,
// which seizes an opponent it reaches: tilted, held, the camera on the fighter, 5 qi; the
// camera and the tilt are given back at the end.
TEST_F(IntangibleMovesTest, ThePlainRushSeizesTheOpponentItReaches) {
    ASSERT_NO_FATAL_FAILURE(fightIntangible());
    opponentAt(160);
    me()->qi = 0;
    const double qi = me()->qi;
    ASSERT_TRUE(startAction("招21"));
    ASSERT_TRUE(waitFor([&] { return label() != "招21"; }, 20));
    EXPECT_EQ(frame(), 602) << "no key: the plain rush";
    EXPECT_EQ(field("zhao2times"), 1);
    ASSERT_TRUE(waitFor([&] { return label() == "招22"; }, 40)) << "the rush reaches the opponent";
    frames(1);
    EXPECT_EQ(opponentClip()->rotation, 45);
    EXPECT_GE(me()->qi, qi + 5);
    ASSERT_TRUE(until(646));
    EXPECT_EQ(field("zooom"), 1);
    EXPECT_DOUBLE_EQ(ctrl()->gameState->camera->getZoom(), 3.5);
    ASSERT_TRUE(until(679));
    EXPECT_EQ(opponentClip()->rotation, 0);
    EXPECT_EQ(field("zooom"), 0);
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 60));
    noScriptErrors();
}

// The attack key held on frame 666 of the seize swallows the opponent into the pocket
// space: hidden and carried for 60 animation ticks, then let out by the release clip.
TEST_F(IntangibleMovesTest, TheSeizeSwallowsTheOpponentIntoThePocketSpace) {
    ASSERT_NO_FATAL_FAILURE(fightIntangible());
    opponentAt(160);
    ASSERT_TRUE(startAction("招21"));
    ASSERT_TRUE(waitFor([&] { return label() == "招22"; }, 60));
    ASSERT_TRUE(until(665));
    hold({"attack"});
    ASSERT_TRUE(waitFor([&] { return label() != "招22"; }, 4));
    release();
    EXPECT_EQ(label(), "虚隙");
    ASSERT_TRUE(waitFor([&] { return field("swx") == 1; }, 10)) << "the capture lands";
    EXPECT_FALSE(opponentRoot()->visible);
    EXPECT_TRUE(attackClip("pp"));
    const double x = opponent()->x();
    ASSERT_TRUE(waitFor([&] { return field("swx") == 0; }, 200));
    EXPECT_TRUE(opponentRoot()->visible) << "let out after two seconds";
    EXPECT_NEAR(opponent()->x(), x, 120) << "carried with the fighter, not thrown";
    noScriptErrors();
}

// Holding attack only after frame 666 does not leave the seize.
TEST_F(IntangibleMovesTest, AttackHeldAfterFrame666KeepsTheSeize) {
    ASSERT_NO_FATAL_FAILURE(fightIntangible());
    opponentAt(160);
    ASSERT_TRUE(startAction("招21"));
    ASSERT_TRUE(waitFor([&] { return label() == "招22"; }, 60));
    ASSERT_TRUE(until(667));
    hold({"attack"});
    frames(6);
    release();
    EXPECT_EQ(label(), "招22");
    noScriptErrors();
}

// The seize opens the pocket-space supers after a perfect dodge, the plain ones otherwise.
class SeizeSupersTest : public IntangibleMovesTest, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(DodgeState, SeizeSupersTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "AfterAPerfectDodge" : "Plain"; });

TEST_P(SeizeSupersTest, TheSeizeOpensTheSupersOfTheDodgeState) {
    const bool perfect = GetParam();
    ASSERT_NO_FATAL_FAILURE(fightIntangible());
    root()->set("VeilPro", perfect);
    opponentAt(160);
    ASSERT_TRUE(startAction("招21"));
    ASSERT_TRUE(waitFor([&] { return label() == "招22"; }, 60));
    ASSERT_TRUE(until(667));
    const auto& action = *machine().getAction();
    EXPECT_EQ(action.bisha, perfect ? "虚隙空间暴风乱舞" : "必杀1");
    EXPECT_EQ(action.bishaUP, perfect ? "虚隙空间小手一拍" : "上必杀");
    noScriptErrors();
}

// The rush of the super that reaches the opponent turns into the flurry, whose loop runs
// exactly twice; while intangible the rush is the passing one with its own super screen.
TEST_F(IntangibleMovesTest, TheRushingSuperTurnsIntoAFlurryThatLoopsTwice) {
    ASSERT_NO_FATAL_FAILURE(fightIntangible());
    opponentAt(200);
    ASSERT_TRUE(startAction("必杀"));
    ASSERT_TRUE(waitFor([&] { return label() == "必杀1"; }, 120)) << "the rush reaches the opponent";
    int loops = 0;
    for (int i = 0; i < 400 && label() != "站立"; ++i) {
        const int before = frame();
        frames(1);
        if (frame() == 1350 && before != 1350) ++loops;
    }
    EXPECT_EQ(loops, 2);
    EXPECT_EQ(label(), "站立");
    noScriptErrors();
}

TEST_F(IntangibleMovesTest, TheRushingSuperWhileIntangiblePassesThrough) {
    ASSERT_NO_FATAL_FAILURE(fightIntangible());
    root()->set("Veil", true);
    ASSERT_TRUE(startAction("必杀"));
    ASSERT_TRUE(waitFor([&] { return frame() >= 1297; }, 20));
    EXPECT_EQ(label(), "必杀0");
    noScriptErrors();
}

// The up super throws three hammers and puts the fighter past the opponent and above it,
// to its right when the opponent stands near the stage's left edge.
TEST_F(IntangibleMovesTest, TheUpSuperThrowsThreeHammersFromPastTheOpponent) {
    ASSERT_NO_FATAL_FAILURE(fightIntangible());
    me()->direct(-1);
    me()->x(400);
    opponent()->x(ctrl()->gameState->getMap()->left + 100);
    frames(1);
    ASSERT_TRUE(startAction("上必杀"));
    ASSERT_TRUE(until(1439));
    EXPECT_NEAR(me()->x(), opponent()->x() + 135, 1);
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 120));
    EXPECT_EQ(attackersNamed("tz"), 3);
    noScriptErrors();
}

// The hand clap: with the choice never set it takes its own ending at 818, whose final
// blow gets 250 or, on a quarter of the draws, 375.
TEST_F(IntangibleMovesTest, TheHandClapTakesItsOwnEndingAndSetsItsFinalBlow) {
    ASSERT_NO_FATAL_FAILURE(fightIntangible());
    opponentAt(120);
    ASSERT_TRUE(startAction("虚隙空间小手一拍"));
    ASSERT_TRUE(waitFor([&] { return frame() > 818; }, 200));
    EXPECT_EQ(label(), "虚隙空间小手一拍show");
    ASSERT_TRUE(until(954, 400));
    const double draw = clip()->get("randomNum").toNumber();
    EXPECT_EQ(attack("swbsarm1").power, draw < 0.25 ? 375 : 250);
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 200));
    EXPECT_EQ(ctrl()->gameState->gameUI->getUIDisplay()->alpha, 1) << "the HUD is back";
    EXPECT_TRUE(opponentRoot()->visible);
    noScriptErrors();
}

// The storm hides the stage and the HUD and gives both back; cut short before frame 820
// it leaves its choice standing, so that the next hand clap plays the storm.
TEST_F(IntangibleMovesTest, TheStormGivesBackStageAndHudAndACutShortStormTurnsTheNextClap) {
    ASSERT_NO_FATAL_FAILURE(fightIntangible());
    opponentAt(120);
    ASSERT_TRUE(startAction("虚隙空间暴风乱舞"));
    ASSERT_TRUE(until(819, 200));
    EXPECT_FALSE(ctrl()->gameState->getMap()->mapLayer->visible);
    ASSERT_TRUE(until(821, 20));
    EXPECT_EQ(ctrl()->gameState->gameUI->getUIDisplay()->alpha, 0);
    EXPECT_EQ(field("VeilBS_Choose"), 0);
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 300));
    EXPECT_TRUE(ctrl()->gameState->getMap()->mapLayer->visible);
    EXPECT_EQ(ctrl()->gameState->gameUI->getUIDisplay()->alpha, 1);

    ASSERT_TRUE(startAction("虚隙空间暴风乱舞"));
    ASSERT_TRUE(until(760, 40));
    machine().idle();
    frames(2);
    ASSERT_TRUE(startAction("虚隙空间小手一拍"));
    ASSERT_TRUE(waitFor([&] { return frame() >= 819; }, 200));
    EXPECT_EQ(label(), "虚隙空间") << "the clap plays the storm";
    noScriptErrors();
}

// The air attack's cuts sweep down from the fan: from the top of a jump beside a standing
// opponent they reach it.
TEST_F(IntangibleMovesTest, TheAirCutsReachAStandingOpponentFromAJump) {
    ASSERT_NO_FATAL_FAILURE(fightIntangible());
    opponentAt(80);
    press({"jump"});
    ASSERT_TRUE(waitFor([&] { return me()->isInAir && me()->getVecY() >= 0; }, 60)) << "the top of the jump";
    press({"attack"});
    ASSERT_TRUE(waitFor([&] { return label() == "跳砍"; }, 10));
    std::set<std::string> hurtBy;
    waitFor([&] {
        if (opponent()->hurtHit) hurtBy.insert(opponent()->hurtHit->id);
        return !me()->isInAir;
    }, 120);
    EXPECT_TRUE(hurtBy.contains("tk1")) << "the first cut lands";
    noScriptErrors();
}

// The wood skill's stake strikes a near opponent, carries it to the floor one stage frame
// behind it, striking it as the carry starts, and asks for the wood hold, which grips the hurt opponent; a second wood skill
// on the held opponent goes to the wood follow-up at once.
TEST_F(IntangibleMovesTest, TheStakeCarriesTheOpponentDownAndTheWoodHoldGripsIt) {
    ASSERT_NO_FATAL_FAILURE(fightIntangible());
    opponentAt(150);
    ASSERT_TRUE(startAction("砍技2"));
    ASSERT_TRUE(waitFor([&] { return attackClip("WoodWJ") != nullptr; }, 60)) << "the stake is thrown";
    auto stake = clipOf(attackClip("WoodWJ"));
    std::set<std::string> hurtBy;
    const auto noteHurt = [&] {
        if (opponent()->hurtHit) hurtBy.insert(opponent()->hurtHit->id);
    };
    ASSERT_TRUE(waitFor([&] { return noteHurt(), stake->get("qczq").toNumber() == 1; }, 40)) << "the stake strikes";
    frames(1);
    EXPECT_NEAR(opponent()->x(), stake->get("qcx").toNumber(), 40) << "the opponent trails the stake";
    waitFor([&] { return noteHurt(), hurtBy.contains("kj2"); }, 30);
    EXPECT_TRUE(hurtBy.contains("kj2")) << "the strike lands as the carry starts";
    ASSERT_TRUE(waitFor([&] { return attackClip("WoodHit") != nullptr; }, 80)) << "the landing asks for the wood hold";
    EXPECT_FALSE(rootFlag("woodhit")) << "the request is taken";
    ASSERT_TRUE(waitFor([&] { return field("isOnWood") == 1 && clipOf(attackClip("WoodHit"))->get("qczq").toNumber() == 1; }, 60))
        << "the hold grips the hurt opponent";
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 80));
    ASSERT_TRUE(startAction("砍技2"));
    ASSERT_TRUE(waitFor([&] { return frame() >= 1002; }, 20));
    EXPECT_EQ(label(), "砍技21") << "on a held opponent the skill goes to the wood follow-up";
    noScriptErrors();
}

// A wood hold set burning takes eight times 5 HP (before the opponent's defence) and lets go
// at its end; one sent to "hotend1" lets go at once.
TEST_F(IntangibleMovesTest, ABurningWoodHoldTakesEightLossesAndLetsGo) {
    for (const char* end : {"", "hotend1"}) {
        SCOPED_TRACE(*end ? end : "burnt out");
        ASSERT_NO_FATAL_FAILURE(fightIntangible());
        opponentAt(150);
        ASSERT_TRUE(startAction("砍技2"));
        ASSERT_TRUE(waitFor([&] { return field("isOnWood") == 1; }, 200));
        ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 80));
        auto wood = clipOf(attackClip("WoodHit"));
        ASSERT_TRUE(wood);
        const double hp = opponent()->hp;
        wood->gotoAndPlay(rt::Value("hot"));
        ASSERT_TRUE(waitFor([&] { return field("isOnWood") == 2; }, 20));
        if (*end) {
            frames(30);
            wood->gotoAndPlay(rt::Value(end));
            frames(4);
            EXPECT_EQ(field("isOnWood"), 0) << "let go at once";
            EXPECT_GT(opponent()->hp, hp - 40) << "the remaining losses are skipped";
        } else {
            ASSERT_TRUE(waitFor([&] { return field("isOnWood") == 0; }, 300));
            EXPECT_LT(opponent()->hp, hp - 30) << "eight losses of 5";
            EXPECT_GE(opponent()->hp, hp - 40);
        }
        TearDown();
        SetUp();
    }
}

// After one whole grab skill the next one starts as its blast; the blast disarms it.
TEST_F(IntangibleMovesTest, TwoGrabSkillsInARowTheSecondIsTheBlast) {
    ASSERT_NO_FATAL_FAILURE(fightIntangible());
    ASSERT_TRUE(startAction("砍技1"));
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 80));
    EXPECT_TRUE(clip()->get("kj1").toBool());
    ASSERT_TRUE(startAction("砍技1"));
    frames(2);
    EXPECT_EQ(label(), "砍技11");
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 120));
    EXPECT_FALSE(clip()->get("kj1").toBool());
    ASSERT_TRUE(startAction("砍技1"));
    frames(2);
    EXPECT_EQ(label(), "砍技1");
    noScriptErrors();
}

// The blast strikes on both sides: an opponent in front is sent away forward by "k11", one
// behind further back by "k10".
class BlastSideTest : public IntangibleMovesTest, public testing::WithParamInterface<double> {};

TEST_P(BlastSideTest, TheBlastSendsTheOpponentAwayOnItsSide) {
    const double gap = GetParam();
    ASSERT_NO_FATAL_FAILURE(fightIntangible());
    opponentAt(gap);
    const double x = opponent()->x();
    ASSERT_TRUE(startAction("砍技11"));
    ASSERT_TRUE(waitFor([this] { return opponent()->hurtHit != nullptr; }, 30));
    EXPECT_EQ(opponent()->hurtHit->id, gap > 0 ? "k11" : "k10");
    frames(6);
    EXPECT_GT((opponent()->x() - x) * gap, 0) << "sent away from the fighter";
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(InFrontAndBehind, BlastSideTest, testing::Values(60.0, -60.0));

// The neutral special lobs three shuriken on three frames, each on an arc of its own draw;
// while intangible it is the warp slam instead.
TEST_F(IntangibleMovesTest, TheNeutralSpecialLobsThreeShurikenOrWarpsWhileIntangible) {
    ASSERT_NO_FATAL_FAILURE(fightIntangible());
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(until(1092));
    EXPECT_EQ(attackersNamed("WUslj"), 3);
    for (const auto& sp : ctrl()->gameState->getGameSprites()) {
        auto a = std::dynamic_pointer_cast<qarn::FighterAttacker>(sp);
        if (!a || a->getDisplay()->name != "WUslj") continue;
        auto c = clipOf(a);
        EXPECT_GE(c->get("A").toNumber(), 16);
        EXPECT_LE(c->get("A").toNumber(), 24);
        EXPECT_GE(c->get("B").toNumber(), 26);
        EXPECT_LE(c->get("B").toNumber(), 34);
    }
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 120));
    root()->set("Veil", true);
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(waitFor([&] { return label() != "招1"; }, 20));
    EXPECT_EQ(label(), "招30");
    noScriptErrors();
}

// The ultimate's grab hides the opponent it catches and turns into the summon; a missed
// grab shows the opponent again and ends in neutral.
TEST_F(IntangibleMovesTest, TheUltimatesGrabTurnsIntoTheSummonOnlyWhenItCatches) {
    ASSERT_NO_FATAL_FAILURE(fightIntangible());
    auto game = rt::make<qarn::MainGame>();
    game->setFPS(30);
    opponentAt(150);
    ASSERT_TRUE(startAction("超必杀"));
    ASSERT_TRUE(waitFor([&] { return frame() >= 1587 || label() != "超必杀"; }, 400));
    ASSERT_TRUE(waitFor([&] { return label() != "超必杀"; }, 10));
    EXPECT_EQ(label(), "超必杀1");
    EXPECT_FALSE(opponentRoot()->visible) << "hidden from the catch";
    ASSERT_TRUE(waitFor([&] { return scene() != nullptr; }, 60));
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 900));
    EXPECT_TRUE(opponentRoot()->visible);

    opponent()->x(me()->x() + 700);
    frames(1);
    ASSERT_TRUE(startAction("超必杀"));
    ASSERT_TRUE(waitFor([&] { return label() != "超必杀"; }, 400));
    EXPECT_EQ(label(), "站立") << "a miss ends in neutral";
    EXPECT_TRUE(opponentRoot()->visible);
    noScriptErrors();
}

// A won round clears the intangibility's cool-down and colour request; a summon that left
// the opponent at 1 HP or less picks the win line of bank 151 and clears the mark.
TEST_F(IntangibleMovesTest, TheWinClearsTheCoolDownAndTakesTheSummonsLine) {
    ASSERT_NO_FATAL_FAILURE(fightIntangible());
    root()->set("VeilCD", true);
    root()->set("clearVeil", true);
    root()->set("isDie", true);
    play("胜利");
    ASSERT_TRUE(until(1869));
    EXPECT_FALSE(rootFlag("VeilCD"));
    EXPECT_FALSE(rootFlag("clearVeil"));
    EXPECT_FALSE(rootFlag("isDie")) << "the special line clears the mark";
    noScriptErrors();
}

// Runs cut short before their restoring frames still give back what they took: the HUD
// and the stage of a pocket-space super, the burning effect of fire hits of the wood
// follow-up.
TEST_F(IntangibleMovesTest, ACutShortStormGivesBackTheHudAndTheStage) {
    ASSERT_NO_FATAL_FAILURE(fightIntangible());
    opponentAt(120);
    ASSERT_TRUE(startAction("虚隙空间暴风乱舞"));
    ASSERT_TRUE(until(830, 200));
    ASSERT_EQ(ctrl()->gameState->gameUI->getUIDisplay()->alpha, 0);
    machine().idle();
    frames(2);
    EXPECT_EQ(ctrl()->gameState->gameUI->getUIDisplay()->alpha, 1);
    EXPECT_TRUE(ctrl()->gameState->getMap()->mapLayer->visible);
    noScriptErrors();
}

// Both fire runs that take the burning effect off fire hits give it back when cut short
// between their frames: the wood follow-up (1052 to 1057) and the fire on the wood (452 to
// 457).
class BurningEffectTest : public IntangibleMovesTest, public testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(BurningEffectTest, ACutShortFireRunGivesBackTheBurningEffect) {
    const auto [move, cutAt] = GetParam();
    ASSERT_NO_FATAL_FAILURE(fightIntangible());
    ASSERT_TRUE(startAction(move));
    ASSERT_TRUE(until(cutAt, 200));
    ASSERT_FALSE(qarn::EffectModel::I()->getHitEffect(7)->specialEffectId.has_value());
    machine().idle();
    frames(2);
    EXPECT_EQ(qarn::EffectModel::I()->getHitEffect(7)->specialEffectId.value_or(""), "fire_ing");
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Runs, BurningEffectTest, testing::Values(std::pair{"砍技22", 1054}, std::pair{"招201", 454}),
                         [](const testing::TestParamInfo<std::pair<const char*, int>>& i) {
                             return "CutAt" + std::to_string(i.param.second);
                         });

// Every attack of these moves lands on an opponent standing where the move brings it: the
// hit box the move's table looks for strikes it by the frame that looks.
struct Landing {
    const char* name;
    const char* move;
    double gap;
    const char* id;
    int by;  // the frame by which the opponent's hurt is `id`
};
void PrintTo(const Landing& c, std::ostream* os) { *os << c.name; }
class AttackLandsTest : public IntangibleMovesTest, public testing::WithParamInterface<Landing> {};

TEST_P(AttackLandsTest, TheMovesHitLandsByTheFrameThatLooksForIt) {
    const Landing& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(fightIntangible());
    opponentAt(c.gap);
    ASSERT_TRUE(startAction(c.move));
    bool landed = false;
    for (int i = 0; i < 600 && !landed; ++i) {
        frames(1);
        landed = opponent()->hurtHit && opponent()->hurtHit->id == c.id;
        if (frame() > c.by) break;
    }
    EXPECT_TRUE(landed) << c.id << " never hit by frame " << c.by << "; at " << frame() << " " << label();
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(
    Moves, AttackLandsTest,
    testing::Values(Landing{"SecondCut", "砍2", 90, "k2", 169}, Landing{"DiveLanding", "砍4", 90, "k41", 246},
                    Landing{"SecondThrust", "砍5", 90, "k51", 279}, Landing{"RushFinalCut", "砍6", 90, "k6", 327},
                    Landing{"WoodBurst", "招2", 160, "zhm22", 421}, Landing{"FireBlaze", "招201", 90, "zhh2", 458},
                    Landing{"QuickWarpSlam", "招30", 120, "zh31", 530}),
    [](const testing::TestParamInfo<Landing>& i) { return std::string(i.param.name); });

// The chain's carries: a "k2" confirmed on 167 to 169 holds the opponent at the carry point
// until 172; the rush's final cut, confirmed at 327, drags it along towards that point.
TEST_F(IntangibleMovesTest, TheChainsConfirmedHitsCarryTheOpponent) {
    ASSERT_NO_FATAL_FAILURE(fightIntangible());
    opponentAt(90);
    ASSERT_TRUE(startAction("砍2"));
    ASSERT_TRUE(until(171, 60));
    const auto point = [this] { return me()->x() + 75 * me()->direct(); };
    EXPECT_NEAR(opponent()->x(), point(), 2) << "held at the carry point";
    ASSERT_TRUE(waitFor([this] { return label() == "站立"; }, 60));
    opponentAt(90);
    ASSERT_TRUE(startAction("砍6"));
    ASSERT_TRUE(until(327, 120));
    ASSERT_TRUE(opponent()->hurtHit && opponent()->hurtHit->id == "k6");
    const double x = opponent()->x(), toward = point() > x ? 1 : -1;
    frames(4);
    EXPECT_GE((opponent()->x() - x) * toward, 9) << "dragged towards the carry point, 5 px a tick";
    noScriptErrors();
}

// The down-skill's wood traps the opponent it strikes; the next down-skill sets it on fire
// with its blaze "zhh2", and the burning wood grips with "zhmzbs0"; the pocket space's
// timed release strikes with "tk1" and then "sw".
TEST_F(IntangibleMovesTest, TheWoodTrapsBurnsAndTheReleasesStrike) {
    ASSERT_NO_FATAL_FAILURE(fightIntangible());
    opponentAt(160);
    ASSERT_TRUE(startAction("招2"));
    ASSERT_TRUE(until(423, 200));
    ASSERT_TRUE(attackClip("WoodHit")) << "no wood trap";
    ASSERT_TRUE(waitFor([this] { return label() == "站立"; }, 100));
    ASSERT_TRUE(startAction("招2"));
    ASSERT_TRUE(waitFor([this] { return label() == "招201"; }, 4));
    ASSERT_TRUE(waitFor([this] { return root()->get("isOnWood").toNumber() == 2; }, 100)) << "the wood never burns";
    EXPECT_TRUE(waitFor([this] { return opponent()->hurtHit && opponent()->hurtHit->id == "zhmzbs0"; }, 40));
    ASSERT_TRUE(waitFor([this] { return !attackClip("WoodHit"); }, 400));
    ASSERT_TRUE(waitFor([this] { return label() == "站立"; }, 100));

    opponentAt(60);
    play("虚隙");
    opponent()->hurtHit = me()->getCtrler()->hitModel->getHitVO("zhs");
    ASSERT_TRUE(waitFor([this] { return attackClip("pp") != nullptr; }, 10)) << "no capture";
    std::vector<std::string> hits;
    for (int i = 0; i < 300 && attackClip("pp"); ++i, frames(1))
        if (opponent()->hurtHit && (hits.empty() || hits.back() != opponent()->hurtHit->id)) hits.push_back(opponent()->hurtHit->id);
    EXPECT_NE(std::ranges::find(hits, "tk1"), hits.end());
    EXPECT_NE(std::ranges::find(hits, "sw"), hits.end());
    noScriptErrors();
}

// The up super, the air super and the ultimate ask for the portrait "苇禾", which the
// fighter does not register: each dims without one, and the engine reports the id.
class UnregisteredFaceTest : public IntangibleMovesTest, public testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(UnregisteredFaceTest, TheSuperDimsWithoutThePortraitItNames) {
    const auto [move, at] = GetParam();
    ASSERT_NO_FATAL_FAILURE(fightIntangible());
    opponentAt(120);
    me()->qi = 300;
    play(move);
    ASSERT_TRUE(until(at + 1, 200));
    EXPECT_TRUE(superScreenOpen());
    EXPECT_FALSE(faceShown());
    EXPECT_TRUE(trace.contains("未定义必杀特写:苇禾")) << "the missing portrait goes unreported";
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Supers, UnregisteredFaceTest,
                         testing::Values(std::pair{"上必杀", 1416}, std::pair{"空中必杀", 1464}, std::pair{"超必杀", 1550}),
                         [](const testing::TestParamInfo<std::pair<const char*, int>>& i) {
                             return "At" + std::to_string(i.param.second);
                         });

}  // namespace
