#pragma once
// The character and paragraph format of a run of text in a text field. Every field is
// optional: an unset field means "no change" when a format is applied to text or merged
// onto another format, and "not the same over the whole range" in a format read back from
// a range. Sizes, leading and letter spacing are in pixels; colour is 24-bit RGB.
//
//   rt::TextFormat f{.font = "WenQuanYi Micro Hei", .size = 20, .color = 0xFFFFFF};
//   f.align = rt::TextFormat::Align::Center;
//   field->setDefaultTextFormat(f);              // applies to text set afterwards
//
// Scripts set fields by name from plain objects:
//   f.set("size", rt::Value("20"));              // converted: 20
//   f.setFields(*params);                       // unknown keys are logged and skipped
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rt/Value.h"

namespace rt {

class Object;

struct TextFormat {
    enum class Align { Left, Center, Right, Justify };

    std::optional<std::string> font{};
    std::optional<double> size{};
    std::optional<uint32_t> color{};
    std::optional<bool> bold{};
    std::optional<bool> italic{};
    std::optional<bool> underline{};
    std::optional<Align> align{};
    // Extra pixels between lines.
    std::optional<double> leading{};
    // Extra pixels after every character.
    std::optional<double> letterSpacing{};
    // A link: a click on the run opens `url` in the window `target`.
    std::optional<std::string> url{};
    std::optional<std::string> target{};

    // Copies every field that `over` sets.
    void merge(const TextFormat& over);
    // Unsets every field that differs from `other`'s.
    void keepCommon(const TextFormat& other);

    // A field by its name; an unset field reads as null. An unknown name throws ScriptError.
    Value get(std::string_view name) const;
    // Stores a value under the field's name, converted to the field's type; none unsets
    // the field. An unknown name or a value the field cannot take throws ScriptError.
    void set(std::string_view name, const Value& value);
    // Sets a field from each dynamic field of `params`, in order; keys the format lacks and
    // values it cannot take are logged and skipped.
    void setFields(const Object& params);

    // "left", "center", "right", "justify"; none for another text.
    static std::optional<Align> parseAlign(std::string_view text);
    static std::string_view alignName(Align align);

    bool operator==(const TextFormat&) const = default;
};

}  // namespace rt
