/*
 * Checks a touch pad device as a table of named keys: setDown writes a name, and each query reads
 * the entry of its own name. Enabling leaves the table alone, disabling empties it, and writes are
 * still taken while it is off. The last test adds the input facade, which skips a disabled device
 * that would answer if asked directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "Keys.h"
#include "input/GameInputer.h"
#include "mob/input/ScreenPadInput.h"

using mobinput::heldKeys;
using mobinput::KEYS;
using qarn::ScreenPadInput;
using Names = std::set<std::string>;

TEST(ScreenPadInputTest, EachQueryAnswersTheKeyOfItsOwnName) {
    for (auto& [name, query] : KEYS) {
        ScreenPadInput pad;
        pad.setDown(name, true);
        EXPECT_EQ(heldKeys(pad), Names{name}) << name;
        pad.setDown(name, false);
        EXPECT_EQ(heldKeys(pad), Names{}) << name << " released";
    }
    ScreenPadInput pad;
    pad.setDown("transform", true);
    EXPECT_EQ(heldKeys(pad), Names{}) << "an unknown key name is held by no query";
}

TEST(ScreenPadInputTest, AnyKeyIsSelectOrBackOnly) {
    for (auto& [name, query] : KEYS) {
        ScreenPadInput pad;
        pad.setDown(name, true);
        // The names are C strings, so they are turned into std::string to compare text and not
        // addresses.
        bool menuKey = std::string(name) == "select" || std::string(name) == "back";
        EXPECT_EQ(pad.anyKey(), menuKey) << name;
    }
}

TEST(ScreenPadInputTest, SwitchingOffReleasesEveryKeyForGood) {
    ScreenPadInput pad;
    EXPECT_TRUE(pad.enabled());
    pad.setDown("attack", true);
    pad.setDown("back", true);
    pad.setEnabled(false);
    EXPECT_EQ(heldKeys(pad), Names{});
    pad.setEnabled(true);
    EXPECT_EQ(heldKeys(pad), Names{}) << "switching on does not bring the keys back";

    pad.setDown("jump", true);
    pad.setEnabled(true);
    EXPECT_EQ(heldKeys(pad), Names{"jump"}) << "switching on leaves the table as it is";
    pad.clear();
    EXPECT_EQ(heldKeys(pad), Names{});
}

TEST(ScreenPadInputTest, KeyWrittenWhileOffAnswersDirectlyButNotThroughTheFacade) {
    auto pad = std::make_shared<ScreenPadInput>();
    qarn::GameInputer::setInput("P1", {pad});
    pad->setEnabled(false);
    pad->setDown("attack", true);
    EXPECT_TRUE(pad->attack());
    EXPECT_FALSE(qarn::GameInputer::attack("P1"));
    pad->setEnabled(true);
    EXPECT_TRUE(pad->attack()) << "switching on keeps a key written while off";
    EXPECT_TRUE(qarn::GameInputer::attack("P1"));
    // The facade's list is shared by the whole program, so P1 is emptied to keep this pad out of
    // later tests.
    qarn::GameInputer::setInput("P1", {});
}
