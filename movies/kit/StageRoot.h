#pragma once
// The root of a stage movie, placed from the stage's layout: the layers the engine's stage
// wrapper takes out ("bg", "map", "front_fix", "front", each built by the stage), the
// markers it reads ("line_left", "line_right", "line_bottom", "line_player_bottom", "p1",
// "p2") and the platform container "floor" with one span a platform. A stage is its
// layout, its layers and one line of entry:
//
//   struct HarbourRoot : kit::StageRoot {
//       HarbourRoot() : StageRoot(kLayout, {layer<HarbourSky>(), layer<HarbourDocks>(),
//                                           layer<HarbourLamps>(), layer<HarbourFront>()}) {}
//   };
//   RT_MOVIE(kit::RootMovie<harbour::HarbourRoot>)
#include <functional>
#include <memory>
#include <vector>

#include "KitClip.h"

namespace kit {

// Where things are on a stage, in the movie's own coordinates (the engine moves the stage
// down so that `bottom` lands on the screen's bottom edge). The art reads the same values,
// so that the drawn floor and ledges match what the fight uses.
struct StageLayout {
    struct Platform {
        double x = 0, y = 0, width = 0;
    };

    double width = 1600;   // the map layer's width: the stage's width
    double bottom = 560;   // line_bottom
    double floor = 480;    // line_player_bottom: the fighters' feet
    double left = 20;      // line_left
    double right = 1580;   // line_right
    double p1x = 600, p2x = 1000;  // the start points, on the floor line
    std::vector<Platform> platforms{};

    // The front layer sinks by a tenth of the height between the view's top edge and the
    // stage's bottom line: 60 pixels with the whole screen in view. Its props are drawn
    // that much higher.
    static constexpr double kFrontSink = 60;
    // The line the front layer's props stand on with the whole screen in view.
    double frontBase() const { return bottom - kFrontSink; }
};

// The builders of the four layers; one may be empty for a stage without that layer.
struct StageLayers {
    std::function<rt::DisplayObjectPtr()> bg, map, frontFix, front;
};

class StageRoot : public KitClip {
protected:
    StageRoot(const StageLayout& layout, const StageLayers& layers);

    template <class T>
    static std::function<rt::DisplayObjectPtr()> layer() {
        return [] { return std::make_shared<T>(); };
    }
};

}  // namespace kit
