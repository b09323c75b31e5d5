#pragma once
// What the bitmap font generator makes: the face name the game looks the font up by,
// the installed font it draws from, the glyph set and the cell layout around each glyph.
#include <string>
#include <vector>

namespace fontgen {

struct FontSettings {
    std::string face = "font1";       // the font's key in the game's font store
    std::string family = "DejaVu Sans";
    std::string style = "Bold";
    int pixelSize = 26;               // em size in pixels; also the advance of a missing space
    int outline = 2;                  // width of the dark outline around each white glyph
    // Transparent margin left and right of every glyph: the game lays glyphs out with a
    // character gap of -8, so 4 + 4 pixels of margin give the font's natural spacing.
    int padX = 4;
    // Transparent rows above every glyph: the game draws glyphs 5 pixels higher and cuts
    // those rows off.
    int padTop = 5;
    int spacing = 1;                  // empty pixels between cells on the page
    int pageWidth = 512;
    std::string pageFile = "font1.png";
    std::vector<char32_t> chars = printableAscii();

    static std::vector<char32_t> printableAscii() {
        std::vector<char32_t> c;
        for (char32_t id = 32; id <= 126; ++id) c.push_back(id);
        return c;
    }
};

}  // namespace fontgen
