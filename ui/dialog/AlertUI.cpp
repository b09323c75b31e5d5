/*
 * Sets up the shared dialog as a message box with a single button.
 */
#include "ui/dialog/AlertUI.h"

#include "rt/ClassSpace.h"

namespace qarn {

RT_REGISTER_CLASS(AlertUI);

AlertUI::AlertUI()
    : DialogUI({.boxHeight = 400,
                .cnHeight = 300,
                .cnFormat = {.size = 20, .color = 0xFFFFFF, .align = rt::TextFormat::Align::Center, .leading = 10},
                .buttons = {{.label = "OK", .cn = "知道了"}},
                .defaultSelect = 1,
                .backLabel = "OK"}) {}

// The back key arrives here as "OK" too; without closeBack nothing runs.
void AlertUI::onButton(const std::string& label) {
    if (label == "OK" && closeBack) closeBack();
}

}  // namespace qarn
