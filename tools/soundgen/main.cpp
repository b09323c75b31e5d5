// soundgen ASSETS_DIR: writes every sound and music file the game ships below ASSETS_DIR.
#include <exception>
#include <iostream>

#include "tools/soundgen/SoundGenerator.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: soundgen ASSETS_DIR\n";
        return 2;
    }
    try {
        soundgen::SoundGenerator().writeTo(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "soundgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
