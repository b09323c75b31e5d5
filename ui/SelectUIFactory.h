#pragma once
// Makes the select screen's player cursors, each with its clip, its side's pick record
// (GameData's, as it is at that moment) and its preview stack holding one empty card.
//
//   auto p2 = SelectUIFactory::createSelecter(2);   // frame 2, "P2", GameData::p2Select
#include <string_view>

#include "ui/SelecterItemUI.h"

namespace qarn {

class SelectUIFactory {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.ui.select::SelectUIFactory";
    static constexpr double P1_PREVIEW_X = 10;
    static constexpr double P2_PREVIEW_X = 800 - 265;
    static constexpr double PREVIEW_Y = 600 - 80;

    static SelecterItemUIPtr createSelecter(int playerType = 1);

    SelectUIFactory() = delete;
};

}  // namespace qarn
