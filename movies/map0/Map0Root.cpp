#include "Map0Root.h"

#include "Map0Floor.h"
#include "Map0Front.h"
#include "Map0FrontFix.h"
#include "Map0Layout.h"
#include "Map0Marker.h"
#include "Map0Scenery.h"
#include "Map0Sky.h"

namespace map0 {

Map0Root::Map0Root() : MovieClip(1) {
    frame(1, [this] { stop(); });
    place<Map0Sky>(1, 1, "bg");
    place<Map0Scenery>(1, 1, "map");
    place<Map0FrontFix>(1, 1, "front_fix");
    place<Map0Front>(1, 1, "front");
    place<Map0Floor>(1, 1, "floor");
    place<Map0Marker>(1, 1, "line_left").at(kLeft, kBottom);
    place<Map0Marker>(1, 1, "line_right").at(kRight, kBottom);
    place<Map0Marker>(1, 1, "line_bottom").at(kWidth / 2, kBottom);
    place<Map0Marker>(1, 1, "line_player_bottom").at(kWidth / 2, kFloor);
    place<Map0Marker>(1, 1, "p1").at(kP1X, kFloor);
    place<Map0Marker>(1, 1, "p2").at(kP2X, kFloor);
}

}  // namespace map0
