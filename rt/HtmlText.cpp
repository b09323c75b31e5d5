/*
 * Converts between HTML markup and styled text. Parsing first patches the markup so that pugixml
 * accepts it, then walks the resulting tree recursively, handing each element's format down to its
 * children and appending text with the format in force. Paragraph ends are held back as a pending
 * break and written only when more content or another paragraph follows, so the text gains no
 * trailing newline. Writing goes the other way: it cuts the text at line breaks, and cuts each run
 * to the line it falls in.
 */
#include "rt/HtmlText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>
#include <regex>

#include <pugixml.hpp>

#include "rt/Log.h"
#include "rt/Value.h"

namespace rt {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes above 127 may be as plain char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The markup made well-formed enough for the XML reader: void <br> tags closed and the
// one HTML entity beyond XML's written as a character reference.
std::string normalise(std::string_view html) {
    // The patterns are static so that they are compiled once. `<br/>` does not match and passes
    // through unchanged.
    static const std::regex br("<br\\s*>", std::regex::icase);
    static const std::regex nbsp("&nbsp;", std::regex::icase);
    std::string s = std::regex_replace(std::string(html), br, "<br/>");
    return std::regex_replace(s, nbsp, "&#160;");
}

// Reads the digits as a hex number, with or without the '#': "#FFFF00" becomes "0xFFFF00", then
// 0xFFFF00. Empty or unreadable input gives nullopt, so the caller keeps the inherited colour.
std::optional<uint32_t> parseColor(std::string_view c) {
    if (!c.empty() && c.front() == '#') c.remove_prefix(1);
    double n = Value::stringToNumber("0x" + std::string(c));
    if (c.empty() || std::isnan(n)) return std::nullopt;
    return static_cast<uint32_t>(n) & 0xFFFFFF;
}

// Builds the styled text during one walk of the tree. take() moves the result out, so a reader
// serves for a single parse.
class Reader {
public:
    explicit Reader(bool multiline) : multiline_(multiline) {}

    void node(const pugi::xml_node& n, const TextFormat& f) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
            content(n.value(), f);
            return;
        }
        // Comments, declarations and the like add nothing. The document node goes on with an empty
        // tag name, so it only passes the base format to its children.
        if (n.type() != pugi::node_element && n.type() != pugi::node_document) return;
        std::string tag = lower(n.name());
        if (tag == "br") {
            if (multiline_) content("\n", f);
            return;
        }
        // Each element changes its own copy, so its formatting ends with it and siblings start
        // again from the parent's format.
        TextFormat inner = f;
        for (const auto& a : n.attributes()) attribute(tag, lower(a.name()), a.value(), inner);
        if (tag == "b") inner.bold = true;
        if (tag == "i") inner.italic = true;
        if (tag == "u") inner.underline = true;
        if (tag == "p") startParagraph();
        for (const auto& child : n.children()) node(child, inner);
        if (tag == "p") {
            // The break is only noted here, with this paragraph's format, because whether a line
            // follows is not known yet: "<p>A</p><p>B</p>" gives "A\nB".
            pendingBreak_ = true;
            breakFormat_ = inner;
        }
    }

    StyledText take() { return std::move(text_); }

private:
    void attribute(const std::string& tag, const std::string& name, std::string_view value, TextFormat& f) {
        if (tag == "a" && name == "href") f.url = std::string(value);
        if (tag == "a" && name == "target") f.target = std::string(value);
        if (tag == "p" && name == "align") {
            if (auto a = TextFormat::parseAlign(lower(value))) f.align = a;
        }
        if (tag == "font" && name == "face") f.font = std::string(value);
        if (tag == "font" && name == "color") {
            if (auto c = parseColor(value)) f.color = c;
        }
        if (tag == "font" && name == "size") {
            double n = Value::stringToNumber(value);
            // An unreadable size leaves the inherited one in place.
            if (std::isnan(n)) return;
            // A sign makes the size relative to the inherited one already in f: with 12 inherited,
            // "+2" gives 14, "-2" gives 10 and "2" gives 2.
            bool relative = !value.empty() && (value.front() == '+' || value.front() == '-');
            f.size = relative ? f.size.value_or(0) + n : n;
        }
    }

    // A paragraph starts on a line of its own. A line break belongs to the line it ends.
    void startParagraph() {
        if (pendingBreak_) {
            breakLine();
        } else if (multiline_ && !text_.empty() && text_.text().back() != '\n') {
            // Loose text before the paragraph is ended here, as in "A<p>B</p>", and the break
            // takes the format of that text's last character. Nothing is added at the start of the
            // text or after an existing break.
            text_.append("\n", text_.formatAt(text_.length() - 1, {}));
        }
    }

    void content(std::string_view s, const TextFormat& f) {
        // Empty text must return before the pending break is written, or it would add a line with
        // nothing on it.
        if (s.empty()) return;
        if (pendingBreak_) breakLine();
        text_.append(s, f);
    }

    void breakLine() {
        // The flag is cleared in single-line fields too, where the paragraphs simply run together.
        pendingBreak_ = false;
        if (multiline_) text_.append("\n", breakFormat_);
    }

    bool multiline_;
    bool pendingBreak_ = false;
    TextFormat breakFormat_;
    StyledText text_;
};

void escape(std::string& out, std::string_view s) {
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
}

// Writes one run as nested tags. Each closing tag is put in front of `close`, so tags close in
// reverse order: bold and italic give "<b><i>" and "</i></b>".
void writeRun(std::string& out, std::string_view text, const TextFormat& f) {
    std::string open, close;
    if (f.font || f.size || f.color) {
        open += "<font";
        if (f.font) {
            open += " face=\"";
            escape(open, *f.font);
            open += '"';
        }
        if (f.size) open += " size=\"" + Value::numberToString(*f.size) + '"';
        if (f.color) {
            // Holds exactly '#', six digits and the terminator; the mask below keeps the number to
            // six digits.
            char hex[8];
            std::snprintf(hex, sizeof hex, "#%06X", *f.color & 0xFFFFFF);
            open += std::string(" color=\"") + hex + '"';
        }
        open += '>';
        close = "</font>" + close;
    }
    auto wrap = [&](bool on, const char* tag) {
        if (!on) return;
        open += std::string("<") + tag + ">";
        close = std::string("</") + tag + ">" + close;
    };
    wrap(f.bold.value_or(false), "b");
    wrap(f.italic.value_or(false), "i");
    wrap(f.underline.value_or(false), "u");
    if (f.url && !f.url->empty()) {
        open += "<a href=\"";
        escape(open, *f.url);
        open += '"';
        if (f.target) {
            open += " target=\"";
            escape(open, *f.target);
            open += '"';
        }
        open += '>';
        close = "</a>" + close;
    }
    out += open;
    escape(out, text);
    out += close;
}

}  // namespace

StyledText HtmlText::parse(std::string_view html, const TextFormat& base, bool multiline) {
    pugi::xml_document doc;
    std::string source = normalise(html);
    // parse_fragment admits bare text and several elements at top level, and parse_ws_pcdata keeps
    // text made only of spaces, such as the gap between two tags.
    auto result = doc.load_buffer(source.data(), source.size(),
                                  pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_fragment);
    if (!result)
        Log::trace("TextField.htmlText: " + std::string(result.description()) + " at " +
                   std::to_string(result.offset));
    Reader reader(multiline);
    reader.node(doc, base);
    return reader.take();
}

// Each pass writes one paragraph, from byte `pos` up to the next line break. Empty text still
// gives one empty paragraph, and "A\n" gives two, the second empty.
std::string HtmlText::write(const StyledText& t) {
    std::string out;
    const std::string& s = t.text();
    size_t pos = 0;
    while (true) {
        size_t lineEnd = std::min(s.find_first_of("\r\n", pos), s.size());
        size_t first = t.charIndex(pos);
        // The alignment comes from the line's first character. Past the end of the text, as after
        // a final break, the character before it is used. Formats go by character index while
        // `pos` is in bytes, hence charIndex().
        TextFormat para = t.formatAt(first < t.length() ? first : (first ? first - 1 : 0), {});
        out += "<p align=\"";
        out += TextFormat::alignName(para.align.value_or(TextFormat::Align::Left));
        out += "\">";
        for (const auto& r : t.runs()) {
            // Clips the run to this line. In "ab\ncd" with one run over everything, the first line
            // takes bytes 0 to 2 and the second 3 to 5; runs outside the line come out with b >=
            // e.
            size_t b = std::max(t.byteOffset(r.begin), pos), e = std::min(t.byteOffset(r.end), lineEnd);
            if (b < e) writeRun(out, std::string_view(s).substr(b, e - b), r.format);
        }
        out += "</p>";
        if (lineEnd >= s.size()) break;
        // "\r\n" counts as one break, so both bytes are skipped; otherwise an empty paragraph
        // would appear between them.
        pos = lineEnd + (s.compare(lineEnd, 2, "\r\n") == 0 ? 2 : 1);
    }
    return out;
}

}  // namespace rt
