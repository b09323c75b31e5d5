#pragma once
// Where things are on the first stage, in the movie's own coordinates (the engine moves
// the stage down so that `kBottom` lands on the screen's bottom edge). The scenery and the
// markers both read these, so that the drawn floor and ledge match what the fight uses.
namespace map0 {

constexpr double kWidth = 1600;
constexpr double kBottom = 560;        // line_bottom
constexpr double kFloor = 480;         // line_player_bottom: the fighters' feet
constexpr double kLeft = 20;           // line_left
constexpr double kRight = kWidth - 20; // line_right
constexpr double kP1X = 600;
constexpr double kP2X = 1000;

// The front layer sinks by a tenth of the height between the view's top edge and the
// stage's bottom line: 60 pixels with the whole screen in view. Its props are drawn that
// much higher.
constexpr double kFrontSink = 60;

// The wooden ledge over the middle of the stage.
constexpr double kLedgeX = 700;
constexpr double kLedgeY = 340;
constexpr double kLedgeWidth = 200;

}  // namespace map0
