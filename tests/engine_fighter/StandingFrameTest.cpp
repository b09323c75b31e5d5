// A reaction a movie arms on its standing frame holds from the fight's first frame: the
// hand-over of the character clip puts the fighter in neutral once and then runs the
// standing frame, whose script arms the machine after that neutral.
#include <gtest/gtest.h>

#include <memory>

#include "fighter/FighterActionState.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/HitVO.h"
#include "interfaces/BaseGameSprite.h"
#include "rt/MovieClip.h"
#include "support/Shapes.h"

namespace {

using State = qarn::FighterActionState;

// "站立" arms a dodge as the counter stance; "闪" plays it and returns to neutral.
struct DodgeClip : rt::MovieClip {
    RT_CLASS("test.standing::DodgeClip")
    DodgeClip() : MovieClip(4) {
        label(1, "站立");
        label(2, "闪");
        frame(1, [this] {
            ++standRuns;
            if (auto m = machine()) m->setHurtAction("闪");
        });
        frame(4, [this] {
            if (auto m = machine()) m->idle();
        });
        place(1, 4, "bdmn", [] { return testsupport::box(40, 100); }).at(-20, -100);
    }
    qarn::FighterMcCtrlerPtr machine() const {
        auto root = parent();
        return root ? root->get("$mc_ctrler").as<qarn::FighterMcCtrler>() : nullptr;
    }
    int standRuns = 0;
};

// The form frame makes its character clip in its own script and hands it over at once, so
// the clip's frame 1 has not run when the engine receives it.
struct DodgeRoot : rt::MovieClip {
    RT_CLASS("test.standing::DodgeRoot")
    DodgeRoot() : MovieClip(2) {
        frame(1, [this] { stop(); });
        frame(2, [this] {
            clip = std::make_shared<DodgeClip>();
            clip->name = "mc";
            addChild(clip);
            get("$fighter_ctrler").as<qarn::FighterCtrler>()->initMc(clip);
        });
        method("setFighterCtrler", [this](const rt::Value& c) { set("$fighter_ctrler", c); });
        method("setEffectCtrler", [this](const rt::Value& e) { set("$effect_ctrler", e); });
        method("setFighterMcCtrler", [this](const rt::Value& m) { set("$mc_ctrler", m); });
    }
    std::shared_ptr<DodgeClip> clip;
};

}  // namespace

TEST(StandingFrame, AReactionArmedOnTheStandingFrameHoldsFromTheFightsFirstFrame) {
    auto root = rt::make<DodgeRoot>();
    auto fighter = rt::make<qarn::FighterMain>(root);
    fighter->initlize();
    ASSERT_TRUE(root->clip);
    auto machine = fighter->getCtrler()->getMcCtrl();
    EXPECT_GE(root->clip->standRuns, 1) << "the hand-over runs the standing frame";
    EXPECT_EQ(machine->getAction()->hurtAction, "闪");
    EXPECT_EQ(fighter->actionState, State::HURT_ACT_ING);

    fighter->render();
    fighter->renderAnimate();
    auto hit = rt::make<qarn::HitVO>();
    hit->power = 100;
    hit->owner(rt::make<qarn::BaseGameSprite>());
    const double hp = fighter->hp;
    fighter->beHit(hit);
    EXPECT_EQ(fighter->getMC()->currentFrameName(), "闪");
    EXPECT_DOUBLE_EQ(fighter->hp, hp);

    // The dodge ends in neutral, whose standing frame arms it again.
    for (int i = 0; i < 4; ++i) fighter->renderAnimate();
    EXPECT_EQ(fighter->getMC()->currentFrameName(), "站立");
    EXPECT_EQ(machine->getAction()->hurtAction, "闪");
    fighter->destory();
}
