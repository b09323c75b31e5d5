/*
 * Checks the contents of the default menu and the copying of SetBtnEvent. describe flattens a menu
 * into lines of text, so a whole table can be compared with kDefaultMenu at once, also after
 * another copy has been changed. The event tests pass a SetBtnEvent from one dispatcher to
 * another, or clone it through its base class, and check that type, flags and fields survive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interfaces/GameInterface.h"
#include "interfaces/SetBtnEvent.h"

using qarn::GameInterface;
using qarn::SetBtnEvent;

namespace {

// One line per entry: "txt cn", then " > " and its children as "txt cn" joined by ", ";
// "+func" marks an entry that carries a function.
std::vector<std::string> describe(const rt::Array& menu) {
    auto caption = [](const rt::Object& e) {
        return e.get("txt").toString() + " " + e.get("cn").toString() + (e.has("func") ? " +func" : "");
    };
    std::vector<std::string> lines;
    for (const auto& item : menu.items) {
        auto e = item.toObject();
        std::string line = caption(*e);
        // The cast gives null both for a missing entry and for one of another type. The has check
        // below tells them apart, so a children value that is not an array shows up in the text.
        if (auto children = e->get("children").as<rt::Array>()) {
            line += " >";
            for (size_t i = 0; i < children->items.size(); ++i)
                line += (i ? ", " : " ") + caption(*children->items[i].toObject());
        } else if (e->has("children")) {
            line += " > not a list";
        }
        lines.push_back(line);
    }
    return lines;
}

// Compared exactly, so order and spelling count, and a default entry that carried a function would
// fail through its " +func".
const std::vector<std::string> kDefaultMenu = {
    "TEAM PLAY 小队模式 > TEAM ACRADE 闯关模式, TEAM VS PEOPLE 2P对战, TEAM VS CPU 对战电脑",
    "SINGLE PLAY 单人模式 > SINGLE ACRADE 闯关模式, SINGLE VS PEOPLE 2P对战, SINGLE VS CPU 对战电脑",
    "OPTION 游戏设置",
    "TRAINING 练习模式",
    "CREDITS 制作组",
    "MORE GAMES 更多游戏",
};

}  // namespace

TEST(DefaultMenu, EntriesInOrderWithTheirCaptions) {
    EXPECT_EQ(describe(*GameInterface::getDefaultMenu()), kDefaultMenu);
}

TEST(DefaultMenu, EveryCallGivesANewTable) {
    auto first = GameInterface::getDefaultMenu();
    auto second = GameInterface::getDefaultMenu();
    ASSERT_NE(first, second);

    // The changes reach several depths: a caption, a nested list, an added function and the length
    // of the table itself.
    auto team = first->items[0].toObject();
    team->set("txt", "CHANGED");
    team->get("children").as<rt::Array>()->items.pop_back();
    first->items[2].toObject()->set("func", rt::Value(rt::Function::wrap([] {})));
    first->items.pop_back();

    // second was built before the changes and would show storage shared between tables; the fresh
    // call would show a changed template.
    EXPECT_EQ(describe(*second), kDefaultMenu);
    EXPECT_EQ(describe(*GameInterface::getDefaultMenu()), kDefaultMenu);
}

TEST(SetBtnEvent, TypeNames) {
    EXPECT_STREQ(SetBtnEvent::SELECT, "SELECT");
    EXPECT_STREQ(SetBtnEvent::OPTION_CHANGE, "OPTION_CHANGE");
    EXPECT_STREQ(SetBtnEvent::APPLY_SET, "APPLY_SET");
    EXPECT_STREQ(SetBtnEvent::CANCEL_SET, "CANCEL_SET");
}

// A row sends its event; its group re-sends a copy to the group's own listeners.
TEST(SetBtnEvent, GroupResendsACopyWithTypeFlagsAndFields) {
    auto row = rt::make<rt::EventDispatcher>();
    auto group = rt::make<rt::EventDispatcher>();
    // The row's event is not passed on itself: dispatching a copy lets the group become its target
    // while the original keeps the row.
    rt::Listener resend = [&](rt::Event& e) { group->dispatchEvent(e.as<SetBtnEvent>()->newEvent()); };
    row->addEventListener(SetBtnEvent::OPTION_CHANGE, resend);
    // Holds the received event beyond the dispatch, so it can be examined and changed afterwards.
    std::shared_ptr<SetBtnEvent> heard;
    group->addEventListener(SetBtnEvent::OPTION_CHANGE,
                            [&](rt::Event& e) { heard = e.self<SetBtnEvent>(); });

    // Both flags are set to true so that a copy that dropped them would be noticed.
    auto sent = std::make_shared<SetBtnEvent>(SetBtnEvent::OPTION_CHANGE, true, true);
    sent->selectedLabel = "COM LEVEL";
    sent->optionKey = "AI_level";
    sent->optionValue = 3;
    row->dispatchEvent(sent);

    ASSERT_TRUE(heard);
    EXPECT_NE(heard, sent);
    EXPECT_EQ(heard->type(), "OPTION_CHANGE");
    EXPECT_TRUE(heard->bubbles());
    EXPECT_TRUE(heard->cancelable());
    EXPECT_EQ(heard->selectedLabel, "COM LEVEL");
    EXPECT_EQ(heard->optionKey, "AI_level");
    EXPECT_EQ(heard->optionValue, rt::Value(3));
    EXPECT_EQ(heard->target(), group) << "the copy is the group's own event";

    // Writing to the copy must not reach the original, whose target must also still be the row
    // after the second dispatch.
    heard->optionKey = "fightTime";
    EXPECT_EQ(sent->optionKey, "AI_level");
    EXPECT_EQ(sent->target(), row);
}

TEST(SetBtnEvent, CloneThroughTheBaseKeepsTheFields) {
    SetBtnEvent chosen(SetBtnEvent::SELECT);
    chosen.selectedLabel = "P1 KEY SET";
    // Only the base type is visible at the call, so the fields survive only if clone is overridden
    // to build a SetBtnEvent.
    const rt::Event& base = chosen;
    auto copy = std::dynamic_pointer_cast<SetBtnEvent>(base.clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->type(), "SELECT");
    EXPECT_FALSE(copy->bubbles());
    EXPECT_EQ(copy->selectedLabel, "P1 KEY SET");
    // An option value that was not set stays undefined in the copy and does not turn into 0 or
    // null.
    EXPECT_TRUE(copy->optionValue.isUndefined());
}
