#pragma once
// The platform layer, in one include for movie code and screens.
//
// The layer gives the game what a timeline-animation runtime would: a display list of
// clips with numbered frames, labels, frame scripts and timeline children; content movies
// loaded at run time into class spaces of their own; events with capture and bubbling;
// enter-frame at a settable stage rate; timers, tweens and sound; pixel buffers, filters,
// blend modes and text; keyboard, pointer, touch, game controllers and the accelerometer;
// files, JSON, byte arrays, AMF3 and sockets; a window backend on SDL2 and a headless one.
// Everything runs on the one frame thread (see Runtime.h for the order of a frame).
//
// Rules every script may rely on:
//   - Objects are shared (rt::make<T>() or std::make_shared); links back to owners are
//     weak; a released object stays safe to touch.
//   - Calling a member an object lacks, or with a wrong number of arguments, or on none
//     raises rt::ScriptError, which ends the running frame script or listener and nothing
//     else. Every way to reach another object (a field read as an object, a child by name,
//     the parent, the stage, a controller slot) gives an rt::Ref handle, which raises so
//     when it holds nothing; Value::call does the same for a field holding none.
//   - Unset dynamic fields read as undefined, which is false.
//   - A new clip's frame-1 script runs when the script, handler or engine call that made
//     it ends; a go-to in a clip's own script moves it at once and runs the new frame's
//     script after the caller's (see MovieClip.h).
//   - Per-frame listeners fire once per stage frame in the order their objects first
//     listened, also for listeners added while the object was being built.
//   - Listeners, functions and tween completions run with the movie whose code registered
//     them current; what runs with a movie current (timers, time-outs, tweens, sounds,
//     clips) belongs to it and stops at its unload.
//   - The clock counts whole ticks: a duration of whole frames falls due on its frame.
//   - A class looked up by name from a movie's code is searched in that movie's space (the
//     application's class first).
//   - The layer's classes carry the names of its own namespace ("rt::MovieClip").
//
// A content movie, whole (built by qarn_movie() into assets/, loaded by rt::MovieLoader):
//
//   namespace spark {
//   struct Burst : rt::MovieClip {                     // a library symbol
//       RT_CLASS("spark::Burst")
//       Burst() : MovieClip(12) {
//           label(1, "loop");
//           frame(12, [this] { gotoAndPlay("loop"); });
//       }
//   };
//   struct Root : rt::MovieClip {                      // the movie's root
//       RT_CLASS("spark::Root")
//       Root() : MovieClip(2) {
//           frame(1, [this] { stop(); });
//           frame(2, [this] {                          // reached by the engine's go-to
//               auto b = rt::make<Burst>();
//               addChild(b);
//               rt::Tween::to(b, 0.3, {.scaleX = 2, .scaleY = 2, .alpha = 0, .ease = rt::Ease::backOut});
//               rt::setTimeout([this] { set("done", true); }, 500);
//           });
//           method("setEffectCtrler", [this](rt::ObjectPtr c) { set("$effect_ctrler", c); });
//       }
//   };
//   struct Movie : rt::Movie {                         // one instance per load
//       Movie() {
//           symbol<Burst>();
//           rootClass<Root>();
//       }
//   };
//   }  // namespace spark
//   RT_MOVIE(spark::Movie)
#include "rt/Array.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/BlurFilter.h"
#include "rt/ByteArray.h"
#include "rt/Class.h"
#include "rt/ClassSpace.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/DropShadowFilter.h"
#include "rt/Ease.h"
#include "rt/Event.h"
#include "rt/File.h"
#include "rt/GlowFilter.h"
#include "rt/Json.h"
#include "rt/Keyboard.h"
#include "rt/KeyboardEvent.h"
#include "rt/Log.h"
#include "rt/MouseEvent.h"
#include "rt/Movie.h"
#include "rt/MovieClip.h"
#include "rt/MovieLoader.h"
#include "rt/Random.h"
#include "rt/RegExp.h"
#include "rt/Runtime.h"
#include "rt/ScriptError.h"
#include "rt/Shape.h"
#include "rt/Sound.h"
#include "rt/SoundChannel.h"
#include "rt/SoundMixer.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/Timeout.h"
#include "rt/Timer.h"
#include "rt/TimerEvent.h"
#include "rt/TouchEvent.h"
#include "rt/Tween.h"
