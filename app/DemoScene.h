#pragma once
// The game's first scene, shown until the engine starts up: coloured shapes, a sweeping
// bar and a spinning star that move every frame, a labelled timeline with frame scripts, a
// glowing bitmap, a Chinese title that eases in and pulses, a block steered by the arrow
// keys, WASD or a controller's left stick, buttons that change colour when clicked or
// tapped, and a ring wherever the pointer or a finger goes down. Space switches 30 and 60
// frames per second; Escape quits.
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "rt/GameInputDevice.h"
#include "rt/Listener.h"
#include "rt/Runtime.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"

class DemoScene {
public:
    explicit DemoScene(rt::Runtime& runtime);
    ~DemoScene();
    DemoScene(const DemoScene&) = delete;
    DemoScene& operator=(const DemoScene&) = delete;

    // Called when the player asks to leave (Escape).
    std::function<void()> onQuit;

private:
    void build();
    void frame();
    void ring(double x, double y);
    std::shared_ptr<rt::Sprite> button(double x, double y, uint32_t colour);
    void pulseTitle();

    rt::Runtime& runtime_;
    std::shared_ptr<rt::Sprite> root_;
    std::shared_ptr<rt::Shape> bar_;
    std::shared_ptr<rt::Sprite> star_;
    std::shared_ptr<rt::Shape> player_;
    std::shared_ptr<rt::TextField> title_;
    std::vector<std::shared_ptr<rt::Shape>> rings_;
    std::set<unsigned> held_;
    rt::GameInputDevicePtr pad_;
    int frames_ = 0;
    rt::Listener onFrame_, onKeyDown_, onKeyUp_, onPress_, onPadAdded_;
};
