#pragma once
// The underline of an option list's current row: a thin yellow line that grows from the
// row's left end, and (while Chinese captions are on) the row's Chinese caption right-
// aligned under the row's right end. It never takes pointer input.
//
//   auto line = rt::make<SetBtnLine>();
//   row->addChild(line);
//   line->show(row->width(), "电脑等级 - 正常");
//   line->hide();
#include <memory>
#include <string>

#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"

namespace qarn {

class SetBtnLine : public rt::Sprite {
public:
    RT_CLASS("net.korrin.game.qarn.ui::SetBtnLine")

    // The caption field exists only when GameUI::SHOW_CN_TEXT is set now.
    SetBtnLine();
    void init();

    // Redraws the line `width` long, grows it from a tenth to full length over 0.3 s and
    // shows the caption `text` ending at `width`, whole even where it is wider than that.
    void show(double width, const std::string& text);
    // Invisible, caption emptied.
    void hide();

    const std::shared_ptr<rt::Shape>& line() const { return line_; }
    // None without Chinese captions.
    const rt::TextFieldPtr& caption() const { return caption_; }

private:
    std::shared_ptr<rt::Shape> line_ = std::make_shared<rt::Shape>();
    rt::TextFieldPtr caption_;
};

using SetBtnLinePtr = std::shared_ptr<SetBtnLine>;

}  // namespace qarn
