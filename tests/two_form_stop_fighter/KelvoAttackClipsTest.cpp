// Kelvo's attack clips, made from the movie's symbols by name and handed to the fight as
// its moves would hand them: every one is registered and passes the check; the first-skill
// ban keeps the slot closed on every stage frame until frame 72; the thrown blade that
// meets no one holds its picture on frame 30.
#include <gtest/gtest.h>

#include <string>

#include "fighter/FighterAction.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "rt/Array.h"
#include "rt/Class.h"
#include "rt/ClassSpace.h"
#include "rt/Movie.h"
#include "rt/MovieClip.h"
#include "support/MovieRig.h"

namespace {

const char* const symbols[] = {"BAKACNA_77",     "NANIIII_65",  "Symbol29_53",     "Symbol33_56",
                               "Symbol54_97",    "Symbol62_106", "ayayayayaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa_89",
                               "crash____32",    "daodao_44",   "dapdasukacna_74", "kai_33",
                               "kuko_59",        "understand_35"};

class KelvoAttackClipsTest : public testsupport::MovieRig {
protected:
    void fight() {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("twoFormStopFighter", "", {}, "plainFighter"));
        opponent()->setActionCtrl(nullptr);
        frames(2);
    }
    // A new instance of the movie's symbol of that name, or none.
    rt::MovieClipPtr make(const std::string& symbol) const {
        auto space = clip()->movie() ? clip()->movie()->space() : nullptr;
        auto cls = space ? space->find("twoFormStopFighter::linked::" + symbol) : nullptr;
        return cls ? std::dynamic_pointer_cast<rt::MovieClip>(cls->newInstanceAs<rt::DisplayObject>()) : nullptr;
    }
    // The attack sprite of the fighter's side whose clip has that name, or none.
    qarn::GameSpritePtr attackSprite(const std::string& name) const {
        for (const auto& sp : ctrl()->gameState->getGameSprites())
            if (sp->getDisplay() && sp->getDisplay()->name == name) return sp;
        return nullptr;
    }
    // The symbol put on the character clip under `name` and launched from there without
    // gravity; the clip made.
    rt::MovieClipPtr launch(const std::string& symbol, const std::string& name) {
        auto made = make(symbol);
        if (!made) return nullptr;
        made->name = name;
        clip()->addChild(made);
        auto options = rt::make<rt::Object>();
        options->set("applyG", false);
        machine().addAttacker(name, rt::Value(rt::ObjectPtr(options)));
        return made;
    }
};

TEST_F(KelvoAttackClipsTest, EveryClipIsASymbolOfTheMovieAndPassesTheCheck) {
    ASSERT_NO_FATAL_FAILURE(fight());
    for (const char* name : symbols) {
        auto made = make(name);
        ASSERT_TRUE(made) << name;
        noKitProblems(made, name);
    }
}

TEST_F(KelvoAttackClipsTest, TheFirstSkillBanHoldsUntilFrame72) {
    ASSERT_NO_FATAL_FAILURE(fight());
    auto ban = launch("dapdasukacna_74", "SHINEclip");
    ASSERT_TRUE(ban);
    ASSERT_TRUE(waitFor([&] { return ban->currentFrame() >= 3; }, 10));
    for (int i = 0; i < 30; ++i) {
        action().skill1 = std::string("砍技1");
        frames(1);
        EXPECT_FALSE(action().skill1) << "emptied on every stage frame, frame " << ban->currentFrame();
    }
    ASSERT_TRUE(waitFor([&] { return ban->currentFrame() > 72; }, 200));
    action().skill1 = std::string("砍技1");
    frames(2);
    EXPECT_TRUE(action().skill1) << "the ban ended on frame 72";
    noScriptErrors();
}

TEST_F(KelvoAttackClipsTest, TheThrownBladeThatMeetsNoOneHoldsFrame30) {
    ASSERT_NO_FATAL_FAILURE(fight());
    // Mid-stage, facing away from the opponent: the checker meets no one.
    me()->x(500);
    opponent()->x(200);
    me()->direct(1);
    auto blade = launch("daodao_44", "seno_blade");
    ASSERT_TRUE(blade);
    auto sprite = attackSprite("seno_blade");
    ASSERT_TRUE(sprite);
    const double x = sprite->x();
    ASSERT_TRUE(waitFor([&] { return blade->currentFrame() == 30; }, 60));
    EXPECT_GT(sprite->x(), x + 200) << "it flies forward at 25";
    frames(10);
    EXPECT_EQ(blade->currentFrame(), 30) << "no one met: the picture holds";
    noScriptErrors();
}

}  // namespace
