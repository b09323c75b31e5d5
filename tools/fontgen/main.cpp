// fontgen OUTPUT_DIR: writes the game's bitmap font (font1.xml and its page picture).
#include <exception>
#include <iostream>

#include "tools/fontgen/FontGenerator.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fontgen OUTPUT_DIR\n";
        return 2;
    }
    try {
        fontgen::FontGenerator().writeTo(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "fontgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
