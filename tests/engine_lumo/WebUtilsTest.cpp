/*
 * Checks the opening of web addresses and three string helpers for folders and embedded paths. The
 * opening test swaps in a recording opener, so calls are collected in a list and no browser is
 * involved.
 */
#include <gtest/gtest.h>

#include "LumoTestSupport.h"
#include "lumo/utils/WebUtils.h"
#include "rt/Navigate.h"

using lumo::WebUtils;

TEST(WebUtils, GetURLOpensAddressesAndLogsAnEmptyOne) {
    std::vector<std::pair<std::string, std::string>> opened;
    auto old = rt::setURLOpener(
        [&](std::string_view url, std::string_view target) { opened.emplace_back(url, target); });
    LogCapture log;
    WebUtils::getURL("");
    WebUtils::getURL("https://qarn.test/bbs?qarn");
    WebUtils::getURL("https://qarn.test/", "_self");
    // The recording lambda refers to the local list, so the previous opener must be back before
    // this test returns.
    rt::setURLOpener(old);
    EXPECT_TRUE(log.has("getURL: url is null"));
    using Opened = std::pair<std::string, std::string>;
    EXPECT_EQ(opened, (std::vector<Opened>{{"https://qarn.test/bbs?qarn", "_blank"}, {"https://qarn.test/", "_self"}}));
}

TEST(WebUtils, PathAndAddressTexts) {
    EXPECT_EQ(WebUtils::getUrlFloder("assets/font/font1.xml"), "assets/font/");
    EXPECT_EQ(WebUtils::getUrlFloder("font1.xml"), "");
    // This one splits at backslashes only, so "a/b" below yields no folder, while getUrlFloder()
    // splits at forward slashes.
    EXPECT_EQ(WebUtils::getLocalFloder("C:\\qarn\\game.exe"), "C:\\qarn\\");
    EXPECT_EQ(WebUtils::getLocalFloder("a/b"), "");

    struct Case {
        const char* txt;
        const char* key;
        const char* path;
        const char* out;
    };
    const Case cases[] = {
        {"<img src='a.png'>", "src='", "pics/", "<img src='pics/a.png'>"},
        {"<img src='https://x.test/a.png'>", "src='", "pics/", "<img src='https://x.test/a.png'>"},
        {"<img src='http://x.test/a.png'>", "src='", "pics/", "<img src='http://x.test/a.png'>"},
        {"src='a' src='b'", "src='", "p/", "src='p/a' src='b'"},  // the first key only
        {"no key here", "src='", "p/", "no key here"},
    };
    for (const auto& c : cases) EXPECT_EQ(WebUtils::replaceUrl(c.txt, c.key, c.path), c.out) << c.txt;
}
