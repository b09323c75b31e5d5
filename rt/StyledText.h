#pragma once
// A text with a format for every character, kept as runs: the model behind a text field.
// Text is UTF-8 (invalid bytes are replaced on the way in); indices count characters
// (code points), ranges are [begin, end). The runs cover the text without gaps and
// neighbouring runs always differ.
//
//   rt::StyledText t;
//   t.assign("你好 world", base);
//   t.applyFormat(rt::TextFormat{.bold = true}, 0, 2);
//   t.formatOf(0, 3).bold;                    // unset: not bold over the whole range
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "rt/TextFormat.h"

namespace rt {

class StyledText {
public:
    struct Run {
        size_t begin;
        size_t end;
        TextFormat format;
        bool operator==(const Run&) const = default;
    };

    const std::string& text() const { return text_; }
    size_t length() const { return offsets_.size() - 1; }
    bool empty() const { return text_.empty(); }
    const std::vector<Run>& runs() const { return runs_; }
    bool operator==(const StyledText&) const = default;

    void assign(std::string_view utf8, const TextFormat& format);
    void append(std::string_view utf8, const TextFormat& format);
    // Merges `format` onto every character of [begin, end) (clamped to the text).
    void applyFormat(const TextFormat& format, size_t begin, size_t end);
    // The fields that are the same over [begin, end); the format of the character at
    // `begin` for an empty range, `fallback` for a range outside the text.
    TextFormat formatOf(size_t begin, size_t end, const TextFormat& fallback = {}) const;
    // The format of the character at `index`, `fallback` outside the text.
    const TextFormat& formatAt(size_t index, const TextFormat& fallback) const;

    // Byte offset in `text()` of the character at `index` (the text's size at the end).
    size_t byteOffset(size_t index) const { return offsets_[index < length() ? index : length()]; }
    // The index of the character holding the byte at `offset`.
    size_t charIndex(size_t offset) const;

private:
    void reindex();
    void coalesce();
    // Splits the run holding `index` so that a run starts there.
    void splitAt(size_t index);

    std::string text_;
    std::vector<size_t> offsets_{0};
    std::vector<Run> runs_;
};

}  // namespace rt
