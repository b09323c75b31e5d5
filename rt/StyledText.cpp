/*
 * Keeps the text, a table of character byte offsets and the format runs in step. An edit of the
 * text rebuilds the table; a format change splits runs at the range's ends, merges the format in
 * and joins equal neighbours again. Lookups rely on the runs being sorted and gapless.
 */
#include "rt/StyledText.h"

#include <algorithm>

#include <glib.h>

namespace rt {

namespace {
std::string valid(std::string_view s) {
    if (g_utf8_validate(s.data(), static_cast<gssize>(s.size()), nullptr)) return std::string(s);
    gchar* fixed = g_utf8_make_valid(s.data(), static_cast<gssize>(s.size()));
    std::string out(fixed);
    g_free(fixed);
    return out;
}
}  // namespace

void StyledText::assign(std::string_view utf8, const TextFormat& format) {
    text_.clear();
    runs_.clear();
    offsets_.assign(1, 0);
    append(utf8, format);
}

void StyledText::append(std::string_view utf8, const TextFormat& format) {
    if (utf8.empty()) return;
    // Taken before the text grows, since reindex changes the length.
    size_t begin = length();
    // Made valid first, because reindex steps by each character's first byte and malformed text
    // could carry it past the end.
    text_ += valid(utf8);
    reindex();
    runs_.push_back({begin, length(), format});
    coalesce();
}

void StyledText::applyFormat(const TextFormat& format, size_t begin, size_t end) {
    end = std::min(end, length());
    if (begin >= end) return;
    // After both splits each run lies wholly inside or outside the range.
    splitAt(begin);
    splitAt(end);
    for (auto& r : runs_)
        if (r.begin >= begin && r.end <= end) r.format.merge(format);
    coalesce();
}

TextFormat StyledText::formatOf(size_t begin, size_t end, const TextFormat& fallback) const {
    if (begin >= length()) return fallback;
    end = std::max(std::min(end, length()), begin + 1);
    std::optional<TextFormat> common;
    for (const auto& r : runs_) {
        if (r.end <= begin || r.begin >= end) continue;
        if (!common)
            common = r.format;
        else
            common->keepCommon(r.format);
    }
    return common ? *common : fallback;
}

const TextFormat& StyledText::formatAt(size_t index, const TextFormat& fallback) const {
    // The first run ending after the index holds it, as runs are sorted and gapless.
    auto it = std::upper_bound(runs_.begin(), runs_.end(), index, [](size_t i, const Run& r) { return i < r.end; });
    return it == runs_.end() ? fallback : it->format;
}

size_t StyledText::charIndex(size_t offset) const {
    auto it = std::upper_bound(offsets_.begin(), offsets_.end(), offset);
    // For "é1" the offsets are 0, 2, 3, so byte 1 finds entry 1 and gives character 0.
    return static_cast<size_t>(it - offsets_.begin()) - 1;
}

void StyledText::reindex() {
    offsets_.clear();
    const char* start = text_.c_str();
    const char* end = start + text_.size();
    for (const char* p = start; p < end; p = g_utf8_next_char(p)) offsets_.push_back(static_cast<size_t>(p - start));
    // The extra entry is the text's end, which makes the length the table's size less one.
    offsets_.push_back(text_.size());
}

void StyledText::coalesce() {
    std::vector<Run> merged;
    for (auto& r : runs_) {
        if (r.begin == r.end) continue;
        if (!merged.empty() && merged.back().format == r.format)
            merged.back().end = r.end;
        else
            merged.push_back(std::move(r));
    }
    runs_ = std::move(merged);
}

void StyledText::splitAt(size_t index) {
    for (size_t i = 0; i < runs_.size(); ++i) {
        Run& r = runs_[i];
        if (index > r.begin && index < r.end) {
            Run tail{index, r.end, r.format};
            // Trimmed before the insert, which may move the runs and leave r dangling.
            r.end = index;
            runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(tail));
            return;
        }
    }
}

}  // namespace rt
