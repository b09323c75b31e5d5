#pragma once
// A text field: formatted text in a box, drawn with device fonts (Chinese included).
//
// The box is the field's own size: `setWidth`/`setHeight` size the box and never scale
// the field, and the text is drawn inside a 2-pixel gutter and clipped to the box. With
// auto-size the box follows the text: from the left keeps x, from the centre keeps the
// middle, from the right keeps the right edge (with word wrap only the height follows).
// Text set by `setText`, `appendText` or `setHtmlText` takes the default format; ranges
// take formats by `setTextFormat`. Indices count characters.
//
// Pointer input: a plain field is transparent to taps (`mouseEnabled` false). Setting
// HTML text or a format that holds a link turns `mouseEnabled` on; a click or tap on a
// link then opens its address in the system browser and sends a "link" TextEvent (an
// "event:" link only sends the event).
//
//   auto tf = rt::make<rt::TextField>();
//   tf->setDefaultTextFormat({.font = "黑体", .size = 20, .color = 0xFFFFFF});
//   tf->setAutoSize(rt::TextField::AutoSize::Left);
//   tf->setText("你好");
//   tf->setHtmlText("<a href='https://example.org/' target='_blank'>site</a><br/>next");
#include <memory>
#include <string>
#include <string_view>

#include "rt/DisplayObject.h"
#include "rt/StyledText.h"
#include "rt/TextFormat.h"

namespace rt {

class TextField : public DisplayObject {
public:
    RT_CLASS("rt::TextField")
    enum class AutoSize { None, Left, Center, Right };

    TextField();
    ~TextField() override;

    const std::string& text() const { return text_.text(); }
    void setText(std::string_view text);
    void appendText(std::string_view text);
    // The text and its formats as HTML (one <p> per paragraph).
    std::string htmlText() const;
    void setHtmlText(std::string_view html);
    int length() const { return static_cast<int>(text_.length()); }

    // The format of text set afterwards. Setting merges: fields `format` leaves unset keep
    // their values. Text already there keeps its formats.
    const TextFormat& defaultTextFormat() const { return defaultFormat_; }
    void setDefaultTextFormat(const TextFormat& format);
    // Merges `format` onto [beginIndex, endIndex): both -1 is the whole text, an end of -1
    // the one character at beginIndex. Alignment and leading go to the whole paragraphs
    // the range touches. An index outside the text throws ScriptError.
    void setTextFormat(const TextFormat& format, int beginIndex = -1, int endIndex = -1);
    // The fields that are the same over the range (same index rules; the default format
    // for an empty text).
    TextFormat getTextFormat(int beginIndex = -1, int endIndex = -1) const;

    // The box: setting one sizes the box, not the scale.
    void setWidth(double w) override;
    void setHeight(double h) override;

    // Size of the laid-out text, without the gutter.
    double textWidth() const { return textWidth_; }
    double textHeight() const { return textHeight_; }
    // Lines after wrapping; an empty text has one.
    int numLines() const { return numLines_; }

    // Whether HTML line breaks and paragraphs break lines.
    bool multiline() const { return multiline_; }
    void setMultiline(bool on) { multiline_ = on; }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize mode);
    // Kept for scripts that switch it; text selection is not drawn.
    bool selectable = true;

    bool border() const { return border_; }
    void setBorder(bool on);
    uint32_t borderColor() const { return borderColor_; }
    void setBorderColor(uint32_t rgb);
    bool background() const { return background_; }
    void setBackground(bool on);
    uint32_t backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(uint32_t rgb);

    // The character under a point of the field's own space, -1 when there is none.
    int getCharIndexAtPoint(double x, double y) const;
    // The family of the device font that draws the character at `index` ("" for none): the
    // font actually chosen, after the lock font and fallbacks.
    std::string fontFamilyAt(int index) const;

    Rectangle contentBounds() const override { return {0, 0, boxWidth_, boxHeight_}; }
    bool isInteractive() const override { return true; }
    uint64_t contentVersion() const override { return version_; }
    void paintContent(PaintContext& ctx) const override;

    // A "click" or "touchTap" on the field follows the link under the event's stage point.
    bool dispatchEvent(const EventPtr& event) override;
    using DisplayObject::dispatchEvent;

private:
    // A character range as the format calls take it: (-1, -1) is the whole text, (i, -1)
    // the one character at i. Out of bounds raises ScriptError.
    std::pair<int, int> range(int beginIndex, int endIndex) const;
    struct Layout;
    // Lays the text out again, fits the box when auto-sizing and bumps the version.
    void changed();
    // One pango layout per paragraph, measured.
    void layOut();
    void fitBox();
    void place();
    void followLink(const Event& event);
    bool hasLink() const;

    StyledText text_;
    TextFormat defaultFormat_;
    double boxWidth_ = 100;
    double boxHeight_ = 100;
    double textWidth_ = 0;
    double textHeight_ = 0;
    int numLines_ = 1;
    bool multiline_ = false;
    bool wordWrap_ = false;
    AutoSize autoSize_ = AutoSize::None;
    bool border_ = false;
    uint32_t borderColor_ = 0x000000;
    bool background_ = false;
    uint32_t backgroundColor_ = 0xFFFFFF;
    uint64_t version_ = 1;
    std::unique_ptr<Layout> layout_;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace rt
