/*
 * Adds one greyed caption to the anchor at construction and reuses it for every key. Each setKey
 * call replaces the text, then measures, scales and centres it again, so the result does not
 * depend on the key shown before.
 */
#include "ui/KeyMapping.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "ctrl/AssetManager.h"
#include "lumo/input/LumoKeyCode.h"
#include "rt/ColorMatrixFilter.h"

namespace qarn {

namespace {

bool isDirection(const std::string& keyId) {
    return keyId == "up" || keyId == "down" || keyId == "left" || keyId == "right";
}

// Saturation 0 (luminance weights) and brightness lowered by 100.
std::shared_ptr<rt::ColorMatrixFilter> greyDarkFilter() {
    // The three colour rows are identical, which makes the result grey, and the weights add up to
    // 1: white 255 becomes 155. The last row leaves alpha alone.
    constexpr double r = 0.3086, g = 0.6094, b = 0.0820, dark = -100;
    const double m[20] = {r, g, b, 0, dark, r, g, b, 0, dark, r, g, b, 0, dark, 0, 0, 0, 1, 0};
    return std::make_shared<rt::ColorMatrixFilter>(m);
}

}  // namespace

KeyMapping::KeyMapping(rt::ContainerPtr anchor, std::string id, std::string englishName, std::string chineseName)
    : mc(std::move(anchor)),
      keyId(std::move(id)),
      name(std::move(englishName)),
      cn(std::move(chineseName)),
      caption_(rt::make<lumo::BitmapFontText>(AssetManager::I()->getFont("font1"))) {
    caption_->filters = {greyDarkFilter()};
    mc->addChild(caption_);
}

void KeyMapping::setKey(unsigned code, std::optional<std::string> keyName) {
    std::string text = keyName ? *keyName : lumo::LumoKeyCode::code2name(static_cast<int>(code)).value_or("");
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    // Back to full size before measuring, or the previous key's scale would distort the width
    // compared below.
    caption_->scaleX = caption_->scaleY = 1;
    caption_->setText(text);

    const bool direction = isDirection(keyId);
    const double maxWidth = direction ? 40 : 60;
    const double baseScale = direction ? 0.8 : 1;
    const double shift = direction ? 5 : 0;
    const double fullWidth = caption_->width();
    // The limit is tested against the unscaled width: a direction name 80 px wide gets 40 / 80 =
    // 0.5, one 40 px wide gets 0.8 and ends up 32 px wide.
    const double scale = fullWidth > maxWidth ? maxWidth / fullWidth : baseScale;
    caption_->scaleX = caption_->scaleY = scale;
    caption_->x = -caption_->width() / 2;
    caption_->y = -caption_->height() / 2 + shift;
}

}  // namespace qarn
