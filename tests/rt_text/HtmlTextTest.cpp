/*
 * Sets HTML on text fields and checks the plain text and the format of single characters that come
 * out of it. Tags turn into format runs over the text, breaks and paragraphs into newlines when
 * the field is multiline, and entities into the characters they name. Formats not given by a tag
 * come from the field's default format. The last two tests cover writing the HTML back out and
 * markup with mismatched tags.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/Log.h"
#include "rt/TextField.h"
#include "PrintTextFormat.h"

using rt::TextField;
using rt::TextFormat;

namespace {

// Multiline and the default format are set before the markup, so that breaks are kept and plain
// text and relative sizes have known values to start from.
std::shared_ptr<TextField> html(std::string_view source, bool multiline = true) {
    auto tf = rt::make<TextField>();
    tf->setMultiline(multiline);
    tf->setDefaultTextFormat({.size = 16, .color = 0x333333});
    tf->setHtmlText(source);
    return tf;
}

}  // namespace

TEST(HtmlText, LinksBreaksAndFontTagsGiveTextAndRuns) {
    auto tf = html("<font color=\"#FF0000\" size=\"20\" face=\"WenQuanYi Micro Hei\">红</font><br/>"
                   "<a href=\"https://qarn.test/forum\" target=\"_blank\">论坛</a><BR>"
                   "<b>b</b><I>i</I><u>u</u><font size=\"+4\">&lt;big&gt; &amp;&nbsp;&#x4E2D;</font>");
    // Positions below count characters, not bytes: 红 is 0, the link 2 and 3, then b, i, u at 5, 6,
    // 7 and the big text from 8. Tag names match in either case, as <BR> and <I> show.
    EXPECT_EQ(tf->text(), "红\n论坛\nbiu<big> &\u00A0中");
    EXPECT_EQ(tf->numLines(), 3);

    auto red = tf->getTextFormat(0);
    EXPECT_EQ(red.color, 0xFF0000u);
    EXPECT_EQ(red.size, 20);
    EXPECT_EQ(red.font, "WenQuanYi Micro Hei");
    // The end of the range is exclusive: 2 to 4 covers the two link characters and leaves out the
    // newline at 4.
    auto link = tf->getTextFormat(2, 4);
    EXPECT_EQ(link.url, "https://qarn.test/forum");
    EXPECT_EQ(link.target, "_blank");
    EXPECT_EQ(link.color, 0x333333u);  // untouched fields come from the default format
    EXPECT_EQ(tf->getTextFormat(5).url, "");
    EXPECT_EQ(tf->getTextFormat(5).bold, true);
    EXPECT_EQ(tf->getTextFormat(6).italic, true);
    EXPECT_EQ(tf->getTextFormat(7).underline, true);
    EXPECT_EQ(tf->getTextFormat(6).bold, false);
    EXPECT_EQ(tf->getTextFormat(8).size, 20);  // relative to the default 16
    EXPECT_TRUE(tf->mouseEnabled);              // it holds a link
}

TEST(HtmlText, ParagraphsAlignAndSingleLineFieldsBreakNothing) {
    auto tf = html("<p align=\"center\">title</p><p align=\"RIGHT\">a<br/>b</p>tail");
    // A closed paragraph breaks the line only when text follows, and none comes before the first.
    // That puts a at 6, b at 8 and the tail at 10, back at the default alignment.
    EXPECT_EQ(tf->text(), "title\na\nb\ntail");
    EXPECT_EQ(tf->getTextFormat(0).align, TextFormat::Align::Center);
    EXPECT_EQ(tf->getTextFormat(6).align, TextFormat::Align::Right);
    EXPECT_EQ(tf->getTextFormat(10).align, TextFormat::Align::Left);
    EXPECT_FALSE(tf->mouseEnabled);

    // In a single-line field neither paragraphs nor breaks leave a newline or a space behind.
    EXPECT_EQ(html("<p>one</p><p>two</p>x<br/>y", false)->text(), "onetwoxy");
    // Credits lines each end with a break: six lines and an empty last one.
    EXPECT_EQ(html("一：甲<br/>二：乙<br/>三<br/>四<br/>五<br/>六<br/>")->numLines(), 7);
}

TEST(HtmlText, WrittenHtmlReadsBackToTheSameTextAndFormats) {
    auto a = rt::make<TextField>();
    a->setMultiline(true);
    a->setText("first & <second>\n\nfourth");
    // Covers "rst & <", so the characters that need escaping lie inside a formatted run, and the
    // run's edges fall inside words.
    a->setTextFormat({.font = "Droid Sans Fallback", .color = 0xFFFF00, .bold = true}, 2, 9);
    // The address holds an ampersand and quotes, which would end or alter the attribute if written
    // out unescaped.
    a->setTextFormat({.align = TextFormat::Align::Center, .url = "https://qarn.test/?a=1&b=\"2\"", .target = "_blank"},
                     20, 23);
    auto b = rt::make<TextField>();
    b->setMultiline(true);
    b->setHtmlText(a->htmlText());
    EXPECT_EQ(b->text(), a->text());
    for (int i = 0; i < a->length(); ++i) EXPECT_EQ(b->getTextFormat(i), a->getTextFormat(i)) << "at " << i;
}

TEST(HtmlText, BrokenMarkupIsLoggedAndKeepsWhatCameBefore) {
    std::vector<std::string> lines;
    auto old = rt::Log::setSink([&](std::string_view l) { lines.emplace_back(l); });
    auto tf = html("ok <b>bold</i> lost");
    // Put back before the checks, since a failing ASSERT leaves the function and the sink would
    // then refer to a local list that is gone.
    rt::Log::setSink(old);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("TextField.htmlText"), std::string::npos);
    // Only the part before the wrong closing tag is compared; the bold that was open there still
    // applies to its text.
    EXPECT_EQ(tf->text().substr(0, 7), "ok bold");
    EXPECT_EQ(tf->getTextFormat(3).bold, true);
}
