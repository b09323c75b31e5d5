/*
 * Lays formatted text out with pango, one layout per paragraph, and paints it with cairo inside a
 * clipped box. Changes to text, format, box size or wrapping end in changed(), which measures the
 * text, fits the box, places the paragraphs and raises the version. Border and background changes
 * only raise the version, as they move nothing. Painting, hit testing, font queries and paragraph
 * formatting read the stored paragraphs, so those must match the current text. A click or tap goes
 * through the hit test to find its link.
 */
#include "rt/TextField.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <pango/pangocairo.h>

#include "rt/Fonts.h"
#include "rt/HtmlText.h"
#include "rt/MouseEvent.h"
#include "rt/Navigate.h"
#include "rt/TouchEvent.h"
#include "rt/PaintContext.h"
#include "rt/ScriptError.h"
#include "rt/TextEvent.h"

namespace rt {

namespace {

// Gives back one GObject reference: pango contexts and layouts are reference counted and must not
// be deleted.
struct GUnref {
    void operator()(gpointer p) const {
        if (p) g_object_unref(p);
    }
};
using LayoutPtr = std::unique_ptr<PangoLayout, GUnref>;
using ContextPtr = std::unique_ptr<PangoContext, GUnref>;

// Space between the box and the text on every side.
constexpr double kGutter = 2;

// Pango counts in 1/1024 pixel, so 1.5 pixels become 1536 units; rounding to the nearest unit
// avoids cutting fractions off.
int pangoUnits(double px) { return static_cast<int>(std::lround(px * PANGO_SCALE)); }

double pixels(int units) { return static_cast<double>(units) / PANGO_SCALE; }

// A context that lays text out the same at every drawing scale: no metric hinting and no
// rounding of glyph positions.
ContextPtr makeContext() {
    ContextPtr ctx(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    // The context copies the options, so they can be destroyed right after.
    pango_cairo_context_set_font_options(ctx.get(), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(ctx.get(), FALSE);
    return ctx;
}

// Makes a new description that the caller must free. The size is absolute, in pixels and not
// points, so the screen resolution has no say: 20 gives 20480 units. Unset fields fall back to 12
// pixels, normal weight and upright, and sizes are held between 1 and 1000.
PangoFontDescription* describe(const TextFormat& f) {
    PangoFontDescription* d = pango_font_description_new();
    std::string families = Fonts::instance().familyList(f.font.value_or(""));
    pango_font_description_set_family(d, families.c_str());
    pango_font_description_set_absolute_size(d, std::clamp(f.size.value_or(12), 1.0, 1000.0) * PANGO_SCALE);
    pango_font_description_set_weight(d, f.bold.value_or(false) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d, f.italic.value_or(false) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return d;
}

// Offsets are bytes from the start of the layout's own text, the end excluded. The list takes
// ownership of the attribute, so the caller must not free it.
void addAttribute(PangoAttrList* list, PangoAttribute* a, size_t begin, size_t end) {
    a->start_index = static_cast<guint>(begin);
    a->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list, a);
}

void addRunAttributes(PangoAttrList* list, const TextFormat& f, size_t begin, size_t end) {
    PangoFontDescription* d = describe(f);
    addAttribute(list, pango_attr_font_desc_new(d), begin, end);
    pango_font_description_free(d);
    uint32_t c = f.color.value_or(0);
    // Pango colours have 16 bits a channel; times 257 maps the 8-bit range exactly, 0xFF to 0xFFFF
    // and 0x80 to 0x8080.
    addAttribute(list,
                 pango_attr_foreground_new(static_cast<guint16>(((c >> 16) & 0xFF) * 257),
                                           static_cast<guint16>(((c >> 8) & 0xFF) * 257),
                                           static_cast<guint16>((c & 0xFF) * 257)),
                 begin, end);
    if (f.underline.value_or(false)) addAttribute(list, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), begin, end);
    if (double ls = f.letterSpacing.value_or(0); ls != 0)
        addAttribute(list, pango_attr_letter_spacing_new(pangoUnits(ls)), begin, end);
}

// An address that is set but empty counts as no link, so merging an empty one takes a link off a
// range.
bool isLink(const TextFormat& f) { return f.url && !f.url->empty(); }

}  // namespace

// One pango layout per paragraph, so that alignment and leading are per paragraph.
struct TextField::Layout {
    struct Paragraph {
        size_t first = 0;  // characters [first, last), the line break excluded
        size_t last = 0;
        // Pango's byte indices start at 0 in each paragraph; adding this turns them into offsets
        // in the whole text.
        size_t byteBegin = 0;
        LayoutPtr layout;
        TextFormat::Align align = TextFormat::Align::Left;
        double leading = 0;
        // The position is filled in by place() once the box has its final width; the size is
        // measured earlier by layOut().
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
    };
    ContextPtr context = makeContext();
    std::vector<Paragraph> paragraphs;
    std::string lockFont;  // the lock font it was laid out under
};

TextField::TextField() : layout_(std::make_unique<Layout>()) {
    mouseEnabled = false;
    // Every field is set here and later changes only merge, so the default format never has an
    // unset field.
    defaultFormat_ = TextFormat{.font = "Times New Roman",
                                .size = 12,
                                .color = 0x000000,
                                .bold = false,
                                .italic = false,
                                .underline = false,
                                .align = TextFormat::Align::Left,
                                .leading = 0,
                                .letterSpacing = 0,
                                .url = "",
                                .target = ""};
    // Even an empty text gets one paragraph, which gives the field a line and a text height from
    // the start.
    changed();
}

// Defined here because the header only declares Layout, and unique_ptr needs the full type to
// delete it.
TextField::~TextField() = default;

void TextField::setText(std::string_view t) {
    StyledText next;
    next.assign(t, defaultFormat_);
    // The same text again under the same fonts (a label set every frame) changes nothing.
    if (next == text_ && layout_->lockFont == Fonts::instance().lockFont()) return;
    text_ = std::move(next);
    changed();
}

void TextField::appendText(std::string_view t) {
    text_.append(t, defaultFormat_);
    changed();
}

std::string TextField::htmlText() const { return HtmlText::write(text_); }

void TextField::setHtmlText(std::string_view html) {
    text_ = HtmlText::parse(html, defaultFormat_, multiline_);
    // Only switched on, never off: later text without links leaves the setting as it is.
    if (hasLink()) mouseEnabled = true;
    changed();
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
    defaultFormat_.merge(format);
    changed();
}

std::pair<int, int> TextField::range(int beginIndex, int endIndex) const {
    int n = length();
    int begin = beginIndex, end = endIndex;
    // With 5 characters, (-1, -1) gives [0, 5), (3, -1) gives [3, 4), and (5, -1) throws because
    // its end would be 6. A begin of -1 with another end throws too, while an empty range such as
    // (2, 2) passes.
    if (beginIndex == -1 && endIndex == -1) {
        begin = 0;
        end = n;
    } else if (endIndex == -1) {
        end = beginIndex + 1;
    }
    if (begin < 0 || end > n || begin > end) throw ScriptError("The supplied index is out of bounds.");
    return {begin, end};
}

void TextField::setTextFormat(const TextFormat& format, int beginIndex, int endIndex) {
    auto [begin, end] = range(beginIndex, endIndex);
    // An empty range has no last character, and end - 1 below relies on there being one.
    if (begin == end) return;
    // Alignment and leading belong to whole paragraphs, line breaks included.
    TextFormat chars = format, paragraph;
    chars.align.reset();
    chars.leading.reset();
    paragraph.align = format.align;
    paragraph.leading = format.leading;
    text_.applyFormat(chars, static_cast<size_t>(begin), static_cast<size_t>(end));
    if (paragraph.align || paragraph.leading) {
        const auto& ps = layout_->paragraphs;
        // Finds the paragraph of a character as the last one that starts at or before it, so a
        // line break counts to the paragraph it ends. In "ab\ncd" the paragraphs start at 0 and 3,
        // and the break at 2 belongs to the first. The layout from before this call still serves,
        // since formats move no characters.
        auto holding = [&](size_t i) {
            size_t k = 0;
            while (k + 1 < ps.size() && ps[k + 1].first <= i) ++k;
            return k;
        };
        size_t first = holding(static_cast<size_t>(begin)), last = holding(static_cast<size_t>(end - 1));
        // Reaches to the start of the next paragraph to take in the line break: in "ab\ncd" the
        // range [1, 2) widens to [0, 3).
        text_.applyFormat(paragraph, ps[first].first, last + 1 < ps.size() ? ps[last + 1].first : text_.length());
    }
    if (isLink(format)) mouseEnabled = true;
    changed();
}

TextFormat TextField::getTextFormat(int beginIndex, int endIndex) const {
    auto [begin, end] = range(beginIndex, endIndex);
    return text_.formatOf(static_cast<size_t>(begin), static_cast<size_t>(end), defaultFormat_);
}

void TextField::setWidth(double w) {
    // A negative width becomes 0. With auto-size on and no wrapping, changed() replaces this width
    // by that of the text.
    boxWidth_ = std::max(0.0, w);
    changed();
}

void TextField::setHeight(double h) {
    boxHeight_ = std::max(0.0, h);
    changed();
}

void TextField::setWordWrap(bool on) {
    wordWrap_ = on;
    changed();
}

void TextField::setAutoSize(AutoSize mode) {
    autoSize_ = mode;
    changed();
}

void TextField::setBorder(bool on) {
    border_ = on;
    ++version_;
}

void TextField::setBorderColor(uint32_t rgb) {
    borderColor_ = rgb & 0xFFFFFF;
    ++version_;
}

void TextField::setBackground(bool on) {
    background_ = on;
    ++version_;
}

void TextField::setBackgroundColor(uint32_t rgb) {
    backgroundColor_ = rgb & 0xFFFFFF;
    ++version_;
}

// The order matters: layOut() wraps to the current box width, fitBox() needs the measured text,
// and place() aligns within the width that fitBox() settled.
void TextField::changed() {
    layOut();
    fitBox();
    place();
    ++version_;
}

void TextField::layOut() {
    auto& paragraphs = layout_->paragraphs;
    paragraphs.clear();
    // setText() compares this to notice that the same text has to be laid out again under another
    // lock font.
    layout_->lockFont = Fonts::instance().lockFont();
    const std::string& s = text_.text();
    size_t pos = 0;
    while (true) {
        // With no further break the search gives npos, which min() turns into the end of the text.
        size_t end = std::min(s.find_first_of("\r\n", pos), s.size());
        Layout::Paragraph p;
        p.byteBegin = pos;
        p.first = text_.charIndex(pos);
        p.last = text_.charIndex(end);
        // An empty paragraph takes the format of the line break that makes it.
        size_t formatIndex = p.first < text_.length() ? p.first : p.first - (p.first > 0 ? 1 : 0);
        // In "ab\n" the second paragraph starts at 3, the text's length, so the index steps back
        // to the break at 2. An empty text stays at index 0 and hands over the default format.
        const TextFormat& pf = text_.formatAt(formatIndex, defaultFormat_);
        p.align = pf.align.value_or(TextFormat::Align::Left);
        p.leading = pf.leading.value_or(0);

        p.layout.reset(pango_layout_new(layout_->context.get()));
        PangoLayout* l = p.layout.get();
        pango_layout_set_text(l, s.data() + pos, static_cast<int>(end - pos));
        PangoFontDescription* d = describe(pf);
        // No run covers an empty paragraph, so this base font alone decides the height of its
        // line.
        pango_layout_set_font_description(l, d);
        pango_font_description_free(d);
        PangoAttrList* attrs = pango_attr_list_new();
        for (const auto& r : text_.runs()) {
            // Runs count characters across the whole text, while pango wants bytes within the
            // paragraph. In "你好\nab" a run over characters 3 to 5 is bytes 7 to 9; the second
            // paragraph begins at byte 7, so it gets 0 to 2, and the first gets nothing.
            size_t b = std::max(text_.byteOffset(r.begin), pos), e = std::min(text_.byteOffset(r.end), end);
            if (b < e) addRunAttributes(attrs, r.format, b - pos, e - pos);
        }
        pango_layout_set_attributes(l, attrs);
        // The layout holds its own reference to the list, so only ours is dropped.
        pango_attr_list_unref(attrs);
        // This spaces the wrapped lines inside one paragraph; the gap between paragraphs is added
        // by place().
        pango_layout_set_spacing(l, pangoUnits(p.leading));
        if (wordWrap_) {
            // Pango takes a negative width as "do not wrap", so a box narrower than its gutters is
            // held to 1 pixel. A box of 100 wraps at 96.
            pango_layout_set_width(l, pangoUnits(std::max(1.0, boxWidth_ - 2 * kGutter)));
            pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
            pango_layout_set_alignment(l, p.align == TextFormat::Align::Center  ? PANGO_ALIGN_CENTER
                                          : p.align == TextFormat::Align::Right ? PANGO_ALIGN_RIGHT
                                                                                : PANGO_ALIGN_LEFT);
            pango_layout_set_justify(l, p.align == TextFormat::Align::Justify);
        }
        PangoRectangle logical;
        // The logical extents include blanks and full line heights, which the inked area would
        // leave out.
        pango_layout_get_extents(l, nullptr, &logical);
        p.width = pixels(logical.width);
        p.height = pixels(logical.height);
        paragraphs.push_back(std::move(p));
        // Tested after adding the paragraph, so an empty text still yields one and a text ending
        // in a break yields a last empty one.
        if (end >= s.size()) break;
        // A "\r\n" pair is a single break and is skipped whole; otherwise it would add an empty
        // paragraph.
        pos = end + (s.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }

    textWidth_ = 0;
    textHeight_ = 0;
    numLines_ = 0;
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        const auto& p = paragraphs[i];
        textWidth_ = std::max(textWidth_, p.width);
        // Leading counts between paragraphs but not after the last: two of 14 pixels with a
        // leading of 4 make 32.
        textHeight_ += p.height + (i + 1 < paragraphs.size() ? p.leading : 0);
        numLines_ += pango_layout_get_line_count(p.layout.get());
    }
}

void TextField::fitBox() {
    if (autoSize_ == AutoSize::None) return;
    double w = wordWrap_ ? boxWidth_ : textWidth_ + 2 * kGutter;
    double grow = w - boxWidth_;
    // Moves the field against its growth to hold the chosen edge. Right-aligned and shrinking from
    // 100 to 60, grow is -40 and the shift +40, so the right edge stays at 100; centred, the shift
    // is 20.
    double shift = autoSize_ == AutoSize::Center ? -grow / 2 : autoSize_ == AutoSize::Right ? -grow : 0;
    if (shift != 0) {
        // The shift is in the field's own space but x and y are in the parent's, so it has to go
        // through the matrix.
        Point d = matrix().applyDelta({shift, 0});
        x += d.x;
        y += d.y;
    }
    boxWidth_ = w;
    boxHeight_ = textHeight_ + 2 * kGutter;
}

// Paragraph positions in the box. Wrapped paragraphs are aligned by pango within the wrap
// width; unwrapped ones are one line each and aligned here.
void TextField::place() {
    double top = kGutter;
    for (auto& p : layout_->paragraphs) {
        // A box of 100 and a line of 36 leave 60, so centred text starts at 2 + 30 = 32. Text
        // wider than the box makes this negative and sticks out, to be clipped when painted.
        double room = boxWidth_ - 2 * kGutter - p.width;
        double factor = p.align == TextFormat::Align::Center ? 0.5 : p.align == TextFormat::Align::Right ? 1 : 0;
        p.x = kGutter + (wordWrap_ ? 0 : room * factor);
        p.y = top;
        top += p.height + p.leading;
    }
}

void TextField::paintContent(PaintContext& ctx) const {
    cairo_t* cr = ctx.cr;
    cairo_save(cr);
    auto source = [cr](uint32_t rgb) {
        cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
    };
    cairo_rectangle(cr, 0, 0, boxWidth_, boxHeight_);
    if (background_) {
        source(backgroundColor_);
        // Keeps the rectangle as the current path, because the clip below uses it.
        cairo_fill_preserve(cr);
    }
    cairo_clip(cr);
    source(0);
    for (const auto& p : layout_->paragraphs) {
        cairo_move_to(cr, p.x, p.y);
        pango_cairo_show_layout(cr, p.layout.get());
    }
    if (border_) {
        source(borderColor_);
        cairo_set_line_width(cr, 1);
        // A 1-pixel line is centred on its path, so the half-pixel inset puts it wholly inside the
        // clip: for a box of 100 it runs from 0.5 to 99.5 and covers 0 to 100.
        cairo_rectangle(cr, 0.5, 0.5, std::max(0.0, boxWidth_ - 1), std::max(0.0, boxHeight_ - 1));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

int TextField::getCharIndexAtPoint(double px, double py) const {
    for (const auto& p : layout_->paragraphs) {
        // The gutter and the leading between paragraphs belong to no paragraph, so points there
        // end in -1.
        if (py < p.y || py >= p.y + p.height) continue;
        int index = 0, trailing = 0;
        // Pango returns false when the point is beside the line, so the blank next to a short line
        // does not hit its nearest character.
        if (!pango_layout_xy_to_index(p.layout.get(), pangoUnits(px - p.x), pangoUnits(py - p.y), &index, &trailing))
            return -1;
        size_t i = text_.charIndex(p.byteBegin + static_cast<size_t>(index));
        return i < p.last ? static_cast<int>(i) : -1;
    }
    return -1;
}

std::string TextField::fontFamilyAt(int index) const {
    if (index < 0 || index >= length()) return "";
    auto i = static_cast<size_t>(index);
    for (const auto& p : layout_->paragraphs) {
        if (i < p.first || i >= p.last) continue;
        auto byte = static_cast<int>(text_.byteOffset(i) - p.byteBegin);
        std::string family;
        PangoLayoutIter* it = pango_layout_get_iter(p.layout.get());
        do {
            PangoLayoutRun* run = pango_layout_iter_get_run_readonly(it);
            // A null run marks the end of a line. In a do-while, continue jumps to the condition,
            // so the iterator still moves on.
            if (!run || byte < run->item->offset || byte >= run->item->offset + run->item->length) continue;
            PangoFontDescription* d = pango_font_describe(run->item->analysis.font);
            family = pango_font_description_get_family(d);
            pango_font_description_free(d);
            break;
        } while (pango_layout_iter_next_run(it));
        pango_layout_iter_free(it);
        return family;
    }
    return "";
}

bool TextField::dispatchEvent(const EventPtr& event) {
    bool result = DisplayObject::dispatchEvent(event);
    // Listeners run first, and the link is followed whatever the dispatch returned.
    if (event && (event->type() == MouseEvent::CLICK || event->type() == TouchEvent::TOUCH_TAP)) followLink(*event);
    return result;
}

void TextField::followLink(const Event& event) {
    // A listener called below may drop the last owner of this field; this holds it until the
    // function ends.
    auto keep = weak_from_this().lock();
    Point stagePoint;
    if (auto* m = dynamic_cast<const MouseEvent*>(&event))
        stagePoint = {m->stageX, m->stageY};
    else if (auto* t = dynamic_cast<const TouchEvent*>(&event))
        stagePoint = {t->stageX, t->stageY};
    else
        return;
    Point local = globalToLocal(stagePoint);
    int index = getCharIndexAtPoint(local.x, local.y);
    if (index < 0) return;
    const TextFormat& f = text_.formatAt(static_cast<size_t>(index), defaultFormat_);
    if (!isLink(f)) return;
    // Copied because f may point into the text, which a listener could replace.
    std::string url = *f.url;
    constexpr std::string_view kScript = "event:";
    // A link "event:buy" sends the text "buy" and opens nothing.
    if (url.starts_with(kScript)) {
        DisplayObject::dispatchEvent(std::make_shared<TextEvent>(TextEvent::LINK, url.substr(kScript.size())));
        return;
    }
    navigateToURL(url, f.target.value_or(""));
    DisplayObject::dispatchEvent(std::make_shared<TextEvent>(TextEvent::LINK, url));
}

bool TextField::hasLink() const {
    return std::any_of(text_.runs().begin(), text_.runs().end(), [](const auto& r) { return isLink(r.format); });
}

}  // namespace rt
