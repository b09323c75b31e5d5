/*
 * Shows a laid-out text and tints its pixels in place, keeping an untinted copy from which the
 * tint can be undone.
 */
#include "lumo/display/BitmapFontText.h"

namespace lumo {

BitmapFontText::BitmapFontText(BitmapFontPtr font)
    : rt::Bitmap(nullptr, rt::PixelSnapping::Auto, true), font_(std::move(font)) {}

void BitmapFontText::setText(std::string_view text) {
    text_ = text;
    bitmapData = font_ ? font_->translate(text_) : nullptr;
    // Otherwise, undoing a tint would bring back the previous text's picture.
    untinted_.reset();
    smoothing = true;
    if (bitmapData) setWidth(bitmapData->width());
}

void BitmapFontText::colorTransform(const std::optional<rt::ColorTransform>& ct) {
    if (!ct) {
        // Shows a clone, because the next tint would otherwise alter the kept copy.
        if (untinted_) bitmapData = untinted_->clone();
        return;
    }
    if (!bitmapData) return;
    if (!untinted_) untinted_ = bitmapData->clone();
    bitmapData->colorTransform(bitmapData->rect(), *ct);
}

void BitmapFontText::dispose() {
    untinted_.reset();
    bitmapData.reset();
}

}  // namespace lumo
