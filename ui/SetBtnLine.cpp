#include "ui/SetBtnLine.h"

#include <algorithm>

#include "rt/ClassSpace.h"
#include "rt/Tween.h"
#include "ui/GameUI.h"
#include "ui/UIUtils.h"

namespace qarn {

RT_REGISTER_CLASS(SetBtnLine);

namespace {

// A text field's gutters on both sides of its text, together.
constexpr double CAPTION_GUTTERS = 4;

}  // namespace

SetBtnLine::SetBtnLine() {
    mouseEnabled = false;
    mouseChildren = false;
    if (GameUI::SHOW_CN_TEXT) {
        caption_ = rt::make<rt::TextField>();
        caption_->y = 4;
        UIUtils::formatText(*caption_, rt::TextFormat{.font = "楷体",
                                                      .size = 20,
                                                      .color = 0xFDED65,
                                                      .align = rt::TextFormat::Align::Right});
    }
}

void SetBtnLine::init() {
    addChild(line_);
    if (caption_) addChild(caption_);
}

void SetBtnLine::show(double width, const std::string& text) {
    auto& g = line_->graphics;
    g.clear();
    g.lineStyle(1, 0xFDED65, 1);
    g.moveTo(0, 0);
    g.lineTo(width, 0);
    line_->scaleX = 0.1;
    rt::Tween::to(line_, 0.3, {.scaleX = 1});
    visible = true;
    if (caption_) {
        caption_->setText(text);
        // The box spans the row; a caption wider than a short row (a Chinese caption
        // under "OK") widens it leftwards, so the caption still ends under the row's right
        // end and shows whole. It ends under the caption's line (and its gutters), so the
        // row's bounds end where its caption does.
        const double boxWidth = std::max(width, caption_->textWidth() + CAPTION_GUTTERS);
        caption_->x = width - boxWidth;
        caption_->setWidth(boxWidth);
        caption_->setHeight(caption_->textHeight() + CAPTION_GUTTERS);
    }
}

void SetBtnLine::hide() {
    visible = false;
    if (caption_) caption_->setText("");
}

}  // namespace qarn
