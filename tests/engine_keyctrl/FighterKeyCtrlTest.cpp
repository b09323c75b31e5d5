#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "KeyCtrlFixture.h"

using qarn::FighterKeyCtrl;

namespace {

using Decision = bool (FighterKeyCtrl::*)();
const std::array<std::pair<const char*, Decision>, 30> kDecisions = {{
    {"moveLEFT", &FighterKeyCtrl::moveLEFT},         {"moveRIGHT", &FighterKeyCtrl::moveRIGHT},
    {"defense", &FighterKeyCtrl::defense},           {"attack", &FighterKeyCtrl::attack},
    {"jump", &FighterKeyCtrl::jump},                 {"jumpQuick", &FighterKeyCtrl::jumpQuick},
    {"jumpDown", &FighterKeyCtrl::jumpDown},         {"dash", &FighterKeyCtrl::dash},
    {"dashJump", &FighterKeyCtrl::dashJump},         {"skill1", &FighterKeyCtrl::skill1},
    {"skill2", &FighterKeyCtrl::skill2},             {"zhao1", &FighterKeyCtrl::zhao1},
    {"zhao2", &FighterKeyCtrl::zhao2},               {"zhao3", &FighterKeyCtrl::zhao3},
    {"catch1", &FighterKeyCtrl::catch1},             {"catch2", &FighterKeyCtrl::catch2},
    {"bisha", &FighterKeyCtrl::bisha},               {"bishaUP", &FighterKeyCtrl::bishaUP},
    {"bishaSUPER", &FighterKeyCtrl::bishaSUPER},     {"assist", &FighterKeyCtrl::assist},
    {"specailSkill", &FighterKeyCtrl::specailSkill}, {"attackAIR", &FighterKeyCtrl::attackAIR},
    {"skillAIR", &FighterKeyCtrl::skillAIR},         {"bishaAIR", &FighterKeyCtrl::bishaAIR},
    {"waiKai", &FighterKeyCtrl::waiKai},             {"waiKaiW", &FighterKeyCtrl::waiKaiW},
    {"waiKaiS", &FighterKeyCtrl::waiKaiS},           {"ghostStep", &FighterKeyCtrl::ghostStep},
    {"ghostJump", &FighterKeyCtrl::ghostJump},       {"ghostJumpDown", &FighterKeyCtrl::ghostJumpDown},
}};

// Every decision that answers true, asked in one frame.
std::set<std::string> trueDecisions(FighterKeyCtrl& c) {
    std::set<std::string> out;
    for (auto& [name, d] : kDecisions)
        if ((c.*d)()) out.insert(name);
    return out;
}

std::string join(const std::set<std::string>& s) {
    std::string out;
    for (auto& n : s) out += (out.empty() ? "" : " ") + n;
    return out;
}

struct Row {
    std::set<std::string> keys;      // keys down on the frame the action buttons are pressed
    std::set<std::string> expected;  // outside classic mode; classic mode has no jumpQuick
};

const std::vector<Row> kTable = {
    {{}, {}},
    {{"left"}, {"moveLEFT"}},
    {{"right"}, {"moveRIGHT"}},
    {{"left", "right"}, {}},
    {{"down"}, {"defense"}},
    {{"up"}, {}},
    {{"attack"}, {"attack", "attackAIR"}},
    {{"down", "attack"}, {"defense", "skill1", "attackAIR"}},
    {{"up", "attack"}, {"skill2", "attackAIR"}},
    {{"up", "down", "attack"}, {"defense", "skill1", "skill2", "attackAIR"}},
    {{"left", "attack"}, {"moveLEFT", "attack", "catch1", "attackAIR"}},
    {{"left", "right", "attack"}, {"attack", "catch1", "attackAIR"}},
    {{"right", "skill"}, {"moveRIGHT", "zhao1", "catch2", "skillAIR"}},
    {{"left", "right", "skill"}, {"zhao1", "catch2", "skillAIR"}},
    {{"jump"}, {"jump", "jumpQuick"}},
    {{"attack", "jump"}, {"attackAIR"}},
    {{"down", "jump"}, {"defense", "jump", "jumpQuick", "jumpDown"}},
    {{"down", "jump", "attack"}, {"defense", "jumpDown", "skill1", "attackAIR"}},
    {{"dash"}, {"dash", "dashJump"}},
    {{"down", "dash"}, {"defense", "dashJump", "ghostStep", "ghostJumpDown"}},
    {{"up", "dash"}, {"dash", "dashJump", "ghostJump"}},
    {{"skill"}, {"zhao1", "skillAIR"}},
    {{"down", "skill"}, {"defense", "zhao2", "skillAIR"}},
    {{"up", "skill"}, {"zhao3", "skillAIR"}},
    {{"superSkill"}, {"bisha", "bishaAIR"}},
    {{"up", "superSkill"}, {"bishaUP", "bishaAIR"}},
    {{"down", "superSkill"}, {"defense", "bishaSUPER", "bishaAIR"}},
    {{"special"}, {"assist", "specailSkill"}},
    {{"wankai"}, {"waiKai"}},
    {{"up", "wankai"}, {"waiKaiW"}},
    {{"down", "wankai"}, {"defense", "waiKaiS"}},
    {{"up", "down", "wankai"}, {"defense", "waiKaiW", "waiKaiS"}},
};

}  // namespace

// Left and right are screen directions: the controller reads no fighter, so facing has
// no part in any answer.
TEST_F(KeyCtrlTest, KeysToDecisionsOnThePressFrameInEveryReading) {
    for (Reading how : {Reading::Buffered, Reading::Classic, Reading::Movie}) {
        for (const Row& row : kTable) {
            SCOPED_TRACE(std::string(readingName(how)) + " | keys: " + join(row.keys));
            qarn::GameInputer::clearInput();
            auto c = make(how);
            p1->held = row.keys;
            auto expected = row.expected;
            if (how != Reading::Buffered) expected.erase("jumpQuick");
            EXPECT_EQ(join(trueDecisions(*c)), join(expected));
            EXPECT_EQ(join(trueDecisions(*c)), join(expected)) << "asked a second time in the same frame";
            c->destory();
            p1->held.clear();
            frame();
        }
    }
}

// A held button counts only for the buffer window when buffered (a tenth of the frame
// rate in frames), and for the whole second otherwise.
TEST_F(KeyCtrlTest, ButtonHeldForASecond) {
    struct Case {
        Reading how;
        double fps;
        int expected;
    };
    for (auto [how, fps, expected] : {Case{Reading::Buffered, 30, 3}, Case{Reading::Buffered, 60, 6},
                                      Case{Reading::Classic, 30, 30}, Case{Reading::Movie, 60, 60}}) {
        SCOPED_TRACE(std::string(readingName(how)) + " at " + std::to_string(fps));
        testRuntime().stage()->setFrameRate(fps);
        qarn::GameInputer::clearInput();
        auto c = make(how);
        p1->held = {"attack", "down"};
        int attacks = 0, skills = 0, catches = 0;
        for (int i = 0; i < static_cast<int>(fps); ++i) {
            frame();
            attacks += c->attackAIR() ? 1 : 0;
            skills += c->skill1() ? 1 : 0;
        }
        EXPECT_EQ(attacks, expected);
        EXPECT_EQ(skills, expected);
        // The throw reads its button buffered in every reading.
        qarn::GameInputer::clearInput();
        p1->held = {"attack", "left"};
        for (int i = 0; i < static_cast<int>(fps); ++i) {
            frame();
            catches += c->catch1() ? 1 : 0;
        }
        EXPECT_EQ(catches, static_cast<int>(fps / 10));
        c->destory();
        p1->held.clear();
    }
}

// A tap made while nobody asks (the slots are closed during an attack) still counts when
// the controller asks within the window, but only where the facade watches the buttons.
TEST_F(KeyCtrlTest, TapBetweenQuestions) {
    struct Case {
        Reading how;
        bool seen;
    };
    for (auto [how, seen] : {Case{Reading::Buffered, true}, Case{Reading::Classic, false}, Case{Reading::Movie, false}}) {
        SCOPED_TRACE(readingName(how));
        qarn::GameInputer::clearInput();
        auto c = make(how);
        p1->held = {"jump"};
        frame();
        p1->held.clear();
        frame();
        EXPECT_EQ(c->jump(), seen);
        EXPECT_EQ(c->jumpQuick(), seen);
        frame();
        frame();
        EXPECT_FALSE(c->jump()) << "the window has run out";
        c->destory();
    }
}

// The throw in classic mode buffers its button too, but only from the first question:
// nothing watches it between questions.
TEST_F(KeyCtrlTest, ClassicThrowKeepsAPressSeenByAQuestion) {
    auto c = make(Reading::Classic);
    p1->held = {"attack", "right"};
    ASSERT_TRUE(c->catch1());
    p1->held = {"right"};
    frame();
    EXPECT_TRUE(c->catch1()) << "released, but within the window";
    EXPECT_FALSE(c->attack()) << "the attack itself reads held";

    qarn::GameInputer::clearInput();
    p1->held = {"skill", "right"};
    frame();
    p1->held = {"right"};
    frame();
    EXPECT_FALSE(c->catch2()) << "the tap was never asked about";
}

// The facade keeps one watch per input type, shared by its controllers: destroying one
// installed controller ends the buffering of the others, and the next one installed
// brings it back (team rotation). Controllers that made no watch take none away.
TEST_F(KeyCtrlTest, DestroyingRemovesTheSharedWatch) {
    auto tapSeen = [&](FighterKeyCtrl& c) {
        qarn::GameInputer::clearInput();
        p1->held = {"attack"};
        frame();
        p1->held.clear();
        frame();
        return c.attackAIR();
    };
    auto first = make(Reading::Buffered);
    auto second = make(Reading::Buffered);
    ASSERT_TRUE(tapSeen(*second));

    make(Reading::Classic)->destory();
    make(Reading::Movie)->destory();
    auto neverInstalled = rt::make<FighterKeyCtrl>();
    neverInstalled->inputType = "P1";
    neverInstalled->destory();
    EXPECT_TRUE(tapSeen(*second)) << "no watch made, none removed";

    auto otherSide = make(Reading::Buffered, "P2");
    otherSide->destory();
    EXPECT_TRUE(tapSeen(*second)) << "another input type's watch";

    first->destory();
    EXPECT_FALSE(tapSeen(*second)) << "the shared watch is gone";

    auto next = make(Reading::Buffered);
    EXPECT_TRUE(tapSeen(*second));
    EXPECT_TRUE(tapSeen(*next));
    next->destory();
}

TEST_F(KeyCtrlTest, ReadsOnlyItsOwnInputType) {
    p1->held = {"attack", "left"};
    p2->held = {"skill", "down"};
    auto c1 = make(Reading::Buffered, "P1");
    auto c2 = make(Reading::Buffered, "P2");
    EXPECT_EQ(join(trueDecisions(*c1)), "attack attackAIR catch1 moveLEFT");
    EXPECT_EQ(join(trueDecisions(*c2)), "defense skillAIR zhao2");
    auto unknown = make(Reading::Buffered, "P3");
    EXPECT_TRUE(trueDecisions(*unknown).empty()) << "a type without devices answers false";
    for (auto& c : {c1, c2, unknown}) c->destory();
}

// `enabled` is the fight's switch; the decisions and the per-frame calls ignore it.
TEST_F(KeyCtrlTest, EnabledFollowsTheFightAndGatesNoDecision) {
    auto c = make(Reading::Buffered);
    p1->held = {"attack", "special"};
    for (bool on : {false, true}) {
        qarn::GameCtrl::I()->actionEnable = on;
        c->render();
        c->renderAnimate();
        EXPECT_EQ(c->enabled(), on);
        EXPECT_TRUE(c->attack());
        EXPECT_TRUE(c->specailSkill());
    }
    c->destory();
}

TEST_F(KeyCtrlTest, MoviesBuildItByNameWithDefaults) {
    auto cls = rt::getDefinitionByName("net.korrin.game.qarn.fighter.ctrler.FighterKeyCtrl");
    auto c = cls->newInstanceAs<FighterKeyCtrl>();
    ASSERT_TRUE(c);
    EXPECT_EQ(rt::getQualifiedClassName(*c), "net.korrin.game.qarn.fighter.ctrler::FighterKeyCtrl");
    EXPECT_EQ(c->inputType, "");
    EXPECT_FALSE(c->classicMode);
    EXPECT_TRUE(trueDecisions(*c).empty());
}
