#pragma once
// The pictures of the touch controls, embedded with the app, by name. The pads lay their
// buttons out by each picture's pixel size times ScreenPadUtils::scale.
//
//   auto picture = ScreenPadAsset::picture(ScreenPadAsset::ATTACK);
#include <string_view>

#include "rt/BitmapData.h"

namespace qarn {

class ScreenPadAsset {
public:
    static constexpr const char* ARROW = "arrow";  // direction pad (both presets)
    static constexpr const char* LIGHT = "light";  // highlight of a pressed direction
    static constexpr const char* ATTACK = "attack";
    static constexpr const char* JUMP = "jump";    // preset "TYPE 1"
    static constexpr const char* JUMP2 = "jump2";  // preset "TYPE 2"
    static constexpr const char* SKILL = "skill";
    static constexpr const char* DASH = "dash";
    static constexpr const char* SPSKILL = "spskill";  // super skill
    static constexpr const char* SPECIAL = "special";
    static constexpr const char* WANJIE = "wanjie";  // transformation
    static constexpr const char* PAUSE = "pause";    // fight pad
    static constexpr const char* CANCEL = "cancel";  // back button of the select-screen pad

    // A new copy of the named picture; none, with a trace line, for any other name.
    static rt::BitmapDataPtr picture(std::string_view name);
};

}  // namespace qarn
