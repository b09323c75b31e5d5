// The intangible fighter's later moves in real fights against the plain fighter: the summon
// cut-scene holding and giving back the fight (its rate and its music), the rush and the
// seize, the pocket-space follow-ups and supers, the skills and the supers.
#include <map>
#include <string>

#include "core/MainGame.h"
#include "ctrl/SoundCtrl.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/TeamVO.h"
#include "fighter/FighterAttacker.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "fighter/models/HitVO.h"
#include "rt/Array.h"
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
    // The opponent `gap` ahead, facing the fighter.
    void opponentAt(double gap) {
        me()->direct(1);
        opponent()->x(me()->x() + gap);
        opponent()->direct(-1);
        frames(1);
    }
    std::shared_ptr<qarn::FighterAttacker> attackClip(const std::string& name) const {
        return qarn::GameCtrl::I()->getAttacker(name, me()->team()->id);
    }
    rt::MovieClipPtr clipOf(const std::shared_ptr<qarn::FighterAttacker>& a) const {
        return a ? std::dynamic_pointer_cast<rt::MovieClip>(a->mc()) : nullptr;
    }
    rt::MovieClipPtr opponentRoot() const { return std::dynamic_pointer_cast<rt::MovieClip>(opponent()->mc()); }
    rt::MovieClipPtr opponentClip() const { return opponentRoot()->get("mc").as<rt::MovieClip>(); }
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
    void noScriptErrors() const {
        for (const auto& line : scriptErrors()) ADD_FAILURE() << line;
    }
};

TEST_F(IntangibleMovesTest, TheTimelinePassesTheKitCheck) {
    ASSERT_NO_FATAL_FAILURE(fightIntangible());
    auto problems = root()->call("kitCheck").as<rt::Array>();
    ASSERT_TRUE(problems);
    for (const auto& line : problems->items) ADD_FAILURE() << line.toString();
}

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

}  // namespace
