#pragma once
// Steps and tests on what the whole fight shares rather than one fighter's controllers:
// its background music, its pace (the slow motion of every sprite), its pause and its
// rounds' intros.
//
//   at(1, kit::fight::pauseMusic(), follow());
//   at(770, kit::fight::resumeMusic());
//   at(84, kit::fight::slowDown(100, 600));           // all but still for 0.6 s
//   if (kit::fight::paused()()) ...
//   unless(kit::fight::introRunning(), machine.addQi(0.1));   // no gauge before "FIGHT!"
#include <array>
#include <functional>
#include <optional>

#include "Step.h"
#include "rt/DisplayObject.h"
#include "rt/DisplayObjectContainer.h"

namespace kit::fight {

Step pauseMusic();
Step resumeMusic();
// Every sprite at 1/`rate` of its pace for `ms` milliseconds of play.
Step slowDown(double rate, int ms);
// The fight's logic and drawing stopped (a super screen's freeze, the pause menu), the
// step that stops the logic without the pause menu or any notice (pauses are not
// counted: one resume lifts them all), and the step that starts it again. Outside a
// fight: not paused, and nothing to pause or resume.
Test paused();
Step pause();
Step resume();
// The pause menu is open (the player's pause, not a freeze).
Test pauseMenuOpen();
// The fighters may act (`actionEnable`: from "FIGHT!" to the round's end).
Test actionEnabled();
// A round's intro runs: nothing moves before "FIGHT!" but what an intro's own frames give,
// so a gauge a movie fills by itself stands meanwhile. False outside a fight.
Test introRunning();
// The fighters let act, or held; never let act while the round's start or end holds the
// input. Nothing outside a fight.
Step enableAction(bool on);

// The camera on the display `shown` answers, alone, at `zoom` and the tween speed
// `tween`; and the camera given back to both fighters at its own zoom. Nothing outside a
// fight, without a camera, or (the first) when `shown` answers none.
Step cameraOn(std::function<rt::DisplayObjectPtr()> shown, double zoom, int tween);
Step cameraResume();

// The round clock's time left (`gameTime`, in seconds), and the clock set to `seconds`;
// none, and nothing, outside a fight.
std::optional<int> roundClock();
void setRoundClock(int seconds);
// The game started again from its loading (the debug reload key); nothing without a game.
Step reloadGame();
// The camera's automatic zoom bounds (for the rest of the fight); nothing without a camera.
Step zoomBounds(double min, double max);
// The most screen flashes shown at once (for the rest of the run).
Step shineLimit(int count);
// Screen flashes on hits shown at their frame rate (`FPS_SHINE_EFFECT` 15), or none (0),
// for the rest of the run.
Step hitFlashes(bool on);
// The game's frame rate now, or the fight's own where no game runs it.
double gameFrameRate();
// The stage's left and right lines, or none without a stage.
std::optional<std::array<double, 2>> stageSides();
// The fight screen now running, or none outside a fight.
rt::DisplayObjectPtr screen();
// The HUD's display (above the stage, beneath the super screens), or none.
std::shared_ptr<rt::DisplayObjectContainer> hudDisplay();
// The stage's floor line for fighters (`playerBottom`), or none without a stage.
std::optional<double> playerBottom();
// The lowest stage y of the HUD's top band (the HP strip and, when they stand under it,
// both gauge blocks), which marks that follow a fighter keep below; none without a fight
// HUD.
std::optional<double> hudBandBottom();

}  // namespace kit::fight
