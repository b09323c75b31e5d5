#pragma once
// Draws the catalogue's face and stage pictures from the content movies themselves, so
// that a portrait always matches its character: each movie is loaded through the movie
// loader on a headless runtime; a character's root draws its portrait through the
// content kit's hook `facePicture(width, height, kind)` (the kind the catalogue names:
// "face", "big" or "bar"), a fighter's win picture is its whole figure in its victory pose
// through `figurePicture(width, height, pose)`, and a stage's picture is its layers ("bg",
// then "map", "front_fix", "front") as the fight's screen first shows them. The title's
// key art is a group of the roster's figures drawn the same way.
// Drawing touches no clock or random source, so every run writes the same bytes.
//
//   rt::File::setAppFolder(app);
//   rt::HeadlessBackend backend({});
//   facegen::FaceGenerator(backend).writeAll(app);
#include <filesystem>
#include <map>
#include <string>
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
    // its movie does not load or does not draw it.
    rt::BitmapDataPtr draw(const Picture& picture);
    // The title's key art: the characters of the movies, posed, at most five, the first in
    // the middle and in front.
    rt::BitmapDataPtr drawKeyArt(const std::vector<std::string>& cast);
    // Draws every picture the catalogue names and writes it as PNG below `appDir`, under
    // the catalogue's path, then the key art under its path; gives the paths written, in
    // that order.
    std::vector<std::string> writeAll(const std::filesystem::path& appDir);

private:
    // The root of a movie, loaded once per generator.
    std::shared_ptr<rt::DisplayObjectContainer> root(const std::string& movie);
    rt::BitmapDataPtr drawFace(rt::DisplayObjectContainer& root, const Picture& picture);
    rt::BitmapDataPtr drawFigure(rt::DisplayObjectContainer& root, rt::Point size, const std::string& pose);
    rt::BitmapDataPtr drawStage(rt::DisplayObjectContainer& root, const Picture& picture);

    rt::HeadlessBackend& backend_;
    std::map<std::string, rt::MovieLoaderPtr> loaders_;
};

}  // namespace facegen
