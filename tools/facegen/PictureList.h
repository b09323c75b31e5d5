#pragma once
// The pictures the content catalogue names: every face picture of the fighters (small,
// big, HP strip, and the win picture, the fighter's whole figure in its victory pose) and
// of the assists (small, big, win), and every stage picture, each with the roster record it
// is drawn from (its movie and start frame: one movie may hold several fighters, a record
// each) and the size it is shown at; and the cast of the screens' group pictures. Read from
// the configuration in the application folder (rt::File's), with the engine's own record
// readers.
#include <string>
#include <vector>

#include "rt/Point.h"

namespace facegen {

// A character of the roster: the movie of its record and the record's start frame. The
// engine shows a fighter's root on the frame after the start frame, where that fighter is;
// 0 (assists, stages) leaves the root where it loads.
struct Character {
    std::string movie;
    int startFrame = 0;
    bool operator==(const Character&) const = default;
};

struct Picture {
    std::string url;    // the path the catalogue gives, relative to the application folder
    std::string movie;  // the movie whose root draws it
    rt::Point size;
    bool stage = false; // a stage picture, else a face
    // A face's kind as the catalogue names it: "face", "big", "bar", or "win", the whole
    // figure in its victory pose.
    std::string kind{};
    // The start frame of the record the picture belongs to (Character).
    int startFrame = 0;
};

class PictureList {
public:
    // In catalogue order (fighters, assists, stages), each path once. Throws
    // std::runtime_error when a configuration file cannot be read, or when a record names
    // a picture but no movie to draw it from.
    static std::vector<Picture> fromCatalogue();
    // The roster's characters that the screens' group pictures show (the title's key art
    // five, the cast line-up all), at most `count`: the fighters in catalogue order, then
    // the assists, a record each.
    static std::vector<Character> keyArtCast(size_t count);
};

}  // namespace facegen
