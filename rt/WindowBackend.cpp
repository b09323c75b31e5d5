/*
 * Bridges SDL2 and the runtime in both directions. The constructor starts SDL, makes the window
 * and renderer, and registers present() as Render-phase work. From then on run() decides when a
 * frame is due, and runFrame() drains the event queue through handle() before it advances the
 * runtime. Input positions go through windowToStage(), which uses the same letterbox fit as
 * present(), so a click lands on what is drawn under it. Open controllers are kept by SDL instance
 * id, the key by which their later events name them.
 */
#include "rt/WindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "rt/Capabilities.h"
#include "rt/Keyboard.h"
#include "rt/Log.h"
#include "rt/Renderer.h"
#include "rt/SdlKeys.h"
#include "rt/Stage.h"

namespace rt {

namespace {

// Control index of each controller axis and button in the standard layout.
int axisIndex(int axis) {
    // Axes and buttons share one numbering, which is why the triggers take 10 and 11 between the
    // shoulder buttons (8, 9) and back (12). Anything without a place gives -1, and handle() drops
    // it.
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return 0;
    case SDL_CONTROLLER_AXIS_LEFTY: return 1;
    case SDL_CONTROLLER_AXIS_RIGHTX: return 2;
    case SDL_CONTROLLER_AXIS_RIGHTY: return 3;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return 10;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return 11;
    default: return -1;
    }
}

int buttonIndex(int button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return 4;
    case SDL_CONTROLLER_BUTTON_B: return 5;
    case SDL_CONTROLLER_BUTTON_X: return 6;
    case SDL_CONTROLLER_BUTTON_Y: return 7;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return 8;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return 9;
    case SDL_CONTROLLER_BUTTON_BACK: return 12;
    case SDL_CONTROLLER_BUTTON_START: return 13;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return 14;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return 15;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return 16;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return 17;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return 18;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return 19;
    case SDL_CONTROLLER_BUTTON_GUIDE: return 20;
    default: return -1;
    }
}

// An axis reading in −1..1 (0..1 for triggers); the sticks' y axes read up as positive.
double axisValue(int axis, int16_t raw) {
    // A 16-bit axis runs from -32768 to 32767, so the lowest reading would come out just below -1
    // without the clamp. SDL's stick y grows downward, hence the sign change: a stick pushed fully
    // up reads -32768 and returns 1.
    double v = std::clamp(raw / 32767.0, -1.0, 1.0);
    return axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY ? -v : v;
}

// The same set is started in the constructor and quit on failure and in the destructor, because
// SDL counts starts and quits per subsystem.
constexpr uint32_t kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
// Pixels of the screen's height left for the window's title bar.
constexpr int kTitleBarRoom = 40;

}  // namespace

// The runtime must already have a stage, which is dereferenced here. The runtime and its input
// service are held by reference and used again in the destructor, so they must outlive this
// object.
WindowBackend::WindowBackend(Runtime& runtime, Options options)
    : runtime_(runtime), input_(runtime.service<InputService>()), options_(std::move(options)) {
    // Keeps SDL from making finger events out of the mouse. handle() produces touch point 0 itself
    // in touch mode, and one press would otherwise touch twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL reads this hint when a texture is created, so it has to be set before present() makes
    // its first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Android's back button then arrives as a key event instead of being handled by the system.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(kSubsystems) != 0)
        throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    auto& stage = *runtime_.stage();
    int w = std::max(1, int(std::lround(stage.stageWidth * options_.windowScale)));
    int h = std::max(1, int(std::lround(stage.stageHeight * options_.windowScale)));
    // A window taller or wider than the screen's usable area would lose its edges (the
    // stage's bottom rows, where touch buttons lie) under the screen's border: it is made
    // smaller in proportion, with room kept for a title bar.
    SDL_Rect usable{};
    // Bounds that cannot be read, or that leave no height beyond the title bar, keep the requested
    // size; this also keeps the factor below positive.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > kTitleBarRoom) {
        // The 1.0 means the window is only ever shrunk. For example, 1600x1200 wanted on a usable
        // 1920x1040 gives min(1, 1.2, 1000/1200) = 0.833, so the window becomes 1333x1000.
        const double fit = std::min({1.0, double(usable.w) / w, double(usable.h - kTitleBarRoom) / h});
        w = std::max(1, int(std::lround(w * fit)));
        h = std::max(1, int(std::lround(h * fit)));
    }
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    // Without an accelerated renderer the software one is tried before giving up.
    if (window_ && !renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        // The message is copied first, since the cleanup calls may replace SDL's error text. The
        // cleanup is done by hand because a destructor does not run for an object whose
        // constructor throws.
        std::string reason = SDL_GetError();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(kSubsystems);
        throw std::runtime_error("cannot open the window: " + reason);
    }
    // This size is in pixels, which on a high-DPI display can be larger than the window size asked
    // for above.
    SDL_GetRendererOutputSize(renderer_, &stage.fullScreenWidth, &stage.fullScreenHeight);
    readScreen();

    // Missing controller support is only logged and the window works without it. Controllers
    // already plugged in are announced by SDL as added events, so they are opened in handle() like
    // later ones.
    input_.gameInput()->setSupported(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0);
    if (!input_.gameInput()->isSupported()) Log::trace(std::string("no game controller support: ") + SDL_GetError());
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) openAccelerometer();
    // A handler installed earlier is left in place. ownsBackKey_ records which case applies, so
    // the destructor clears only the handler set here.
    if (!input_.onBackKey) {
        ownsBackKey_ = true;
        input_.onBackKey = [this](bool prevented) {
            if (!prevented) quit();
        };
    }
    renderWork_ = runtime_.addWork(Runtime::Phase::Render, [this] { present(); });
}

// The render work and the back-key handler both capture this object, so they are detached before
// anything they use is destroyed. After that, devices are closed before their subsystem quits, and
// the texture goes before its renderer and the renderer before its window.
WindowBackend::~WindowBackend() {
    runtime_.removeWork(renderWork_);
    if (ownsBackKey_) input_.onBackKey = nullptr;
    for (auto& [id, c] : controllers_) SDL_GameControllerClose(c.handle);
    if (input_.gameInput()->isSupported()) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (accelerometer_) SDL_SensorClose(accelerometer_);
    if (SDL_WasInit(SDL_INIT_SENSOR)) SDL_QuitSubSystem(SDL_INIT_SENSOR);
    if (texture_) SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
}

void WindowBackend::setTouchMode(bool on) {
    options_.touchMode = on;
    runtime_.service<Capabilities>().touchInput = on || SDL_GetNumTouchDevices() > 0;
}

void WindowBackend::readScreen() {
    auto& caps = runtime_.service<Capabilities>();
    caps.hasKeyboard = true;
    caps.touchInput = options_.touchMode || SDL_GetNumTouchDevices() > 0;
    // SDL returns a negative index when it cannot tell the display; the first display is used
    // then.
    int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    float dpi = 0;
    // The first result is the diagonal DPI. When it is unknown, the value already in Capabilities
    // stays.
    if (SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0) caps.screenDPI = dpi;
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0) {
        caps.screenResolutionX = mode.w;
        caps.screenResolutionY = mode.h;
    }
}

void WindowBackend::openAccelerometer() {
    // Stops at the first accelerometer that opens; one that fails to open leaves the pointer null
    // and the search goes on.
    for (int i = 0; i < SDL_NumSensors() && !accelerometer_; ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer_ = SDL_SensorOpen(i);
    input_.accelerometer()->setSupported(accelerometer_ != nullptr);
}

void WindowBackend::run() {
    const double ticksPerMs = double(SDL_GetPerformanceFrequency()) / 1000.0;
    uint64_t last = SDL_GetPerformanceCounter();
    // Starting at 0 makes the first frame run at once, with an elapsed time close to zero.
    double due = 0;  // ms after `last` when the next frame is due
    while (!quit_) {
        double interval = 1000.0 / runtime_.stage()->frameRate();
        due = std::min(due, interval);  // a rate raised since the last frame applies now
        uint64_t now = SDL_GetPerformanceCounter();
        double elapsed = double(now - last) / ticksPerMs;
        if (elapsed < due) {
            double wait = due - elapsed;
            // Sleeps for all but about the last millisecond and then loops without sleeping,
            // because SDL_Delay may overshoot. With 10.5 ms to wait it sleeps 9, and at 2 ms or
            // less it only polls the counter.
            if (wait > 2) SDL_Delay(static_cast<uint32_t>(wait - 1));
            continue;
        }
        // Taken before the frame runs, so the time spent in the frame counts toward the next
        // interval.
        last = now;
        runFrame(elapsed);
        // Keep the rhythm, but after a stall start afresh rather than racing to catch up.
        double late = elapsed - due;
        // At 30 frames a second the interval is 33.3 ms. A frame due at 33.3 that starts at 35 is
        // 1.7 late, so the next is due after 31.6. One that starts at 100 is more than an interval
        // late, so the next waits the full 33.3.
        due = late < interval ? interval - late : interval;
    }
}

void WindowBackend::runFrame(double elapsedMs) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    // Comes after the event loop, so this frame already sees the input that was waiting.
    runtime_.frame(elapsedMs);
}

void WindowBackend::present() {
    auto frame = runtime_.service<Renderer>().renderStage();
    if (!frame.pixels || frame.width <= 0 || frame.height <= 0) return;
    // The texture is kept for as long as the frame size stays the same; only a new size, or an
    // earlier failure, makes a new one.
    if (!texture_ || textureWidth_ != frame.width || textureHeight_ != frame.height) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, frame.width,
                                     frame.height);
        // texture_ is null here, so the next frame tries again.
        if (!texture_) {
            Log::trace(std::string("cannot make the frame texture: ") + SDL_GetError());
            return;
        }
        // Frame pixels replace what is beneath them whatever their alpha; with blending,
        // translucent ones would mix with the black.
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        textureWidth_ = frame.width;
        textureHeight_ = frame.height;
    }
    SDL_UpdateTexture(texture_, nullptr, frame.pixels, frame.stride);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    auto box = Letterbox::fit(frame.width, frame.height, outW, outH);
    SDL_Rect dst{int(std::lround(box.x)), int(std::lround(box.y)), int(std::lround(box.width)),
                 int(std::lround(box.height))};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Paints the letterbox bars. It is needed every frame, since the back buffer's contents are
    // undefined after SDL_RenderPresent.
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
}

Point WindowBackend::windowToStage(double windowX, double windowY) const {
    int winW = 0, winH = 0, outW = 0, outH = 0;
    SDL_GetWindowSize(window_, &winW, &winH);
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    // Mouse positions are in window units while the letterbox works in output pixels. In an
    // 800-wide window with 1600 pixels of output, x = 100 becomes 200. A zero window size skips
    // the division.
    double px = winW > 0 ? windowX * outW / winW : windowX;
    double py = winH > 0 ? windowY * outH / winH : windowY;
    const auto& stage = *runtime_.stage();
    return Letterbox::fit(stage.stageWidth, stage.stageHeight, outW, outH).toContent(px, py);
}

// Focus and app background events can report the same change twice, so only a real change is
// passed on. active_ starts true, so the first focus gain pushes nothing.
void WindowBackend::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    if (active)
        input_.pushActivate();
    else
        input_.pushDeactivate();
}

void WindowBackend::addController(int deviceIndex) {
    SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
    if (!handle) {
        const char* name = SDL_GameControllerNameForIndex(deviceIndex);
        // A GUID is written as 32 hex digits and a terminating zero.
        char guid[33] = {};
        SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(deviceIndex), guid, sizeof guid);
        Log::trace(std::string("controller unusable: ") + SDL_GetError());
        input_.pushDeviceUnusable(make<GameInputDevice>(guid, name ? name : "", std::vector<GameInputDevice::ControlSpec>{}));
        return;
    }
    SDL_Joystick* joystick = SDL_GameControllerGetJoystick(handle);
    int32_t instance = SDL_JoystickInstanceID(joystick);
    // Opening a controller that is already open returns the same handle with its reference count
    // raised, so the close gives back just the extra reference.
    if (controllers_.count(instance)) {
        SDL_GameControllerClose(handle);
        return;
    }
    // The GUID names the model across runs; a second one of the same model gets a suffix.
    char guid[33] = {};
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(joystick), guid, sizeof guid);
    std::string id = guid;
    // With "g" and "g-2" connected, a third of the same model becomes "g-3". Ids are compared with
    // connected controllers only, so an id is free again once its controller is removed.
    for (int n = 2; std::any_of(controllers_.begin(), controllers_.end(),
                                [&](const auto& c) { return c.second.device->id() == id; });
         ++n)
        id = std::string(guid) + "-" + std::to_string(n);
    const char* name = SDL_GameControllerName(handle);
    auto device = make<GameInputDevice>(id, name ? name : "", GameInputDevice::standardLayout());
    controllers_[instance] = {handle, device};
    input_.pushDeviceAdded(device);
}

// Ids not in the map, such as that of a controller that never opened, are ignored. The removal is
// pushed first because the device id is read from the entry erased below.
void WindowBackend::removeController(int32_t instanceId) {
    auto it = controllers_.find(instanceId);
    if (it == controllers_.end()) return;
    input_.pushDeviceRemoved(it->second.device->id());
    SDL_GameControllerClose(it->second.handle);
    controllers_.erase(it);
}

void WindowBackend::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT: quit(); break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: quit(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: setActive(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: setActive(false); break;
        case SDL_WINDOWEVENT_LEAVE: input_.pushPointerLeave(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            int outW = 0, outH = 0;
            SDL_GetRendererOutputSize(renderer_, &outW, &outH);
            readScreen();
            input_.pushResize(outW, outH);
            break;
        }
        default: break;
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND: setActive(false); break;
    case SDL_APP_DIDENTERFOREGROUND: setActive(true); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        unsigned code = SdlKeys::keyCode(e.key.keysym.sym);
        // Keys without a code are dropped on both press and release.
        if (!code) break;
        // Only Shift affects the character chosen; Caps Lock is not passed on.
        unsigned ch = SdlKeys::charCode(e.key.keysym.sym, (e.key.keysym.mod & KMOD_SHIFT) != 0);
        if (e.type == SDL_KEYDOWN)
            input_.pushKeyDown(code, ch);
        else
            input_.pushKeyUp(code, ch);
        break;
    }
    case SDL_MOUSEMOTION: {
        // A finger's own events carry its touches; the pointer SDL makes of the first
        // finger still moves and clicks, as a phone's pointer follows its first touch.
        bool mouseTouches = options_.touchMode && e.motion.which != SDL_TOUCH_MOUSEID;
        Point p = windowToStage(e.motion.x, e.motion.y);
        input_.pushPointerMove(p.x, p.y);
        // Moves become touch moves only while the button is held, since a hovering mouse touches
        // nothing.
        if (mouseTouches && mouseDown_) input_.pushTouchMove(0, p.x, p.y);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.button != SDL_BUTTON_LEFT) break;
        bool mouseTouches = options_.touchMode && e.button.which != SDL_TOUCH_MOUSEID;
        Point p = windowToStage(e.button.x, e.button.y);
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        // Keeps presses and releases in pairs: a second press while one is held, or a release
        // without a press, does nothing.
        if (down == mouseDown_) break;
        mouseDown_ = down;
        if (down) {
            input_.pushPointerDown(p.x, p.y);
            if (mouseTouches) input_.pushTouchBegin(0, p.x, p.y);
        } else {
            input_.pushPointerUp(p.x, p.y);
            if (mouseTouches) input_.pushTouchEnd(0, p.x, p.y);
        }
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        int winW = 0, winH = 0;
        SDL_GetWindowSize(window_, &winW, &winH);
        // Finger positions are fractions of the window, so 0.5 across an 800-wide window is 400,
        // the unit windowToStage() takes.
        Point p = windowToStage(e.tfinger.x * winW, e.tfinger.y * winH);
        int id = static_cast<int>(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN)
            input_.pushTouchBegin(id, p.x, p.y);
        else if (e.type == SDL_FINGERMOTION)
            input_.pushTouchMove(id, p.x, p.y);
        else
            input_.pushTouchEnd(id, p.x, p.y);
        break;
    }
    // For an added controller the event's number is a device index; for a removed one it is the
    // instance id that keys controllers_.
    case SDL_CONTROLLERDEVICEADDED: addController(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: removeController(e.cdevice.which); break;
    case SDL_CONTROLLERAXISMOTION: {
        auto it = controllers_.find(e.caxis.which);
        int index = axisIndex(e.caxis.axis);
        if (it != controllers_.end() && index >= 0)
            input_.pushControlValue(it->second.device->id(), index, axisValue(e.caxis.axis, e.caxis.value));
        break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        auto it = controllers_.find(e.cbutton.which);
        int index = buttonIndex(e.cbutton.button);
        // Buttons report 1 or 0, the two ends of the trigger range.
        if (it != controllers_.end() && index >= 0)
            input_.pushControlValue(it->second.device->id(), index, e.type == SDL_CONTROLLERBUTTONDOWN ? 1 : 0);
        break;
    }
    case SDL_SENSORUPDATE:
        // Readings from other sensors are skipped. SDL reports metres per second squared, so
        // 9.80665 along an axis becomes 1.
        if (accelerometer_ && e.sensor.which == SDL_SensorGetInstanceID(accelerometer_))
            input_.pushAcceleration(e.sensor.data[0] / SDL_STANDARD_GRAVITY, e.sensor.data[1] / SDL_STANDARD_GRAVITY,
                                    e.sensor.data[2] / SDL_STANDARD_GRAVITY);
        break;
    default: break;
    }
}

}  // namespace rt
