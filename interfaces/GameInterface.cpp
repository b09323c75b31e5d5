/*
 * Builds the engine's own main-menu table as plain script objects. One overload of the row builder
 * makes a single row; the other starts from that row and hangs a sub-list on it, and
 * getDefaultMenu puts the rows in display order.
 */
#include "interfaces/GameInterface.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "rt/ClassSpace.h"

namespace qarn {

RT_REGISTER_CLASS(GameInterface);

namespace {

using Caption = std::pair<const char*, const char*>;  // txt, cn

rt::ObjectPtr entry(Caption caption) {
    auto o = rt::make<rt::Object>();
    o->set("txt", caption.first);
    o->set("cn", caption.second);
    return o;
}

// Only this overload writes `children`, so a plain row lacks the key rather than holding an empty
// list.
rt::ObjectPtr entry(Caption caption, std::initializer_list<Caption> children) {
    auto o = entry(caption);
    auto list = rt::make<rt::Array>();
    for (const Caption& child : children) list->items.emplace_back(entry(child));
    o->set("children", rt::Value(list));
    return o;
}

}  // namespace

std::shared_ptr<rt::Array> GameInterface::getDefaultMenu() {
    return rt::make<rt::Array>(std::vector<rt::Value>{
        entry({"TEAM PLAY", "小队模式"},
              {{"TEAM ACRADE", "闯关模式"}, {"TEAM VS PEOPLE", "2P对战"}, {"TEAM VS CPU", "对战电脑"}}),
        entry({"SINGLE PLAY", "单人模式"},
              {{"SINGLE ACRADE", "闯关模式"}, {"SINGLE VS PEOPLE", "2P对战"}, {"SINGLE VS CPU", "对战电脑"}}),
        entry({"OPTION", "游戏设置"}),
        entry({"TRAINING", "练习模式"}),
        entry({"CREDITS", "制作组"}),
        entry({"MORE GAMES", "更多游戏"}),
    });
}

}  // namespace qarn
