#include "tools/facegen/FaceGenerator.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "FacePicture.h"
#include "FigurePicture.h"
#include "core/GameConfig.h"
#include "rt/ColorTransform.h"
#include "rt/Event.h"
#include "rt/Matrix.h"
#include "rt/MovieClip.h"
#include "rt/Value.h"
#include "ui/movies/CastArt.h"
#include "ui/movies/GuideArt.h"
#include "ui/movies/TitleKeyArt.h"

namespace facegen {

namespace {

// Frames a load may take before the generator gives up on it.
constexpr int kLoadFrames = 10;

}  // namespace

std::shared_ptr<rt::DisplayObjectContainer> FaceGenerator::root(const std::string& movie) {
    auto& loader = loaders_[movie];
    if (!loader) {
        loader = rt::make<rt::MovieLoader>();
        auto ended = std::make_shared<bool>(false);
        for (const char* type : {rt::Event::COMPLETE, rt::Event::IO_ERROR})
            loader->addEventListener(type, [ended] { *ended = true; });
        loader->load(movie);
        for (int i = 0; i < kLoadFrames && !*ended; ++i) backend_.step();
    }
    auto content = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(loader->content());
    if (!content)
        throw std::runtime_error(movie + " does not load" + (loader->error().empty() ? "" : ": " + loader->error()));
    return content;
}

rt::BitmapDataPtr FaceGenerator::onRecordFrame(
    const Character& character, const std::function<rt::BitmapDataPtr(rt::DisplayObjectContainer&)>& draw) {
    auto content = root(character.movie);
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(content);
    if (!clip || character.startFrame <= 0) return draw(*content);
    const int frame = character.startFrame + 1;
    if (frame > clip->totalFrames())
        throw std::runtime_error("has no frame " + std::to_string(frame) + " for the start frame " +
                                 std::to_string(character.startFrame));
    // Put back however the drawing ends, so that no record's frame lingers for the next.
    struct Back {
        rt::MovieClip& clip;
        int frame;
        ~Back() { clip.gotoAndStop(rt::Value(frame)); }
    } back{*clip, clip->currentFrame()};
    clip->gotoAndStop(rt::Value(frame));
    return draw(*content);
}

rt::BitmapDataPtr FaceGenerator::drawFace(rt::DisplayObjectContainer& root, const Picture& picture) {
    // The win picture is the whole figure in its victory pose; the others are portraits.
    if (picture.kind == "win") return drawFigure(root, picture.size, "win");
    if (!root.hasMethod(kit::FacePicture::kHook)) throw std::runtime_error("draws no face picture");
    auto face = root.call(kit::FacePicture::kHook, {picture.size.x, picture.size.y, picture.kind.empty() ? "face" : picture.kind}).as<rt::BitmapData>();
    if (!face) throw std::runtime_error("the face hook gave no picture");
    return face;
}

rt::BitmapDataPtr FaceGenerator::drawFigure(rt::DisplayObjectContainer& root, rt::Point size, const std::string& pose) {
    if (!root.hasMethod(kit::FigurePicture::kHook)) throw std::runtime_error("draws no figure picture");
    auto figure = root.call(kit::FigurePicture::kHook, {size.x, size.y, pose}).as<rt::BitmapData>();
    if (!figure) throw std::runtime_error("the figure hook gave no picture");
    return figure;
}

rt::BitmapDataPtr FaceGenerator::drawStage(rt::DisplayObjectContainer& root, const Picture& picture) {
    // The picture is the lower part of the fight's screen at the fight's start, scaled to
    // the picture's width: the backdrop fixed to the screen, the stage's bottom line on the
    // screen's bottom edge and the stage's middle in the middle.
    auto scenery = root.getChildByName("map");
    if (!scenery) throw std::runtime_error("the stage has no layer map");
    auto bottomLine = root.getChildByName("line_bottom");
    const rt::Rectangle area = scenery->getBounds(&root);
    const double bottom = bottomLine ? bottomLine->y : area.bottom();
    const double scale = picture.size.x / qarn::GameConfig::GAME_SIZE.x;
    const double screenTop = picture.size.y - qarn::GameConfig::GAME_SIZE.y * scale;
    auto pixels = rt::BitmapData::make(picture.size.x, picture.size.y, false, 0xFF000000);
    auto drawLayers = [&](std::initializer_list<std::string_view> layers, double dx, double dy) {
        std::vector<std::pair<rt::DisplayObjectPtr, bool>> shown;
        for (const auto& child : root.children()) {
            shown.emplace_back(child, child->visible);
            child->visible = child->visible && std::ranges::find(layers, child->name) != layers.end();
        }
        pixels->draw(root, {scale, 0, 0, scale, dx, dy}, std::nullopt, rt::BlendMode::Normal, std::nullopt, true);
        for (const auto& [child, visible] : shown) child->visible = visible;
    };
    drawLayers({"bg"}, 0, screenTop);
    drawLayers({"map", "front_fix", "front"}, picture.size.x / 2 - (area.x + area.width / 2) * scale,
               picture.size.y - bottom * scale);
    return pixels;
}

rt::BitmapDataPtr FaceGenerator::draw(const Picture& picture) {
    try {
        return onRecordFrame({picture.movie, picture.startFrame}, [&](rt::DisplayObjectContainer& content) {
            return picture.stage ? drawStage(content, picture) : drawFace(content, picture);
        });
    } catch (const std::exception& e) {
        throw std::runtime_error(picture.url + " from " + picture.movie + ": " + e.what());
    }
}

rt::BitmapDataPtr FaceGenerator::drawGroup(std::string_view path, rt::Point size, const std::vector<Character>& cast,
                                           const std::vector<Slot>& slots) {
    const double w = size.x, h = size.y;
    auto art = rt::BitmapData::make(w, h, true, 0);
    // Drawn from the back, so that the front slots stand over the ones behind them.
    const size_t shown = std::min(cast.size(), slots.size());
    for (size_t i = shown; i-- > 0;) {
        const Slot& s = slots[i];
        const double fw = w * s.width, fh = h * s.height, left = w * s.x - fw / 2, top = h * (1 - s.lift) - fh;
        rt::BitmapDataPtr figure;
        try {
            figure = onRecordFrame(cast[i], [&](rt::DisplayObjectContainer& content) {
                return drawFigure(content, {fw, fh}, s.pose);
            });
        } catch (const std::exception& e) {
            throw std::runtime_error(std::string(path) + " from " + cast[i].movie + ": " + e.what());
        }
        const rt::Matrix place =
            s.mirrored ? rt::Matrix{-1, 0, 0, 1, left + fw, top} : rt::Matrix::translation(left, top);
        art->draw(*figure, place,
                  rt::ColorTransform{.redMultiplier = s.shade, .greenMultiplier = s.shade, .blueMultiplier = s.shade},
                  rt::BlendMode::Normal, std::nullopt, true);
    }
    return art;
}

rt::BitmapDataPtr FaceGenerator::drawKeyArt(const std::vector<Character>& cast) {
    using qarn::uimovies::TitleKeyArt;
    // Places from the front: the lead in the middle, the near pair, the far pair. Those
    // right of the middle turn to face it; the farther, the smaller and the darker. The far
    // left one, whose ready pose reaches back, stands further in: no side slices a figure.
    const std::vector<Slot> slots = {{0.5, 0.36, 1, 0, 1, "win", false},
                                     {0.27, 0.36, 0.8, 0, 0.8, "ready", false},
                                     {0.73, 0.36, 0.8, 0, 0.8, "ready", true},
                                     {0.17, 0.32, 0.64, 0, 0.62, "ready", false},
                                     {0.9, 0.36, 0.64, 0, 0.62, "ready", true}};
    return drawGroup(TitleKeyArt::PATH, {TitleKeyArt::WIDTH, TitleKeyArt::HEIGHT}, cast, slots);
}

rt::BitmapDataPtr FaceGenerator::drawCast(const std::vector<Character>& cast) {
    using qarn::uimovies::CastArt;
    // Ranks of eight from the front (more a rank once five ranks are full: a farther rank
    // would shrink to nothing), each farther one higher up the floor, smaller, darker and
    // half a place aside, so that its figures stand between those in front.
    constexpr size_t perRank = 8, maxRanks = 5;
    const size_t ranks = std::clamp<size_t>((cast.size() + perRank - 1) / perRank, 1, maxRanks);
    const size_t across = (cast.size() + ranks - 1) / ranks;
    std::vector<Slot> slots;
    for (size_t i = 0; i < cast.size(); ++i) {
        const double rank = double(i / across), place = double(i % across) + 0.5 + 0.5 * (i / across % 2);
        const double x = place / (double(across) + 0.5);
        slots.push_back({x, 0.22, 0.66 * (1 - 0.16 * rank), 0.16 * rank, 1 - 0.22 * rank, rank == 0 ? "win" : "ready",
                         x > 0.5});
    }
    return drawGroup(CastArt::PATH, {CastArt::WIDTH, CastArt::HEIGHT}, cast, slots);
}

rt::BitmapDataPtr FaceGenerator::drawGuide(const Character& lead) {
    using qarn::uimovies::GuideArt;
    return drawGroup(GuideArt::PATH, {GuideArt::WIDTH, GuideArt::HEIGHT}, {lead}, {{0.5, 1, 1, 0, 1, "ready", true}});
}

std::vector<std::string> FaceGenerator::writeAll(const std::filesystem::path& appDir) {
    std::vector<std::string> written;
    auto write = [&](const std::string& url, const rt::BitmapData& pixels) {
        const auto path = appDir / url;
        std::filesystem::create_directories(path.parent_path());
        if (!pixels.writePng(path.string())) throw std::runtime_error(path.string() + " cannot be written");
        written.push_back(url);
    };
    for (const Picture& picture : PictureList::fromCatalogue()) write(picture.url, *draw(picture));
    write(std::string(qarn::uimovies::TitleKeyArt::PATH), *drawKeyArt(PictureList::keyArtCast(5)));
    const auto roster = PictureList::keyArtCast(SIZE_MAX);
    write(std::string(qarn::uimovies::CastArt::PATH), *drawCast(roster));
    if (!roster.empty()) write(std::string(qarn::uimovies::GuideArt::PATH), *drawGuide(roster.front()));
    return written;
}

}  // namespace facegen
