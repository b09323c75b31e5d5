#pragma once
// The pictures the content catalogue names: every face picture of the fighters (small,
// big, HP strip, and the win picture, the fighter's whole figure in its victory pose) and
// of the assists (small, big, win), and every stage picture, each with the movie it is drawn
// from and the size it is shown at; and the cast of the screens' group pictures. Read from the
// configuration in the application folder (rt::File's), with the engine's own record
// readers.
#include <string>
#include <vector>

#include "rt/Point.h"

namespace facegen {

struct Picture {
    std::string url;    // the path the catalogue gives, relative to the application folder
    std::string movie;  // the movie whose root draws it
    rt::Point size;
    bool stage = false; // a stage picture, else a face
    // A face's kind as the catalogue names it: "face", "big", "bar", or "win", the whole
    // figure in its victory pose.
    std::string kind{};
};

class PictureList {
public:
    // In catalogue order (fighters, assists, stages), each path once. Throws
    // std::runtime_error when a configuration file cannot be read, or when a record names
    // a picture but no movie to draw it from.
    static std::vector<Picture> fromCatalogue();
    // The movies of the roster's characters that the screens' group pictures show (the
    // title's key art five, the cast line-up all), at most `count`: the fighters in
    // catalogue order, then the assists.
    static std::vector<std::string> keyArtCast(size_t count);
};

}  // namespace facegen
