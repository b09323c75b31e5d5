/*
 * Layers a caption's format: default font, then the request, then the locked font, merged last so
 * it overrides a named one.
 */
#include "ui/UIUtils.h"

namespace qarn {

void UIUtils::formatText(rt::TextField& text, const std::optional<rt::TextFormat>& textFormatParam) {
    if (textFormatParam) {
        rt::TextFormat format{.font = DEFAULT_FONT};
        format.merge(*textFormatParam);
        if (LOCK_FONT) format.font = *LOCK_FONT;
        text.setDefaultTextFormat(format);
    }
    if (formatTextFunction) formatTextFunction(text);
}

}  // namespace qarn
