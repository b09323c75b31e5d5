/*
 * Splits a stage movie into layers, limits, start points and platforms for a fight. initlize reads
 * them in the movie's own coordinates, derives one vertical offset from the bottom line and
 * applies it to them. render then places the front layer relative to the position remembered by
 * initlize and fades front clips against the fight screen's sprites. destory releases the parts;
 * the wrapper cannot be set up again afterwards.
 */
#include "map/MapMain.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/GameConfig.h"
#include "core/GameQuailty.h"
#include "data/GameData.h"
#include "rt/BitmapData.h"
#include "rt/Log.h"
#include "rt/Matrix.h"
#include "rt/ScriptError.h"
#include "state/GameState.h"

namespace qarn {

namespace {

// The share of the camera's movement the front layer follows.
constexpr double kParallax = 0.1;
// Alpha of a front clip that covers a game sprite.
constexpr double kCoverAlpha = 0.5;

}  // namespace

MapMain::MapMain(rt::ContainerPtr root) : mapMc(std::move(root)) {}

void MapMain::initlize() {
    if (initialized_ || !mapMc) return;
    // Set before the work starts, so a pass that throws is not repeated and the offset cannot be
    // added twice.
    initialized_ = true;
    const bool smoothing = GameData::I()->config->quality == GameQuailty::BEST;

    readMarkers();
    mapLayer = mapMc->child<rt::MovieClip>("map");
    frontLayer = mapMc->child<rt::DisplayObjectContainer>("front");
    frontFixLayer = mapMc->child<rt::DisplayObjectContainer>("front_fix");
    drawBackground(smoothing);

    // Must be taken before bottom changes below. On a 600-pixel screen with bottom at 560 the
    // offset is 40: bottom becomes 600, and a playerBottom of 540 becomes 580, so
    // getMapBottomDistance stays 20.
    const double offset = GameConfig::GAME_SIZE.y - bottom;
    if (mapLayer) normalise(*mapLayer, smoothing, offset);
    if (frontLayer) {
        normalise(*frontLayer, smoothing, offset);
        // Remembered after the vertical move, because render counts from this resting place and
        // would otherwise undo the offset.
        frontDefault_ = {frontLayer->x, frontLayer->y};
    }
    if (frontFixLayer) normalise(*frontFixLayer, smoothing, offset);

    playerBottom += offset;
    bottom += offset;
    if (p1pos) p1pos->y += offset;
    if (p2pos) p2pos->y += offset;
    readFloors(offset);
}

void MapMain::readMarkers() {
    if (auto o = mapMc->getChildByName("line_left")) left = o->x;
    if (auto o = mapMc->getChildByName("line_right")) right = o->x;
    if (auto o = mapMc->getChildByName("line_bottom")) bottom = o->y;
    if (auto o = mapMc->getChildByName("line_player_bottom")) playerBottom = o->y;
    if (auto o = mapMc->getChildByName("p1")) p1pos = rt::Point{o->x, o->y};
    if (auto o = mapMc->getChildByName("p2")) p2pos = rt::Point{o->x, o->y};
    // A fight cannot place a fighter without its side's start point: say which stage lacks one.
    for (const char* side : {"p1", "p2"})
        if (!mapMc->getChildByName(side))
            rt::Log::trace(std::string("MapMain: stage ") + (data ? data->id : std::string("?")) +
                           " has no start point " + side);
}

void MapMain::drawBackground(bool smoothing) {
    auto bg = mapMc->getChildByName("bg");
    if (!bg) return;
    const double w = bg->width(), h = bg->height();
    // A picture holds whole pixels: anything below one pixel on a side has no size.
    if (w < 1 || h < 1) return;
    try {
        auto picture = rt::BitmapData::make(w, h, false, 0x000000);
        const rt::Rectangle own = bg->getBounds(bg.get());
        // The clip's own drawing may start away from its origin. Shifting by minus its corner
        // brings that corner to (0, 0); art starting at x -20 would otherwise lose its left 20
        // pixels.
        picture->draw(*bg, rt::Matrix::translation(-own.x, -own.y));
        bgLayer = rt::make<rt::Bitmap>(picture, rt::PixelSnapping::Auto, smoothing);
    } catch (const rt::ScriptError& e) {
        // bgLayer stays null after a failure, and its users check for that, so the stage goes on
        // without a background picture.
        rt::Log::trace(std::string("MapMain: background not drawn: ") + e.what());
    }
}

// Looks at direct children only; a bitmap nested deeper keeps its own smoothing.
void MapMain::normalise(rt::DisplayObjectContainer& layer, bool smoothing, double offset) const {
    for (const auto& child : layer.children()) {
        if (auto* bitmap = dynamic_cast<rt::Bitmap*>(child.get())) bitmap->smoothing = smoothing;
        if (GameConfig::MAP_LOGO_STATE != 1 && child->name == "logobrelt") child->visible = false;
    }
    layer.y += offset;
}

void MapMain::readFloors(double offset) {
    auto floor = mapMc->child<rt::DisplayObjectContainer>("floor");
    if (!floor) return;
    for (const auto& child : floor->children()) {
        auto vo = rt::make<FloorVO>();
        // A child's position counts from the container, so both are added. With the container at x
        // 100, a child at 50 that is 200 wide gives a platform from 150 to 350. The offset is
        // added to y here because the container itself is not moved.
        vo->xFrom = floor->x + child->x;
        vo->xTo = vo->xFrom + child->width();
        vo->y = floor->y + child->y + offset;
        floors_.push_back(std::move(vo));
    }
}

rt::Point MapMain::getStageSize() const { return {mapLayer ? mapLayer->width() : 0, GameConfig::GAME_SIZE.y}; }

FloorPtr MapMain::getFloorHitTest(double x, double y, double speed) const {
    for (const auto& floor : floors_)
        if (floor->hitTest(x, y, speed)) return floor;
    return nullptr;
}

void MapMain::render(double gameX, double gameY, double /*zoom*/) {
    if (frontLayer) {
        frontLayer->x = gameX * kParallax + frontDefault_.x;
        // The max stops the layer from rising above its resting place. With bottom 600 and a
        // resting y of 40, gameY -500 gives 50, while gameY -700 would give 30 and is held at 40.
        frontLayer->y = std::max((gameY + bottom) * kParallax + frontDefault_.y, frontDefault_.y);
        fadeClips(*frontLayer);
    }
    if (frontFixLayer) fadeClips(*frontFixLayer);
}

void MapMain::fadeClips(const rt::DisplayObjectContainer& layer) const {
    auto screen = gameState.lock();
    if (!screen) return;
    const auto& sprites = screen->getGameSprites();
    // Leaving here, or without a screen above, keeps the clips at their last alpha; they do not
    // return to 1.
    if (sprites.empty()) return;
    // A copy: a sprite's area query must not disturb the walk over the layer.
    const auto children = layer.children();
    for (const auto& child : children) {
        if (!dynamic_cast<rt::MovieClip*>(child.get())) continue;
        rt::Rectangle r = child->getBounds(&layer);
        // The bounds are relative to the layer, so its position is added before comparing with the
        // sprites' areas. This is why render moves the front layer before fading.
        r.offset(layer.x, layer.y);
        const bool covers = std::any_of(sprites.begin(), sprites.end(), [&r](const GameSpritePtr& sp) {
            if (!sp) return false;
            auto area = sp->getArea();
            return area && r.intersects(*area);
        });
        child->alpha = covers ? kCoverAlpha : 1;
    }
}

void MapMain::setVisible(bool v) {
    if (mapLayer) mapLayer->visible = v;
    if (frontLayer) frontLayer->visible = v;
    if (frontFixLayer) frontFixLayer->visible = v;
    if (bgLayer) bgLayer->visible = v;
}

void MapMain::destory() {
    try {
        // The layers have usually left the root for the fight screen: stop them as well.
        for (const rt::DisplayObjectPtr& part : {rt::DisplayObjectPtr(mapMc), rt::DisplayObjectPtr(mapLayer),
                                                 rt::DisplayObjectPtr(frontLayer), rt::DisplayObjectPtr(frontFixLayer)})
            if (part) rt::stopAllClips(*part);
        if (mapMc) mapMc->removeChildren();
    } catch (const std::exception& e) {
        rt::Log::trace(std::string("MapMain.destory: ") + e.what());
    }
    // Outside the try block, so the picture is freed even if stopping the clips threw. It must
    // come before bgLayer is reset, which drops the way to it.
    if (bgLayer && bgLayer->bitmapData) bgLayer->bitmapData->dispose();
    mapMc.reset();
    mapLayer.reset();
    frontLayer.reset();
    frontFixLayer.reset();
    bgLayer.reset();
    floors_.clear();
    gameState.reset();
}

}  // namespace qarn
