/*
 * Sends clicks and taps to text fields and records what reaches the URL opener, which is replaced
 * so that no browser starts. A hit on a link passes its address and target to the opener and sends
 * a LINK event; script links send the event alone. Click positions come from the character's index
 * through xOf, so they do not depend on font metrics. The last test checks the reverse way, from a
 * point to a character index.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "rt/MouseEvent.h"
#include "rt/Navigate.h"
#include "rt/TextEvent.h"
#include "rt/TextField.h"
#include "rt/TouchEvent.h"
#include "Probe.h"

using rt::TextField;

namespace {

// Compared as a whole, so a list of these checks addresses, targets, their order and that nothing
// extra was opened.
struct Opened {
    std::string url;
    std::string target;
    bool operator==(const Opened&) const = default;
};

// Records what the browser would be asked to open, for the life of the fixture.
class Links : public ::testing::Test {
protected:
    void SetUp() override {
        // The opener captures the fixture and outlives it unless replaced, so TearDown must put
        // the old one back, also for a test that has set its own.
        old_ = rt::setURLOpener([this](std::string_view url, std::string_view target) {
            opened.push_back({std::string(url), std::string(target)});
        });
    }
    void TearDown() override { rt::setURLOpener(old_); }

    std::vector<Opened> opened;

private:
    rt::URLOpener old_;
};

// A click or a tap at a point of the field, which stands at the origin of the stage.
std::shared_ptr<rt::Event> click(const char* type, double x, double y) {
    // Compares the characters; the type arrives as a plain pointer, which need not be the
    // constant's.
    if (std::string_view(type) == rt::TouchEvent::TOUCH_TAP)
        return std::make_shared<rt::TouchEvent>(type, 0, x, y, x, y);
    return std::make_shared<rt::MouseEvent>(type, true, x, y, x, y);
}

}  // namespace

TEST_F(Links, ATapOnALinkOpensItAndSendsLink) {
    auto tf = rt::make<TextField>();
    // The field takes the size of its text, so half its height lies on the one line and a point
    // past its width is beside the text.
    tf->setAutoSize(TextField::AutoSize::Left);
    tf->setHtmlText("go <a href=\"https://qarn.test/site\" target=\"_blank\">官网</a> now");
    std::vector<std::string> links;
    tf->addEventListener(rt::TextEvent::LINK, [&](rt::Event& e) { links.push_back(e.as<rt::TextEvent>()->text); });
    double y = tf->height() / 2;

    tf->dispatchEvent(click("click", xOf(*tf, 0, y), y));  // plain text: nothing
    tf->dispatchEvent(click("click", tf->width() + 10, y)); // beside the text
    EXPECT_TRUE(opened.empty());
    // In "go 官网 now" the link covers 3 and 4; one is hit by mouse and the other by touch, and both
    // must open it.
    tf->dispatchEvent(click("click", xOf(*tf, 4, y), y));
    tf->dispatchEvent(click("touchTap", xOf(*tf, 3, y), y));
    EXPECT_EQ(opened, (std::vector<Opened>{{"https://qarn.test/site", "_blank"}, {"https://qarn.test/site", "_blank"}}));
    EXPECT_EQ(links, (std::vector<std::string>{"https://qarn.test/site", "https://qarn.test/site"}));
}

TEST_F(Links, ScriptLinksOnlySendLinkAndOtherSchemesAreNeverOpened) {
    auto tf = rt::make<TextField>();
    tf->setAutoSize(TextField::AutoSize::Left);
    // One letter for each link, so the index clicked in the loop is also the link's number: 0 the
    // script link, 1 and 2 the schemes that must not reach the opener.
    tf->setHtmlText("<a href=\"event:retry\">A</a><a href=\"javascript:alert(1)\">B</a><a href=\"file:///etc/passwd\">C</a>");
    std::vector<std::string> links;
    tf->addEventListener(rt::TextEvent::LINK, [&](rt::Event& e) { links.push_back(e.as<rt::TextEvent>()->text); });
    double y = tf->height() / 2;
    for (int i = 0; i < 3; ++i) tf->dispatchEvent(click("click", xOf(*tf, i, y), y));
    EXPECT_TRUE(opened.empty());
    // The listener gets what follows "event:", without the prefix.
    EXPECT_EQ(links.front(), "retry");

    rt::navigateToURL("");
    // The scheme is matched in either case, but the address is passed on as written. The empty one
    // before it opens nothing.
    rt::navigateToURL("HTTPS://qarn.test/", "_self");
    EXPECT_EQ(opened, (std::vector<Opened>{{"HTTPS://qarn.test/", "_self"}}));
}

// The exception must end inside navigateToURL, so a click on a link can't fail because the
// platform has no browser to offer.
TEST_F(Links, AFailingOpenerIsSwallowed) {
    rt::setURLOpener([](std::string_view, std::string_view) { throw std::runtime_error("no browser"); });
    EXPECT_NO_THROW(rt::navigateToURL("https://qarn.test/"));
}

TEST(TextFieldIndex, PointsMapToCharactersOfTheirParagraph) {
    auto tf = rt::make<TextField>();
    tf->setAutoSize(TextField::AutoSize::Left);
    tf->setText("ab\n中文");
    // With two lines, half the text height is one line. Adding line / 2 aims at the middle of the
    // first, line * 1.5 at the middle of the second.
    double line = tf->textHeight() / 2;
    EXPECT_EQ(tf->getCharIndexAtPoint(xOf(*tf, 1, 2 + line / 2), 2 + line / 2), 1);
    EXPECT_GE(xOf(*tf, 4, 2 + line * 1.5), 0);  // the second line starts at index 3
    // The newline takes index 2, so the first character of the second line is 3, not 2.
    EXPECT_EQ(tf->getCharIndexAtPoint(xOf(*tf, 3, 2 + line * 1.5), 2 + line * 1.5), 3);
    // Points above and below the field belong to no character and give -1, not the nearest one.
    EXPECT_EQ(tf->getCharIndexAtPoint(5, -3), -1);
    EXPECT_EQ(tf->getCharIndexAtPoint(5, tf->height() + 5), -1);
}
