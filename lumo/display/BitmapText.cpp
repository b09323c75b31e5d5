/*
 * Draws a text field, with filters, into a bitmap that is shown in its place. Setters for text,
 * font, size, color and format change the field and then go through changed(), which redraws only
 * when autoUpdate is on; otherwise the picture stays as it was until update() is called. destory
 * drops the field, and the null checks throughout let later calls fall back to defaults or do
 * nothing.
 */
#include "lumo/display/BitmapText.h"

#include "rt/BitmapData.h"
#include "rt/DisplayObjectContainer.h"

namespace lumo {

BitmapText::BitmapText(bool autoUpdateIn, uint32_t color, std::vector<rt::FilterPtr> filers)
    : rt::Bitmap(nullptr, rt::PixelSnapping::Auto, true),
      autoUpdate(autoUpdateIn),
      textfield_(rt::make<rt::TextField>()),
      filers_(std::move(filers)) {
    // Goes through changed(), so with autoUpdate on a first picture is drawn during construction,
    // before there is any text.
    setColor(color);
}

void BitmapText::changed() {
    if (autoUpdate) update();
}

void BitmapText::mergeFormat(const rt::TextFormat& format) {
    if (textfield_) textfield_->setDefaultTextFormat(format);
}

std::string BitmapText::text() const { return textfield_ ? textfield_->text() : std::string(); }

void BitmapText::setText(std::string_view text) {
    if (!textfield_) return;
    textfield_->setText(text);
    changed();
}

std::string BitmapText::font() const { return defaultTextFormat().font.value_or(""); }

void BitmapText::setFont(std::string_view font) {
    mergeFormat({.font = std::string(font)});
    changed();
}

double BitmapText::fontSize() const { return defaultTextFormat().size.value_or(0); }

void BitmapText::setFontSize(double size) {
    mergeFormat({.size = size});
    changed();
}

uint32_t BitmapText::color() const { return defaultTextFormat().color.value_or(0); }

void BitmapText::setColor(uint32_t rgb) {
    mergeFormat({.color = rgb});
    changed();
}

// After destory this is an empty format, so the getters built on it give "", 0, 0 and Left.
rt::TextFormat BitmapText::defaultTextFormat() const {
    return textfield_ ? textfield_->defaultTextFormat() : rt::TextFormat{};
}

void BitmapText::setDefaultTextFormat(const rt::TextFormat& format) {
    mergeFormat(format);
    changed();
}

void BitmapText::setTextFormat(const rt::TextFormat& format, int beginIndex, int endIndex) {
    if (!textfield_) return;
    textfield_->setTextFormat(format, beginIndex, endIndex);
    changed();
}

rt::TextFormat::Align BitmapText::align() const { return defaultTextFormat().align.value_or(rt::TextFormat::Align::Left); }

void BitmapText::setAlign(rt::TextFormat::Align align) { mergeFormat({.align = align}); }

double BitmapText::textWidth() const { return textfield_ ? textfield_->textWidth() : 0; }

double BitmapText::textHeight() const { return textfield_ ? textfield_->textHeight() : 0; }

// Sizes the text field, not the bitmap on display; the picture follows at the next update.
void BitmapText::setWidth(double w) {
    if (textfield_) textfield_->setWidth(w);
}

// Holds only until the next update, which sets the height from the measured text.
void BitmapText::setHeight(double h) {
    if (textfield_) textfield_->setHeight(h);
}

void BitmapText::update() {
    if (!textfield_) return;
    // The format goes on first, so that the height is measured with the text's new size.
    textfield_->setTextFormat(textfield_->defaultTextFormat());
    // The field gets 10 spare pixels in height and the picture 10 in width: text 30 high in a
    // field 200 wide gives a picture of 210 by 40.
    textfield_->setHeight(textfield_->textHeight() + 10);
    auto picture = rt::BitmapData::make(textfield_->width() + 10, textfield_->height(), true, 0);
    picture->draw(*textfield_);
    // Filters run in list order on the same picture, each working on the previous one's result, so
    // their order matters.
    for (const auto& filter : filers_) picture->applyFilter(*picture, picture->rect(), {0, 0}, *filter);
    bitmapData = std::move(picture);
}

void BitmapText::destory() {
    // Needs the object to be owned by a shared_ptr when it has a parent, because removal passes a
    // shared pointer to itself.
    if (auto p = parent()) p->removeChild(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
    bitmapData.reset();
    textfield_.reset();
}

}  // namespace lumo
