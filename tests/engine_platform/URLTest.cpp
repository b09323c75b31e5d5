/*
 * Checks how URL adds its mark to an address and which address each link operation opens. The
 * fixture replaces the program-wide URL opener with one that records, so go and the link functions
 * run their normal path and the tests read the result from opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/Navigate.h"
#include "utils/URL.h"

using qarn::URL;

namespace {

// Records the addresses handed to the browser and restores the mark and the opener.
class URLTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The address is copied into a string, since the view need not outlive the call. The
        // opener captures this fixture and has to be removed in TearDown.
        previous_ = rt::setURLOpener([this](std::string_view url, std::string_view) { opened.emplace_back(url); });
    }
    void TearDown() override {
        rt::setURLOpener(previous_);
        URL::MARK = "qarn";
    }
    std::vector<std::string> opened;

private:
    rt::URLOpener previous_;
};

}  // namespace

TEST_F(URLTest, MarkJoinsWithQuestionMarkOrAmpersand) {
    struct Case {
        const char* url;
        const char* marked;
    };
    // Any question mark already present selects the ampersand, even one with nothing after it:
    // "/?" becomes "/?&qarn".
    const Case cases[] = {
        {"https://www.example.org/qarn/", "https://www.example.org/qarn/?qarn"},
        {"https://www.example.org/?page=2", "https://www.example.org/?page=2&qarn"},
        {"https://www.example.org/?", "https://www.example.org/?&qarn"},
        {"https://www.example.org/a?b=1&c=2", "https://www.example.org/a?b=1&c=2&qarn"},
    };
    for (const Case& c : cases) EXPECT_EQ(URL::markURL(c.url), c.marked) << c.url;
    // The mark is read at each call, so a change takes effect at once.
    URL::MARK = "qarn_mobV3.3";
    EXPECT_EQ(URL::markURL("https://www.example.org/"), "https://www.example.org/?qarn_mobV3.3");
}

TEST_F(URLTest, GoOpensTheMarkedOrThePlainAddress) {
    URL::go("https://www.example.org/news");
    // Passing false skips the mark; the call above shows that adding it is the default.
    URL::go("https://www.example.org/news?id=7", false);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://www.example.org/news?qarn",
                                                "https://www.example.org/news?id=7"}));
}

TEST_F(URLTest, LinkOperationsOpenTheirSettingWithOrWithoutTheMark) {
    URL::MARK = "qarn_mobV3.3";
    struct Case {
        void (*link)();
        std::string_view address;
        bool marked;
    };
    const Case cases[] = {
        {&URL::website, URL::WEBSITE_URL, true},
        {&URL::bbs, URL::BBS_URL, true},
        {&URL::buyJoystick, URL::BUY_JOYSTICK_URL, false},
        {&URL::supportUS, URL::SUPPORT_US_URL, false},
        {&URL::download, URL::DOWNLOAD_URL, false},
        {&URL::download_android, URL::DOWNLOAD_ANDROID_URL, true},
    };
    for (const Case& c : cases) {
        // Emptied for each link, so that exactly one opened address can be required of it.
        opened.clear();
        c.link();
        ASSERT_EQ(opened.size(), 1u) << c.address;
        EXPECT_EQ(opened[0], c.marked ? URL::markURL(c.address) : std::string(c.address));
        // A second check that does not rely on markURL. Its question mark also requires that the
        // marked settings have no query of their own.
        EXPECT_EQ(opened[0].ends_with("?qarn_mobV3.3"), c.marked) << opened[0];
    }
}
