#pragma once
// The HTML subset of text fields, read into and written from styled text.
//
// Tags (names and attribute names in any case): <a href target>, <br/> and <br>,
// <font face size color> (size may be relative: "+2"; color "#RRGGBB"), <b>, <i>, <u>,
// <p align>. Other tags are dropped and their content kept. Entities: &lt; &gt; &amp;
// &quot; &apos; &nbsp; and numeric ones. Broken markup is logged and what was read before
// the fault is kept.
//
//   auto t = rt::HtmlText::parse("<font color='#FFFF00'>A</font><br/>B", base, true);
//   t.text();                                 // "A\nB"
#include <string>
#include <string_view>

#include "rt/StyledText.h"

namespace rt {

class HtmlText {
public:
    // Reads `html` on top of `base`. Without `multiline`, <br> and paragraph ends break no
    // line (the field is a single-line one).
    static StyledText parse(std::string_view html, const TextFormat& base, bool multiline);
    // Writes the text back as HTML: one <p> per paragraph, one <font> per run.
    static std::string write(const StyledText& text);
};

}  // namespace rt
