// The bat fighter's movie on the fighter rig: the roster frame's registrations (and
// nothing before a controller came), and the branches whose tests ask whether a hit hurt
// the opponent or which form the fighter is in.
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

// These tests look at what the movie's scripts ask for, not at a fight. A FighterRig loads the
// fighter, plays a label and records the calls of its frames, which are then compared by name,
// argument count or text. Conditions such as the form or the hits that hurt are set on the rig
// before the label plays. One test loads the bare movie instead, to see it without a controller.
class BatBenchTest : public testing::Test {
protected:
    void SetUp() override {
        rt::File::setAppFolder(QARN_APP_DIR);
        ASSERT_TRUE(testsupport::FighterRig::readCatalogue());
    }
    static bool has(const std::vector<std::string>& calls, const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    // Every rig refers to this runtime, and as a fixture member it outlives the rigs local to a
    // test.
    rt::Runtime runtime{{.width = 800, .height = 600, .frameRate = 60}};
};

TEST_F(BatBenchTest, TheRosterFrameRegistersTheTableFacesAndOnlyTheDeathVoice) {
    testsupport::FighterRig rig(runtime, "batFighter");
    ASSERT_TRUE(rig.clip);
    // Fatal on purpose: front() and back() below must not be called on an empty list.
    ASSERT_EQ(rig.attacks.size(), 78u);
    EXPECT_EQ(rig.attacks.front(), "tk1");
    EXPECT_EQ(rig.attacks.back(), "zjbs2");
    EXPECT_EQ(rig.faces, (std::vector<std::string>{"柘川1", "柘川2"}));
    // The two hurt sounds are still defined, but with empty lists. The test therefore wants each
    // call to exist and then counts its arguments.
    for (const auto& [name, count] : {std::pair{"fighter.defineHurtSound", 0u}, {"fighter.defineHurtFlySound", 0u},
                                      {"fighter.defineDieSound", 1u}}) {
        auto c = std::find_if(rig.calls.begin(), rig.calls.end(), [&](const auto& r) { return r.name == name; });
        ASSERT_NE(c, rig.calls.end()) << name;
        EXPECT_EQ(c->args.size(), count) << name;
    }
    EXPECT_EQ(rig.fighter->get("speed").toNumber(), 12);
    EXPECT_EQ(rig.fighter->get("defenseType").toNumber(), 0);
    EXPECT_FALSE(rig.fighter->has("hp"));
    EXPECT_EQ(rig.root->get("qh").toNumber(), 1);
}

TEST_F(BatBenchTest, TheRosterFrameDoesNothingBeforeTheFighterControllerCame) {
    auto loader = rt::make<rt::MovieLoader>();
    loader->load("assets/fighter/batFighter.movie");
    // Content may need a few steps to arrive. If it never does, the cast gives null and the
    // assertion prints the loader's error.
    for (int i = 0; i < 5 && !loader->content(); ++i) runtime.step();
    auto root = std::dynamic_pointer_cast<rt::MovieClip>(loader->content());
    ASSERT_TRUE(root) << loader->error();
    EXPECT_EQ(root->get("qh").toNumber(), 1) << "a fresh movie starts in the normal form";
    root->gotoAndStop(2);
    EXPECT_FALSE(root->get("defineAction").toBool());
    loader->unloadAndStop();
}

// Follow-ups and carries that depend on what hurt the opponent.
TEST_F(BatBenchTest, HitTestsOpenFollowUpsAndStartCarriesOnlyForTheirOwnHit) {
    // The argument is an object and its text is the same for any object, so this shows that a
    // carry began but not with which settings.
    const std::string carry = "mc.moveTarget([object Object])";
    const struct {
        const char* label;
        int frame;
        std::set<std::string> hurtBy;
        std::string call;
        bool made;
    } cases[] = {
        {"砍技2", 413, {"kj21"}, "mc.setSkill2(砍技21)", true},
        {"砍技2", 413, {"kj2"}, "mc.setSkill2(砍技21)", false},
        {"砍技1", 338, {"kj11"}, carry, true},
        {"砍技1", 338, {"kj12"}, carry, false},
        {"砍技12", 373, {"kj11"}, carry, true},
    };
    // A new rig for each case keeps the recorded calls of one case out of the next. hurtBy is
    // filled before play() because the frame scripts ask for it while they run: at frame 413, kj21
    // opens the follow-up and kj2 does not.
    for (const auto& c : cases) {
        testsupport::FighterRig rig(runtime, "batFighter");
        ASSERT_TRUE(rig.clip);
        rig.hurtBy = c.hurtBy;
        rig.play(c.label);
        EXPECT_EQ(has(rig.texts(c.frame), c.call), c.made) << c.label << " " << c.frame << " " << *c.hurtBy.begin();
    }
}

TEST_F(BatBenchTest, TheTeleportStrikeOffersTheAirSuperLinkOnlyInTheNormalForm) {
    for (int form : {1, 2}) {
        testsupport::FighterRig rig(runtime, "batFighter");
        ASSERT_TRUE(rig.clip);
        // Set after the rig is built, since the roster frame has left the form at 1 by then.
        rig.root->set("qh", form);
        rig.play("砍技21");
        const auto calls = rig.texts(443);
        EXPECT_EQ(has(calls, "mc.setBishaAIR(空中必杀衔接)"), form == 1);
        EXPECT_EQ(has(calls, "mc.setSkillAIR(跳砍招)"), form == 1);
        EXPECT_EQ(has(calls, "mc.setSkillAIR(超跳砍招)"), form == 2);
    }
}

}  // namespace
