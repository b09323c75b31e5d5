#pragma once
// Shows the stage in a desktop or phone window through SDL2 and feeds the window's input
// to the input service. The stage is drawn at its logical size into a streaming texture
// that the GPU scales into the window, letterboxed, so a frame costs the same in any
// window size. Frames are paced at the stage's frame rate (read every frame, so changes
// take effect at once) and the runtime clock moves by the real time elapsed.
//
// Input mapping: keys through SdlKeys (the phone's back key as Keyboard::BACK; when no
// handler prevents its default the app quits); mouse and fingers in stage coordinates,
// finger ids as touch point ids, and in touch mode the left mouse button also as touch
// point 0; game controllers as GameInputDevices with the standard layout; the
// accelerometer (in g) where the device has one; focus changes as activate and deactivate;
// size changes as resize with the new full-screen size; closing the window quits. The
// display's dots per inch and resolution go to Capabilities.
//
//   rt::Runtime runtime({.width = 800, .height = 600, .frameRate = 30});
//   rt::WindowBackend window(runtime, {.title = "qarn"});
//   window.run();                          // until the window closes
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "rt/GameInputDevice.h"
#include "rt/InputService.h"
#include "rt/Letterbox.h"
#include "rt/Runtime.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct _SDL_GameController;
struct _SDL_Sensor;

namespace rt {

class WindowBackend {
public:
    struct Options {
        std::string title = "qarn";
        // Window size as a multiple of the stage's logical size, at most what fits the
        // screen's usable area (the window is then smaller, in proportion).
        double windowScale = 1;
        // The left mouse button also acts as touch point 0.
        bool touchMode = false;
    };

    // Opens the window; throws std::runtime_error "cannot open the window: <reason>" when
    // SDL has no video device or cannot make the window.
    WindowBackend(Runtime& runtime, Options options);
    ~WindowBackend();
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    Runtime& runtime() { return runtime_; }
    InputService& input() { return input_; }

    // Frames paced at the stage rate until quit is asked for.
    void run();
    // Takes the window's pending events and runs one frame of `elapsedMs`.
    void runFrame(double elapsedMs);
    void quit() { quit_ = true; }
    bool quitting() const { return quit_; }

    bool touchMode() const { return options_.touchMode; }
    // The mouse also touches; the device counts as touched while it does or while a touch
    // screen is attached.
    void setTouchMode(bool on);

    // Maps one SDL event to input (runFrame calls it for every pending event).
    void handle(const SDL_Event& event);
    // A window point (the units of mouse events) in stage coordinates.
    Point windowToStage(double windowX, double windowY) const;

private:
    void present();
    void addController(int deviceIndex);
    void removeController(int32_t instanceId);
    void openAccelerometer();
    // The display's dots per inch and resolution into Capabilities.
    void readScreen();
    void setActive(bool active);

    Runtime& runtime_;
    InputService& input_;
    Options options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    int renderWork_ = 0;
    bool quit_ = false;
    bool ownsBackKey_ = false;
    bool active_ = true;
    bool mouseDown_ = false;
    struct Controller {
        _SDL_GameController* handle;
        GameInputDevicePtr device;
    };
    std::map<int32_t, Controller> controllers_;  // by SDL joystick instance id
    _SDL_Sensor* accelerometer_ = nullptr;
};

}  // namespace rt
