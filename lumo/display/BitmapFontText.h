#pragma once
// A bitmap display object showing a text in a bitmap font. The picture is laid out anew
// at every change of the text; a tint changes the picture's pixels and can be taken back.
//
//   auto caption = rt::make<lumo::BitmapFontText>(AssetManager::I().getFont("font1"));
//   caption->setText("PLAY");
//   caption->colorTransform(rt::ColorTransform{.redMultiplier = 1, .greenMultiplier = 0.8});
//   caption->colorTransform(std::nullopt);     // back to the untinted picture
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "lumo/display/BitmapFont.h"
#include "rt/Bitmap.h"
#include "rt/ColorTransform.h"

namespace lumo {

class BitmapFontText : public rt::Bitmap {
public:
    RT_CLASS("net.korrin.lumo.display::BitmapFontText")
    // Without a font (one that failed to load) no text has a picture.
    explicit BitmapFontText(BitmapFontPtr font);

    const std::string& text() const { return text_; }
    // Lays the text out into a new picture and shows it at its own width in pixels (a
    // horizontal scale set before is undone; the vertical scale stays). A tint taken back
    // afterwards shows the new text untinted.
    void setText(std::string_view text);

    // With a transform: tints the current picture in place (the first tint keeps an
    // untinted copy; a second tint goes on top of the first). With none: shows a fresh
    // copy of the untinted picture, when there was a tint.
    void colorTransform(const std::optional<rt::ColorTransform>& ct);

    // Lets go of the pictures.
    void dispose();

private:
    BitmapFontPtr font_;
    std::string text_;
    std::shared_ptr<rt::BitmapData> untinted_;
};

using BitmapFontTextPtr = std::shared_ptr<BitmapFontText>;

}  // namespace lumo
