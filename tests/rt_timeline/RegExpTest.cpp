/*
 * Checks the regular expression class on UTF-8 text, where positions count code points rather than
 * bytes. Constructing compiles the pattern and flags, test() and exec() run it, and with the g
 * flag lastIndex carries the search position from one call to the next.
 */
#include <gtest/gtest.h>

#include "rt/RegExp.h"
#include "rt/ScriptError.h"

TEST(RegExp, LabelTestsOnChineseTexts) {
    // The class and dot rows need whole characters to match: in "击飞_落" the dot must take all three
    // bytes of the last one.
    struct Case {
        const char* pattern;
        const char* flags;
        const char* text;
        bool expected;
    } cases[] = {
        {"防御", "g", "防御恢复", true},   {"防御", "g", "被打防御", true},  {"防御", "g", "被打", false},
        {"^防御", "", "防御恢复", true},   {"^防御", "", "被打防御", false}, {"[防御]$", "", "被打御", true},
        {"^击飞_.$", "", "击飞_落", true}, {"LOOP", "i", "loop_start", true}, {"^b$", "m", "a\nb", true},
    };
    for (auto& k : cases) EXPECT_EQ(rt::RegExp(k.pattern, k.flags).test(k.text), k.expected) << k.pattern << " " << k.text;
}

TEST(RegExp, GlobalExpressionsMoveLastIndexOnTestAndExec) {
    rt::RegExp g("防御", "g");
    EXPECT_TRUE(g.test("防御防御"));
    // Two characters matched, so 2, though they fill six bytes.
    EXPECT_EQ(g.lastIndex, 2);
    EXPECT_TRUE(g.test("防御防御"));
    EXPECT_EQ(g.lastIndex, 4);
    EXPECT_FALSE(g.test("防御防御"));  // nothing after index 4: back to 0
    EXPECT_EQ(g.lastIndex, 0);
    g.lastIndex = 3;
    EXPECT_FALSE(g.test("防御"));  // past the end
    EXPECT_EQ(g.lastIndex, 0);

    rt::RegExp anchored("^防御", "g");
    anchored.lastIndex = 2;
    EXPECT_FALSE(anchored.test("防御防御"));  // ^ does not match in the middle

    // Without g each test starts at the beginning and leaves lastIndex alone.
    rt::RegExp plain("防御");
    EXPECT_TRUE(plain.test("防御防御"));
    EXPECT_TRUE(plain.test("防御防御"));
    EXPECT_EQ(plain.lastIndex, 0);
}

TEST(RegExp, ExecGivesGroupsAndCodePointIndex) {
    rt::RegExp re("击飞_(.)(x)?");
    auto m = re.exec("被打击飞_落");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->index, 2);
    ASSERT_EQ(m->groups.size(), 3u);
    EXPECT_EQ(m->groups[0], "击飞_落");
    EXPECT_EQ(m->groups[1], "落");
    // The optional group took no part in the match, yet it keeps its place as an empty string.
    EXPECT_EQ(m->groups[2], "");
    EXPECT_FALSE(re.exec("站立"));
}

TEST(RegExp, BadPatternsFlagsAndTextsRaise) {
    EXPECT_THROW(rt::RegExp("("), rt::ScriptError);
    EXPECT_THROW(rt::RegExp("a", "x"), rt::ScriptError);
    EXPECT_THROW(rt::RegExp("a", "gg"), rt::ScriptError);
    // These bytes are not valid UTF-8.
    EXPECT_THROW(rt::RegExp("a").test("\xff\xfe"), rt::ScriptError);
}
