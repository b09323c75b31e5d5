// The plain fighter's movie on the fighter rig: the form frame's registrations in their
// order (and nothing before a controller came), the branch of frame 124 both ways, and the
// rows that reach the controllers' members as the table writes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rt/File.h"
#include "rt/MovieClip.h"
#include "rt/MovieLoader.h"
#include "rt/Runtime.h"
#include "support/FighterRig.h"

namespace {

class PlainBenchTest : public testing::Test {
protected:
    void SetUp() override {
        rt::File::setAppFolder(QARN_APP_DIR);
        ASSERT_TRUE(testsupport::FighterRig::readCatalogue());
    }
    rt::Runtime runtime{{.width = 800, .height = 600, .frameRate = 60}};
};

TEST_F(PlainBenchTest, TheFormFrameRegistersTheTableFacesVoicesAndFourStatisticsInOrder) {
    testsupport::FighterRig rig(runtime, "plainFighter");
    ASSERT_TRUE(rig.clip);
    const std::vector<std::string> ids{"tk",  "tk1",  "tk2",  "tk3", "tz",  "tz1",  "k1",  "k2",   "k3",  "k4",
                                       "kj1", "kj13", "kj14", "kj15", "kj2", "zh1", "zh12", "zh2", "zh3", "bs1",
                                       "bs",  "kbs",  "sbs",  "cbs1", "cbs2", "cbs", "sh1", "sh12", "sh2", "sh22"};
    EXPECT_EQ(rig.attacks, ids);
    EXPECT_EQ(rig.faces, (std::vector<std::string>{"佩沃21", "佩沃22", "佩沃23"}));
    std::vector<std::string> order;
    for (const auto& c : rig.calls) order.push_back(c.name);
    const std::vector<std::string> voices{"fighter.defineHurtSound", "fighter.defineHurtFlySound", "fighter.defineDieSound"};
    auto at = std::search(order.begin(), order.end(), voices.begin(), voices.end());
    ASSERT_NE(at, order.end()) << "the three voices, in that order";
    EXPECT_GT(std::find(order.begin(), order.end(), "fighter.initMc"), at) << "the clip is handed over last";
    for (const auto& [name, voice] : {std::pair{"fighter.defineHurtSound", "snd_hurt1"}, {"fighter.defineHurtFlySound", "snd_hurt2"},
                                      {"fighter.defineDieSound", "snd_die"}}) {
        auto c = std::find_if(rig.calls.begin(), rig.calls.end(), [&](const auto& r) { return r.name == name; });
        ASSERT_EQ(c->args.size(), 1u) << name;
        EXPECT_EQ(c->args[0].as<rt::Class>()->name(), voice);
    }
    // The statistics are written by name; HP and energy keep the engine's.
    EXPECT_EQ(rig.fighter->get("speed").toNumber(), 10);
    EXPECT_EQ(rig.fighter->get("jumpPower").toNumber(), 16);
    EXPECT_EQ(rig.fighter->get("heavy").toNumber(), 3);
    EXPECT_EQ(rig.fighter->get("defenseType").toNumber(), 1);
    EXPECT_FALSE(rig.fighter->has("hp"));
    EXPECT_FALSE(rig.fighter->has("energy"));
}

TEST_F(PlainBenchTest, TheFormFrameDoesNothingBeforeTheFighterControllerCame) {
    auto loader = rt::make<rt::MovieLoader>();
    loader->load("assets/fighter/plainFighter.movie");
    for (int i = 0; i < 5 && !loader->content(); ++i) runtime.step();
    auto root = std::dynamic_pointer_cast<rt::MovieClip>(loader->content());
    ASSERT_TRUE(root) << loader->error();
    root->gotoAndStop(2);
    EXPECT_TRUE(root->get("mc").as<rt::MovieClip>()) << "the clip is placed";
    EXPECT_FALSE(root->get("defineAction").toBool());
    loader->unloadAndStop();
}

TEST_F(PlainBenchTest, Frame124GoesOnToTheRushOnlyWhenTheOpponentIsHurtByTk1) {
    struct Case {
        std::set<std::string> hurtBy;
        bool rushes;
    } cases[] = {{{"tk1"}, true}, {{}, false}, {{"tk"}, false}};
    for (const auto& c : cases) {
        testsupport::FighterRig rig(runtime, "plainFighter");
        ASSERT_TRUE(rig.clip);
        rig.hurtBy = c.hurtBy;
        const auto shown = rig.play("跳砍2");
        const bool rushed = std::find(shown.begin(), shown.end(), 125) != shown.end();
        EXPECT_EQ(rushed, c.rushes) << c.hurtBy.size();
        EXPECT_EQ(shown.back(), c.rushes ? 142 : 148) << "each way ends in neutral";
        if (!c.rushes) EXPECT_EQ(rig.texts(124), (std::vector<std::string>{"fighter.justHit(tk1, false)", "mc.gotoAndPlay(跳砍2MISS)"}));
    }
}

// Rows as the table writes them, reaching the engine's members with the table's values:
// the dash, the slot openers (a label given, or the slot's default), the facing-keeping
// move to the opponent, the super screen with its face, a row of six steps, and the rows
// whose operation the action machine lacks.
TEST_F(PlainBenchTest, RowsReachTheControllersAsTheTableWritesThem) {
    const struct {
        const char* label;
        int frame;
        std::vector<std::string> calls;
    } rows[] = {
        {"瞬步", 27, {"mc.dash(5)", "effect.shadow(0, 0, 255)", "effect.dash()"}},
        {"跳砍", 102, {"mc.setBishaAIR(undefined)", "mc.setAttackAIR(跳砍2)", "mc.setSkillAIR(undefined)"}},
        {"砍技2", 527, {"fighter.moveToTarget(-150, 0, false)"}},
        {"必杀", 741, {"effect.bisha(false, 佩沃23)"}},
        {"必杀", 773,
         {"mc.movePercent(0.5, 0)", "mc.isApplyG(false)", "effect.shine()", "effect.shadow(255, 0, 0)", "effect.slowDown(1)",
          "effect.startShake(0, 3)"}},
        {"砍技1", 345, {}},
        {"砍技1", 357, {}},
    };
    for (const auto& r : rows) {
        testsupport::FighterRig rig(runtime, "plainFighter");
        ASSERT_TRUE(rig.clip);
        rig.play(r.label);
        EXPECT_EQ(rig.texts(r.frame), r.calls) << r.frame;
    }
}

}  // namespace
