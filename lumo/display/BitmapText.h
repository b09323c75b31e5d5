#pragma once
// A text field drawn into a bitmap, optionally through filters (a glow as an outline),
// for text with device fonts (Chinese captions, names). With `autoUpdate` every change of
// the text or of its font, size or colour draws the picture again; other changes wait
// for the next `update()`.
//
//   auto name = rt::make<lumo::BitmapText>(true, 0xFFFFFF,
//       std::vector<rt::FilterPtr>{std::make_shared<rt::GlowFilter>(0x000000, 1, 3, 3, 3)});
//   name->setFontSize(16);
//   name->setText("木叶村");
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rt/Bitmap.h"
#include "rt/BitmapFilter.h"
#include "rt/TextField.h"
#include "rt/TextFormat.h"

namespace lumo {

class BitmapText : public rt::Bitmap {
public:
    RT_CLASS("net.korrin.lumo.display::BitmapText")
    explicit BitmapText(bool autoUpdate = true, uint32_t color = 0, std::vector<rt::FilterPtr> filers = {});

    bool autoUpdate;

    // The text field itself, for formatting; none after `destory`.
    const rt::TextFieldPtr& textfield() const { return textfield_; }

    // These change the text field and redraw when `autoUpdate` is set. Font, size and
    // colour go through the field's default text format.
    std::string text() const;
    void setText(std::string_view text);
    std::string font() const;
    void setFont(std::string_view font);
    double fontSize() const;
    void setFontSize(double size);
    uint32_t color() const;
    void setColor(uint32_t rgb);
    rt::TextFormat defaultTextFormat() const;
    void setDefaultTextFormat(const rt::TextFormat& format);
    void setTextFormat(const rt::TextFormat& format, int beginIndex = -1, int endIndex = -1);

    // These change only the text field; the picture follows at the next update.
    rt::TextFormat::Align align() const;
    void setAlign(rt::TextFormat::Align align);
    // The laid-out text's size; setting one sizes the text field's box.
    double textWidth() const;
    void setTextWidth(double w) { setWidth(w); }
    double textHeight() const;
    void setTextHeight(double h) { setHeight(h); }
    // The text field's box, not the display object's size.
    void setWidth(double w) override;
    void setHeight(double h) override;

    // Draws the text field into a new picture (10 pixels wider than its box, as high as
    // its text plus 10) and runs the filters over it, in order.
    void update();
    // Takes itself off its parent and lets go of the picture and the text field; later
    // changes and updates do nothing.
    void destory();

private:
    void changed();
    void mergeFormat(const rt::TextFormat& format);

    rt::TextFieldPtr textfield_;
    std::vector<rt::FilterPtr> filers_;
};

using BitmapTextPtr = std::shared_ptr<BitmapText>;

}  // namespace lumo
