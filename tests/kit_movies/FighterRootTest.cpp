// The kit's fighter root bound by the engine's own fighter: the three hooks keep their
// controllers, and a form frame registers its attack table through the kept defineAction
// and writes its statistics into the fighter's record before handing over the character
// clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "FighterCalls.h"
#include "FighterRoot.h"
#include "KitClip.h"
#include "KitRuntime.h"
#include "MachineCalls.h"
#include "Veil.h"
#include "engine_fighter/FighterMovie.h"
#include "MachineCalls.h"
#include "fighter/FighterAction.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "rt/Array.h"
#include "rt/ScriptError.h"

namespace {

struct KitFighter : kit::FighterRoot {
    RT_CLASS("kit.test::KitFighter")
    KitFighter() : FighterRoot(2) {
        form(2, {.attacks = {{"k1", 20, 2, 2, 0, 300, 0, false}, {"sbs", 300, 5, 8, -3, 600, 1, true, false}},
                 .stats = {.speed = 10, .jumpPower = 16, .heavy = 3, .defenseType = 1}},
             [] { return std::make_shared<fmovie::CharacterClip>(false); });
    }
    // The effect vocabulary, run at once against the controller the engine handed over.
    void flashAndShake() {
        effect.shine(0x906038)();
        effect.shake(5, 5)();
        effect.dash()();
        effect.walk()();
        effect.slowDown(0.5)();
    }
};

TEST(FighterRootTest, HooksKeepTheControllersAndTheSetUpFrameDefinesThroughTheKeptDefineAction) {
    kitRuntime();
    auto root = rt::make<KitFighter>();
    auto fighter = rt::make<qarn::FighterMain>(root);
    fighter->initlize();
    EXPECT_EQ(root->currentFrame(), 2);
    EXPECT_EQ(root->get("$fighter_ctrler").toObject(), fighter->getCtrler());
    for (const char* field : {"$effect_ctrler", "$mc_ctrler", "defineAction"}) EXPECT_TRUE(root->get(field).isObject()) << field;
    auto model = fighter->getCtrler()->hitModel;
    auto k1 = model->getHitVO("k1");
    auto sbs = model->getHitVO("sbs");
    ASSERT_TRUE(k1 && sbs);
    EXPECT_EQ(k1->power, 20);
    EXPECT_EQ(k1->hurtTime, 300);
    EXPECT_TRUE(k1->checkDirect) << "left at the engine's default";
    EXPECT_FALSE(sbs->checkDirect);
    EXPECT_TRUE(sbs->isBreakDef);
    // The statistics went into the fighter's record, not into fields of the controller.
    auto& ctrler = *fighter->getCtrler();
    EXPECT_EQ(ctrler.speed(), 10);
    EXPECT_EQ(ctrler.jumpPower(), 16);
    EXPECT_EQ(ctrler.heavy(), 3);
    EXPECT_EQ(ctrler.defenseType(), 1);
    EXPECT_TRUE(ctrler.fields().end() == std::find_if(ctrler.fields().begin(), ctrler.fields().end(),
                                                      [](const auto& f) { return f.first == "speed"; }));
    EXPECT_NO_THROW(root->flashAndShake()) << "the effect controller answers the kit's calls by name";
    fighter->destory(true);
}

// Two forms switched by the root itself, without the engine's transformation.
struct TwoForms : kit::FighterRoot {
    RT_CLASS("kit.test::TwoForms")
    TwoForms() : FighterRoot(3) {
        offerPathSwitch();
        form(2, {.stats = {.energy = 100}}, [] { return std::make_shared<fmovie::CharacterClip>(true); });
        form(3, {.stats = {.energy = 500}}, [] { return std::make_shared<fmovie::CharacterClip>(true); });
    }
};

// The switch moves the root by its count and sets that form up; with a label the fighter
// is put in neutral on it and the label is kept for the replay, which a switch without
// one leaves as it was. The transformation slots open with no label of their own.
TEST(FighterRootTest, PathSwitchSetsTheOtherFormUpAndKeepsTheLastLabel) {
    kitRuntime();
    auto root = rt::make<TwoForms>();
    auto fighter = rt::make<qarn::FighterMain>(root);
    fighter->initlize();
    ASSERT_EQ(root->currentFrame(), 2);
    root->call("pathSwitch", {1, "开场"});
    EXPECT_EQ(root->currentFrame(), 3);
    EXPECT_EQ(fighter->energyMax, 500);
    auto clip = root->get("mc").as<rt::MovieClip>();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->currentLabel(), "开场");
    auto kept = root->get("lastSwitchParam").as<rt::Object>();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->get("label").toString(), "开场");
    EXPECT_FALSE(kept->get("isStop").toBool());
    root->call("pathSwitch", {-1});
    EXPECT_EQ(root->currentFrame(), 2);
    EXPECT_EQ(fighter->energyMax, 100);
    EXPECT_EQ(kept->get("label").toString(), "开场") << "a switch without a label keeps the last one";
    const kit::MachineCalls machine{kit::EngineRef(*root, "$mc_ctrler")};
    fighter->getCtrler()->getMcCtrl()->getAction()->waiKai = std::nullopt;
    EXPECT_NO_THROW(machine.opens(qarn::FighterAction::Input::waiKai)());
    EXPECT_EQ(fighter->getCtrler()->getMcCtrl()->getAction()->waiKai, "万解");
    fighter->destory(true);
}

struct Early : kit::FighterRoot {
    RT_CLASS("kit.test::Early")
    Early() : FighterRoot(1) {}
    void defineNow() { defineAttacks({{"k1", 20, 2, 2, 0, 300, 0, false}}); }
};

TEST(FighterRootTest, DefiningBeforeTheControllerCameRaisesTheScriptError) {
    kitRuntime();
    auto root = rt::make<Early>();
    EXPECT_THROW(root->defineNow(), rt::ScriptError);
}

// Attacks its frames can land and follow-ups its frames open, as the roster checks read
// them by name: an id no hit box, launched child or bullet carries is uncarried; a slot
// opened and closed on one frame is marked closed.
struct Carrier : kit::FighterRoot {
    RT_CLASS("kit.test::Carrier")
    Carrier() : FighterRoot(4) {
        form(2, {.attacks = {{"k1", 20, 2, 2, 0, 300, 0, false}, {"sbs", 30, 2, 2, 0, 300, 0, false},
                             {"zh1", 40, 2, 2, 0, 300, 0, false}}},
             [] { return std::make_shared<fmovie::CharacterClip>(false); });
        hitBox("k1atm", 3, 3, {0, -60, 30, 20});
        at(3, machine.fire("sbs"), machine.opens(kit::Slot::attack, "砍2"));
        at(4, machine.opens(kit::Slot::zhao1), machine.closes(kit::Slot::zhao1));
    }
};

TEST(FighterRootTest, TellsTheAttacksNoFrameCarriesAndTheFollowUpsItsFramesOpen) {
    kitRuntime();
    auto root = rt::make<Carrier>();
    const auto texts = [](const rt::Value& list) {
        std::vector<std::string> out;
        for (const auto& v : list.as<rt::Array>()->items) out.push_back(v.toString());
        return out;
    };
    EXPECT_EQ(texts(root->call("kitUncarried")), std::vector<std::string>{"zh1"});
    EXPECT_EQ(texts(root->call("kitForms")), std::vector<std::string>{"2"});
    std::vector<std::string> followUps;
    const auto list = root->call("kitFollowUps").as<rt::Array>();
    for (const auto& v : list->items) {
        auto f = v.toObject();
        followUps.push_back(f->get("frame").toString() + " " + f->get("slot").toString() + " " +
                            f->get("label").toString() + (f->get("closed").toBool() ? " closed" : ""));
    }
    EXPECT_EQ(followUps, (std::vector<std::string>{"3 attack 砍2", "4 zhao1 招1 closed"}));
}

// What each label can strike with, read from its table with no play: its frames run from
// the label to the first frame whose steps always end the run (into the next label when
// none does); a kit clip it launches brings the boxes that clip holds, and a direct strike
// counts.
struct Spark : kit::KitClip {
    Spark() : KitClip(3) { hitBox("sbs1atm", 2, 3, {0, -60, 30, 20}); }
};
struct LabelCarriers : kit::KitClip {
    RT_CLASS("kit.test::LabelCarriers")
    LabelCarriers() : KitClip(8) {
        labels({{1, "a"}, {4, "b"}, {7, "c"}});
        hitBox("k1atm", 2, 2, {0, -60, 30, 20});
        at(3, machine.idle());
        hitBox("k2atm", 5, 5, {0, -60, 30, 20});
        at(5, machine.addAttacker(kit::child<Spark>("spark")));
        at(8, fighter.strikeTarget("zn"));
    }
    const kit::MachineCalls machine{kit::EngineRef(*this, "$mc_ctrler")};
    const kit::FighterCalls fighter{kit::EngineRef(*this, "$fighter_ctrler")};
};

TEST(FighterRootTest, TellsWhatEachLabelCanStrikeWithFromItsFramesAlone) {
    kitRuntime();
    auto clip = rt::make<LabelCarriers>();
    std::map<std::string, std::set<std::string>> carried;
    const auto list = clip->call("kitCarriers").as<rt::Array>();
    for (const auto& v : list->items) {
        auto item = v.toObject();
        const auto names = item->get("names").as<rt::Array>();
        for (const auto& n : names->items) carried[item->get("label").toString()].insert(n.toString());
    }
    EXPECT_EQ(carried["a"], (std::set<std::string>{"k1atm"})) << "the return to neutral on 3 ends it";
    EXPECT_EQ(carried["b"], (std::set<std::string>{"k2atm", "spark", "sbs1atm", "zn"})) << "it runs on through c";
    EXPECT_EQ(carried["c"], (std::set<std::string>{"zn"}));
}

// A companion the character clip's scripts make when it is missing carries its hits too.
struct Companion : kit::KitClip {
    Companion() : KitClip(2) { hitBox("zh1atm", 1, 1, {0, -60, 30, 20}); }
};
struct CompanionOwner : kit::KitClip {
    CompanionOwner() : KitClip(2) {
        creates("pet", [] { return std::make_shared<Companion>(); });
    }
};
struct CompanionCarrier : kit::FighterRoot {
    RT_CLASS("kit.test::CompanionCarrier")
    CompanionCarrier() : FighterRoot(2) {
        form(2, {.attacks = {{"zh1", 40, 2, 2, 0, 300, 0, false}}}, [] { return std::make_shared<CompanionOwner>(); });
    }
};

TEST(FighterRootTest, AnAttackCarriedByAChildTheScriptsCreateIsCarried) {
    kitRuntime();
    EXPECT_TRUE(rt::make<CompanionCarrier>()->call("kitUncarried").as<rt::Array>()->items.empty());
}

// The dodge window an intangibility makes on each start carries the touch of its checker.
struct VeilOwner : kit::KitClip {
    VeilOwner() : KitClip(2) {}
    kit::Veil veil{*this};
};
struct VeilCarrier : kit::FighterRoot {
    RT_CLASS("kit.test::VeilCarrier")
    VeilCarrier() : FighterRoot(2) {
        form(2, {.attacks = {kit::Veil::touch}}, [] { return std::make_shared<VeilOwner>(); });
    }
};

TEST(FighterRootTest, TheTouchOfAnIntangibilitysDodgeWindowIsCarried) {
    kitRuntime();
    EXPECT_TRUE(rt::make<VeilCarrier>()->call("kitUncarried").as<rt::Array>()->items.empty());
}

}  // namespace
