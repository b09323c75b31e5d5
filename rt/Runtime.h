#pragma once
// The runtime: the one stage, the clock and the frame loop. Everything runs on the one
// thread that calls `frame`; loads, timers, sockets and extension events complete between
// frames, never inside a script.
//
// One stage frame runs, in this order:
//   Input       input events that arrived since the last frame (backend)
//   Timers      timers and time-outs that fell due
//   EnterFrame  enter-frame listeners, in the order their objects first listened
//   Playback    clips that nobody steps advance one frame at the stage rate
//   Animation   tweens
//   Render      the backend draws the stage
//
// Subsystems attach themselves as services, made on first use and living as long as the
// runtime: `Runtime::current()->service<TimerQueue>()`.
//
//   rt::Runtime runtime({.width = 800, .height = 600, .frameRate = 30});
//   runtime.stage()->addChild(scene);
//   runtime.step(60);                    // two seconds of frames, headless
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace rt {

class Stage;
class DisplayObject;

class Runtime {
public:
    struct Options {
        int width = 800;
        int height = 600;
        double frameRate = 30;
    };

    enum class Phase { Input, Timers, EnterFrame, Playback, Animation, Render };

    // A per-runtime subsystem. Its constructor takes the runtime and may add phase work.
    class Service {
    public:
        virtual ~Service() = default;
    };

    explicit Runtime(Options options);
    Runtime() : Runtime(Options{}) {}
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime of this process, or none before one is made.
    static Runtime* current();

    const std::shared_ptr<Stage>& stage() const { return stage_; }

    // The clock counts whole ticks, so that time stays exact over any number of frames:
    // a frame at 24, 25, 30, 50, 60 or 120 fps (any rate dividing 720720000) is a whole
    // number of ticks, and a duration that is a whole number of frames (500 ms at 30 fps)
    // falls due on its frame, not on the one after.
    using Ticks = int64_t;
    static constexpr Ticks kTicksPerMs = 720720;
    // Milliseconds as ticks, rounded to the nearest; negative and non-finite give 0.
    static Ticks toTicks(double ms);

    // Milliseconds since the runtime started. It runs on in every pause of the game.
    double now() const { return static_cast<double>(ticks_) / kTicksPerMs; }
    Ticks ticks() const { return ticks_; }

    // One frame, the clock moved on by `elapsedMs` first.
    void frame(double elapsedMs);
    // `count` frames at the stage rate, the clock moving 1000 / rate per frame.
    void step(int count = 1);

    // Adds work to one phase of every frame; returns a key for `removeWork`.
    int addWork(Phase phase, std::function<void()> work);
    void removeWork(int key);

    template <class T>
    T& service() {
        auto it = services_.find(typeid(T));
        if (it == services_.end()) {
            auto s = std::make_unique<T>(*this);
            T& ref = *s;
            serviceOrder_.push_back(typeid(T));
            services_.emplace(typeid(T), std::move(s));
            return ref;
        }
        return static_cast<T&>(*it->second);
    }
    template <class T>
    T* findService() {
        auto it = services_.find(typeid(T));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // The enter-frame list (kept by display objects themselves). An object that listens
    // while it is still being built, before anything owns it, takes its place in the list
    // at once and is held from rt::make's hand-over (or the first frame that finds it
    // owned, when it was made without rt::make).
    void listenFrames(const std::shared_ptr<DisplayObject>& object);
    void listenFramesOnceOwned(DisplayObject* object);
    void unlistenFrames(const DisplayObject* object);

private:
    void frameTicks(Ticks elapsed);
    void sendEnterFrame();

    struct Work {
        int key;
        Phase phase;
        std::function<void()> fn;
    };
    std::shared_ptr<Stage> stage_;
    Ticks ticks_ = 0;
    int nextKey_ = 1;
    std::vector<Work> work_;
    struct FrameListener {
        std::shared_ptr<DisplayObject> held;
        DisplayObject* object;
    };
    std::vector<FrameListener> frameListeners_;
    std::map<std::type_index, std::unique_ptr<Service>> services_;
    std::vector<std::type_index> serviceOrder_;
    Runtime* previous_;
};

// Milliseconds since the runtime started, as a whole number.
int getTimer();

}  // namespace rt
