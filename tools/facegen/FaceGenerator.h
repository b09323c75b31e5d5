#pragma once
// Draws the catalogue's face and stage pictures from the content movies themselves, so
// that a portrait always matches its character: each movie is loaded through the movie
// loader on a headless runtime, once; a character's root, shown on the frame the engine
// shows its record on (the frame after the record's start frame, so that each fighter of a
// movie of several draws its own pictures; put back after the drawing), draws its portrait through the
// content kit's hook `facePicture(width, height, kind)` (the kind the catalogue names:
// "face", "big" or "bar"), a character's win picture is its whole figure in its victory pose
// through `figurePicture(width, height, pose)`, and a stage's picture is its layers ("bg",
// then "map", "front_fix", "front") as the fight's screen first shows them. The screens'
// pictures of the roster's figures are drawn the same way: the title's key art (a posed
// group), the cast line-up of the credits (every character) and the lead fighter alone,
// the host of the settings and how-to-play screens.
// Drawing touches no clock or random source, so every run writes the same bytes.
//
//   rt::File::setAppFolder(app);
//   rt::HeadlessBackend backend({});
//   facegen::FaceGenerator(backend).writeAll(app);
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "rt/BitmapData.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/HeadlessBackend.h"
#include "rt/MovieLoader.h"
#include "tools/facegen/PictureList.h"

namespace facegen {

class FaceGenerator {
public:
    explicit FaceGenerator(rt::HeadlessBackend& backend) : backend_(backend) {}

    // The picture's pixels at its size. Throws std::runtime_error naming the picture when
    // its movie does not load, has no frame for the record's start frame, or does not draw it.
    rt::BitmapDataPtr draw(const Picture& picture);
    // A place in a group picture: the figure's middle at `x` of the width, in a frame of
    // `width` × `height` of the picture's, its feet `lift` of the height above the bottom
    // edge, its colours multiplied by `shade`, in the named pose, mirrored to face left.
    struct Slot {
        double x, width, height, lift, shade;
        const char* pose;
        bool mirrored;
    };
    // The characters in the slots, the first in the first slot (the front), drawn from the
    // last; throws std::runtime_error naming `path` and the movie when a figure cannot be
    // drawn.
    rt::BitmapDataPtr drawGroup(std::string_view path, rt::Point size, const std::vector<Character>& cast,
                                const std::vector<Slot>& slots);
    // The title's key art: the characters, posed, at most five, the first in the middle
    // and in front.
    rt::BitmapDataPtr drawKeyArt(const std::vector<Character>& cast);
    // The credits' line-up of every character, in ranks, the first in front.
    rt::BitmapDataPtr drawCast(const std::vector<Character>& cast);
    // The lead fighter alone in its fighting stance, facing left.
    rt::BitmapDataPtr drawGuide(const Character& lead);
    // Draws every picture the catalogue names and writes it as PNG below `appDir`, under
    // the catalogue's path, then the key art, the cast line-up and the lead's picture
    // under their paths; gives the paths written, in that order.
    std::vector<std::string> writeAll(const std::filesystem::path& appDir);

private:
    // The root of a movie, loaded once per generator.
    std::shared_ptr<rt::DisplayObjectContainer> root(const std::string& movie);
    // What `draw` makes of the character's root shown on its record's frame.
    rt::BitmapDataPtr onRecordFrame(const Character& character,
                                    const std::function<rt::BitmapDataPtr(rt::DisplayObjectContainer&)>& draw);
    rt::BitmapDataPtr drawFace(rt::DisplayObjectContainer& root, const Picture& picture);
    rt::BitmapDataPtr drawFigure(rt::DisplayObjectContainer& root, rt::Point size, const std::string& pose);
    rt::BitmapDataPtr drawStage(rt::DisplayObjectContainer& root, const Picture& picture);

    rt::HeadlessBackend& backend_;
    std::map<std::string, rt::MovieLoaderPtr> loaders_;
};

}  // namespace facegen
