#pragma once
// Formats the text field of every Chinese caption: one default font, which the platform
// layer can lock to a font of its own, and an optional hook run after every formatting.
//
//   UIUtils::LOCK_FONT = "Droid Sans Fallback";          // the phone, at start-up
//   UIUtils::formatText(*caption, rt::TextFormat{.font = "楷体", .size = 20, .color = 0xFDED65});
#include <functional>
#include <optional>
#include <string>

#include "rt/TextField.h"
#include "rt/TextFormat.h"

namespace qarn {

class UIUtils {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.ui::UIUtils";

    static inline std::string DEFAULT_FONT = "黑体";
    // When set, replaces every font, also one the request names.
    static inline std::optional<std::string> LOCK_FONT;
    static inline std::function<void(rt::TextField&)> formatTextFunction;

    // With a request: the field's default format (for text set afterwards) becomes
    // DEFAULT_FONT overlaid with every field the request sets, then LOCK_FONT where that is
    // set. Without one the format is left alone. Either way the hook runs last.
    static void formatText(rt::TextField& text, const std::optional<rt::TextFormat>& textFormatParam = std::nullopt);
};

}  // namespace qarn
