// facegen APP_DIR: draws every face and stage picture the catalogue in APP_DIR/assets/config
// names and the title's key art, from the content movies built into APP_DIR/assets, and
// writes them below APP_DIR.
#include <cstdlib>
#include <exception>
#include <iostream>

#include "rt/File.h"
#include "rt/HeadlessBackend.h"
#include "tools/facegen/FaceGenerator.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: facegen APP_DIR\n";
        return 2;
    }
    try {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        rt::File::setAppFolder(argv[1]);
        rt::HeadlessBackend backend(rt::Runtime::Options{});
        facegen::FaceGenerator(backend).writeAll(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "facegen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
