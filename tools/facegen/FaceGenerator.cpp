#include "tools/facegen/FaceGenerator.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "FacePicture.h"
#include "core/GameConfig.h"
#include "rt/Event.h"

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

rt::BitmapDataPtr FaceGenerator::drawFace(rt::DisplayObjectContainer& root, const Picture& picture) {
    if (!root.hasMethod(kit::FacePicture::kHook)) throw std::runtime_error("draws no face picture");
    auto face = root.call(kit::FacePicture::kHook, {picture.size.x, picture.size.y, picture.kind.empty() ? "face" : picture.kind}).as<rt::BitmapData>();
    if (!face) throw std::runtime_error("the face hook gave no picture");
    return face;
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
        auto content = root(picture.movie);
        return picture.stage ? drawStage(*content, picture) : drawFace(*content, picture);
    } catch (const std::exception& e) {
        throw std::runtime_error(picture.url + " from " + picture.movie + ": " + e.what());
    }
}

std::vector<std::string> FaceGenerator::writeAll(const std::filesystem::path& appDir) {
    std::vector<std::string> written;
    for (const Picture& picture : PictureList::fromCatalogue()) {
        const auto path = appDir / picture.url;
        std::filesystem::create_directories(path.parent_path());
        if (!draw(picture)->writePng(path.string())) throw std::runtime_error(path.string() + " cannot be written");
        written.push_back(picture.url);
    }
    return written;
}

}  // namespace facegen
