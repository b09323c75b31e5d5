#pragma once
// A class name as a template argument, so that each symbol of the library is a class of
// its own under its exact name: EffectSymbol<"XG_qdj">.
#include <algorithm>
#include <cstddef>
#include <string_view>

namespace fx {

template <std::size_t N>
struct SymbolName {
    constexpr SymbolName(const char (&s)[N]) { std::copy_n(s, N, text); }
    constexpr std::string_view view() const { return {text, N - 1}; }
    char text[N];
};

}  // namespace fx
