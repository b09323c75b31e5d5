#include <gtest/gtest.h>

#include <functional>

#include "FighterMovie.h"
#include "rt/ClassSpace.h"
#include "rt/ScriptError.h"

using fmovie::Bound;

namespace {

std::vector<std::string>* journal = nullptr;

// A launched attack clip: its frame 1 asks the controller the engine handed it for the
// fighter's action machine and notes where it sits.
struct LaunchedAttack : rt::MovieClip {
    RT_CLASS("test.fighter::LaunchedAttack")
    LaunchedAttack() : MovieClip(4) {
        frame(1, [this] {
            stop();
            journal->push_back("attack:1 in " + parent()->name);
            auto machine = get("$ctrler").call("getMcCtrl");
            journal->push_back(std::string("machine ") + (machine.isObject() ? "found" : "none"));
        });
    }
};

RT_REGISTER_CLASS(LaunchedAttack);

struct ScriptRules : testing::Test {
    void SetUp() override {
        journal = &notes;
        b.init();
        b.root->name = "fighter root";
        clip = std::dynamic_pointer_cast<rt::MovieClip>(b.root->getChildByName("mc"));
        ASSERT_NE(clip, nullptr);
    }
    void TearDown() override { journal = nullptr; }
    // Engine work under the fight's guard: a failing script is noted, the fight goes on.
    void guarded(const std::function<void()>& work) {
        try {
            work();
        } catch (const rt::ScriptError& e) {
            notes.push_back(std::string("guard: ") + e.what());
        }
    }
    std::vector<std::string> notes;
    Bound b;
    rt::MovieClipPtr clip;
};

}  // namespace

// The character clip's script builds the attack by class and hands it over as the engine's
// addAttacker does (into the fighter's root, its controller set): the attack's frame 1
// finds both, since it runs once the script that made it has ended.
TEST_F(ScriptRules, ALaunchedAttackClipsFrameOneCallsTheControllerItWasHanded) {
    clip->addFrameScript(2, [this] {
        auto attack = rt::getDefinitionByName("test.fighter::LaunchedAttack")->newInstanceAs<rt::MovieClip>();
        b.root->addChild(attack);
        attack->set("$ctrler", b.fighter->getCtrler());
        notes.push_back("character:2 done");
    });
    b.fighter->getMC()->goFrame("被打");
    EXPECT_EQ(notes, (std::vector<std::string>{"character:2 done", "attack:1 in fighter root", "machine found"}));
}

TEST_F(ScriptRules, AScriptCallingAMemberOfAnUnsetFieldEndsAloneAndTheFightGoesOn) {
    fmovie::TraceCapture trace;
    clip->addFrameScript(2, [this] {
        notes.push_back("before");
        clip->get("$mc_ctrler").call("stopMove");  // never handed over
        notes.push_back("after");
    });
    clip->addFrameScript(3, [this] {
        notes.push_back("parent of none");
        clip->get("effect").as<rt::MovieClip>()->parent()->removeChild(clip);
    });
    guarded([this] { b.fighter->getMC()->goFrame("被打"); });
    guarded([this] { b.fighter->getMC()->goFrame("击飞_弹"); });
    for (int i = 0; i < 3; ++i) guarded([this] { b.fighter->renderAnimate(); });
    EXPECT_EQ(notes, (std::vector<std::string>{"before", "guard: cannot call stopMove on undefined", "parent of none",
                                               "guard: a member was used on none (no object is there)"}));
    EXPECT_EQ(clip->parent(), b.root);  // nothing was removed
    EXPECT_GT(clip->currentFrame(), 3);     // the fighter went on stepping
    EXPECT_FALSE(b.fighter->isDestoryed());
}

// Assist scripts read and write their caller through `getOwner()`: its gauges, statistics,
// state and armour by name (a write reaches the fighter the engine reads), its
// controllers and its current target by the getters.
TEST_F(ScriptRules, TheFighterAnswersItsGaugesStateAndControllersByName) {
    auto& f = *b.fighter;
    f.set("fzqi", 40);
    f.set("hp", 500);
    f.set("speed", f.get("speed").toNumber() * 2);
    f.set("actionState", 21);
    EXPECT_EQ(f.fzqi, 40);
    EXPECT_EQ(f.hp, 500);
    EXPECT_EQ(f.speed, 12);
    EXPECT_EQ(f.actionState, 21);
    f.attackRate(1.3);
    f.isSuperSteelBody = true;
    EXPECT_DOUBLE_EQ(f.get("attackRate").toNumber(), 1.3);
    EXPECT_TRUE(f.get("isSuperSteelBody").toBool());
    EXPECT_EQ(f.get("hpMax").toNumber(), f.hpMax);
    EXPECT_EQ(f.call("getCtrler").as<qarn::FighterCtrler>().get(), f.getCtrler().get());
    EXPECT_FALSE(f.call("getCurrentTarget").isObject()) << "no enemy team: no target";
}

// A movie's intangibility works on its fighter by name: hittability (the read-only isInAir
// beside it), energy use with its regeneration pause, and a temporary tint whose omitted
// numbers keep the identity, put back by resumeColor.
TEST_F(ScriptRules, TheFighterTakesHittabilityEnergyUseAndTintsByName) {
    auto& f = *b.fighter;
    f.set("isAllowBeHit", false);
    EXPECT_FALSE(f.isAllowBeHit);
    EXPECT_FALSE(f.get("isAllowBeHit").toBool());
    f.isInAir = true;
    EXPECT_TRUE(f.get("isInAir").toBool());
    EXPECT_THROW(f.set("isInAir", false), rt::ScriptError);

    f.energy = 50;
    f.call("useEnergy", {12.5});
    EXPECT_EQ(f.energy, 37.5);
    f.renderAnimate();
    EXPECT_EQ(f.energy, 37.5) << "a use holds the refill back";

    f.call("changeColor", {1, 1, 1, 1, 0, 0, 0, -100});
    EXPECT_EQ(f.mc()->colorTransform.alphaOffset, -100);
    EXPECT_EQ(f.mc()->colorTransform.redMultiplier, 1);
    f.call("changeColor", {rt::Value(0.5)});
    EXPECT_EQ(f.mc()->colorTransform, (rt::ColorTransform{0.5, 1, 1, 1, 0, 0, 0, 0}));
    f.call("resumeColor");
    EXPECT_TRUE(f.mc()->colorTransform.isIdentity());
}
