/*
 * Checks how a TextFormat takes its fields from loosely typed values and how two formats combine.
 * Filling from a parameter object is lenient, logging and skipping what it cannot use, while
 * access by name raises a script error. An unset field stays distinct from one set to false or
 * zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/Log.h"
#include "rt/Object.h"
#include "rt/ScriptError.h"
#include "rt/TextFormat.h"
#include "PrintTextFormat.h"

using rt::TextFormat;

TEST(TextFormat, SetFieldsConvertsValuesAndLogsAndSkipsWhatItCannotTake) {
    auto params = rt::make<rt::Object>();
    params->set("font", "楷体");
    params->set("size", "20");
    params->set("nosuch", 3);
    params->set("color", "0xFFFF00");
    params->set("align", "middle");
    params->set("bold", "1");
    // A text that does not read as true becomes false; it is converted, so it leaves no log line,
    // unlike the unknown alignment.
    params->set("italic", "yes");
    params->set("underline", 1);
    params->set("leading", 10);
    std::vector<std::string> lines;
    auto old = rt::Log::setSink([&](std::string_view l) { lines.emplace_back(l); });
    TextFormat f{.align = TextFormat::Align::Right};
    f.setFields(*params);
    // The capturing sink refers to a local vector, so the old sink must return before the test
    // ends. It does so ahead of the checks, since a failed ASSERT leaves the function at once.
    rt::Log::setSink(old);

    EXPECT_EQ(f.font, "楷体");
    EXPECT_EQ(f.size, 20);
    EXPECT_EQ(f.color, 0xFFFF00u);
    EXPECT_EQ(f.bold, true);
    EXPECT_EQ(f.italic, false);
    EXPECT_EQ(f.underline, true);
    EXPECT_EQ(f.leading, 10);
    EXPECT_EQ(f.align, TextFormat::Align::Right);  // "middle" skipped, the old value stays
    EXPECT_FALSE(f.letterSpacing.has_value());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("nosuch"), std::string::npos);
    EXPECT_NE(lines[1].find("align"), std::string::npos);
}

TEST(TextFormat, ByNameAccessUnsetsOnNoneAndRejectsUnknownNames) {
    TextFormat f;
    f.set("size", 12);
    f.set("align", "center");
    EXPECT_EQ(f.get("align").toString(), "center");
    EXPECT_TRUE(f.get("font").isNull());
    f.set("size", rt::Value(nullptr));
    EXPECT_FALSE(f.size.has_value());
    EXPECT_THROW(f.set("size", "big"), rt::ScriptError);
    EXPECT_THROW(f.get("kerning"), rt::ScriptError);
    EXPECT_THROW(f.set("kerning", 1), rt::ScriptError);
}

TEST(TextFormat, MergeTakesSetFieldsAndKeepCommonDropsDifferences) {
    TextFormat a{.font = "A", .size = 12, .bold = false};
    a.merge(TextFormat{.size = 20, .color = 0xFF0000});
    EXPECT_EQ(a, (TextFormat{.font = "A", .size = 20, .color = 0xFF0000, .bold = false}));
    // Size goes because 20 and 30 differ, and bold goes because the other format does not set it.
    a.keepCommon(TextFormat{.font = "A", .size = 30, .color = 0xFF0000});
    EXPECT_EQ(a, (TextFormat{.font = "A", .color = 0xFF0000}));
}
