/*
 * Sets up the shared dialog as a question with two answers.
 */
#include "ui/dialog/ConfrimUI.h"

#include "rt/ClassSpace.h"

namespace qarn {

RT_REGISTER_CLASS(ConfrimUI);

ConfrimUI::ConfrimUI()
    : DialogUI({.boxHeight = 300,
                .cnHeight = 100,
                .cnFormat = {.size = 20, .color = 0xFFFFFF, .align = rt::TextFormat::Align::Center},
                .buttons = {{.label = "YES", .cn = "是"}, {.label = "NO", .cn = "否"}},
                .defaultSelect = 1,
                .backLabel = "NO"}) {}

// The back key arrives as "NO", so noBack also handles backing out; an unset callback is skipped.
void ConfrimUI::onButton(const std::string& label) {
    if (label == "YES" && yesBack) yesBack();
    if (label == "NO" && noBack) noBack();
}

}  // namespace qarn
