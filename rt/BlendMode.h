#pragma once
// How a display object's picture combines with what is under it.
#include <string>
#include <string_view>

namespace rt {

enum class BlendMode { Normal, Layer, Add, Subtract, Lighten, Darken, Multiply, Screen, Overlay, HardLight, Difference, Invert, Alpha, Erase };

// "normal", "add", "lighten", "hardlight", "darken", ...; a text that names no mode (a
// movie writes "false") gives Normal.
BlendMode blendModeFromText(std::string_view text);
std::string blendModeText(BlendMode mode);

}  // namespace rt
