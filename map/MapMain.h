#pragma once
// A loaded stage movie, wrapped for a fight. The stage movie's root holds named children:
// the layers the fight screen shows ("map", "front", "front_fix", and "bg", drawn once
// into a picture) and markers that stay in the root ("p1", "p2" start points,
// "line_left"/"line_right" side limits, "line_bottom" and "line_player_bottom", and a
// "floor" container whose children are platforms). `initlize` reads them and moves
// everything down so that the stage's bottom line lies at the bottom of the 600-pixel
// screen; `render` moves the front layer for parallax and fades front clips that cover a
// game sprite.
//
//   auto map = rt::make<MapMain>(loader->content());
//   map->data = mapVO;
//   map->initlize();
//   gameLayer->addChild(map->mapLayer);               // the fight screen stacks the layers
//   map->gameState = screen;                          // the fight screen, for the fading
//   map->render(-view.x, -view.y, zoom);             // every frame
#include <memory>
#include <optional>
#include <vector>

#include "data/MapVO.h"
#include "interfaces/IGameSprite.h"
#include "map/FloorVO.h"
#include "rt/Bitmap.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/MovieClip.h"
#include "rt/Object.h"
#include "rt/Point.h"
#include "rt/Ref.h"

namespace qarn {

class GameState;

class MapMain : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.map::MapMain")

    explicit MapMain(rt::ContainerPtr root);

    // The stage movie's root; never shown.
    rt::Ref<rt::DisplayObjectContainer> mapMc;
    // The stage's record, set by the loader.
    MapPtr data;
    // The fight screen, set by it when the fight starts; the fading of front clips reads
    // its game sprites, and nothing fades without it. Weak: the screen owns the stage.
    std::weak_ptr<GameState> gameState;

    rt::MovieClipPtr mapLayer;
    rt::ContainerPtr frontLayer;
    rt::ContainerPtr frontFixLayer;
    // The drawn "bg" child, shown unmoved behind everything.
    rt::BitmapPtr bgLayer;
    // Start points, after the vertical move; none when the stage lacks that marker.
    std::optional<rt::Point> p1pos;
    std::optional<rt::Point> p2pos;
    double left = 0;
    double right = 0;
    double bottom = 0;
    double playerBottom = 0;

    // Reads the markers and layers and moves the stage into place. Once per wrapper: a
    // later call changes nothing.
    void initlize();
    // (width of the map layer, 600).
    rt::Point getStageSize() const;
    double getMapBottomDistance() const { return bottom - playerBottom; }
    // The first platform, in child order of "floor", under the point; none otherwise.
    FloorPtr getFloorHitTest(double x, double y, double speed) const;
    // gameX, gameY: the negated top-left corner of the camera's view. The zoom is unused.
    void render(double gameX, double gameY, double zoom);
    // The map layer, both front layers and the background picture.
    void setVisible(bool v);
    // Stops every clip of the stage, empties its root, drops the layers and frees the
    // background picture.
    void destory();

private:
    void readMarkers();
    void drawBackground(bool smoothing);
    void normalise(rt::DisplayObjectContainer& layer, bool smoothing, double offset) const;
    void readFloors(double offset);
    void fadeClips(const rt::DisplayObjectContainer& layer) const;

    bool initialized_ = false;
    rt::Point frontDefault_;
    std::vector<FloorPtr> floors_;
};

using MapMainPtr = std::shared_ptr<MapMain>;

}  // namespace qarn
