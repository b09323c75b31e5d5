/*
 * Trims the element's text at both ends, leaving inner white space alone.
 */
#include "data/XmlText.h"

namespace qarn {

std::string XmlText::of(const pugi::xml_node& element) {
    std::string text = element.text().get();
    auto first = text.find_first_not_of(" \t\r\n");
    // Nothing but white space: there is no range to cut.
    if (first == std::string::npos) return {};
    auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace qarn
