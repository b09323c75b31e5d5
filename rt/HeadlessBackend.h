#pragma once
// Runs the runtime without a window, for tests and tools: frames at the stage rate, input
// injected as a window would push it (delivered at the start of the next frame), and
// pictures written as PNG files.
//
//   rt::HeadlessBackend app({.width = 800, .height = 600, .frameRate = 30});
//   app.stage()->addChild(scene);
//   app.tap(0, 400, 300);
//   app.step(30);                          // one second; the tap arrives in the first frame
//   app.renderPng("shot.png");
#include <memory>
#include <string>
#include <vector>

#include "rt/GameInputDevice.h"
#include "rt/InputService.h"
#include "rt/Keyboard.h"
#include "rt/Runtime.h"

namespace rt {

class HeadlessBackend {
public:
    // Makes and owns a runtime.
    explicit HeadlessBackend(Runtime::Options options);
    // Drives a runtime made by the caller, which must outlive the backend.
    explicit HeadlessBackend(Runtime& runtime);
    ~HeadlessBackend();
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    Runtime& runtime() { return runtime_; }
    const std::shared_ptr<Stage>& stage() const { return runtime_.stage(); }
    InputService& input() { return input_; }

    // `count` frames, the clock moving 1000 / stage rate per frame.
    void step(int count = 1);

    void keyDown(unsigned keyCode, unsigned charCode = 0) { input_.pushKeyDown(keyCode, charCode); }
    void keyUp(unsigned keyCode, unsigned charCode = 0) { input_.pushKeyUp(keyCode, charCode); }
    // Key-down then key-up.
    void pressKey(unsigned keyCode);
    // The phone's back key: a key-down and a key-up of Keyboard::BACK.
    void pressBack() { pressKey(Keyboard::BACK); }

    void pointerDown(double x, double y) { input_.pushPointerDown(x, y); }
    void pointerUp(double x, double y) { input_.pushPointerUp(x, y); }
    void pointerMove(double x, double y) { input_.pushPointerMove(x, y); }
    // Move there, press and release.
    void click(double x, double y);

    void touchBegin(int id, double x, double y) { input_.pushTouchBegin(id, x, y); }
    void touchMove(int id, double x, double y) { input_.pushTouchMove(id, x, y); }
    void touchEnd(int id, double x, double y) { input_.pushTouchEnd(id, x, y); }
    // A touch that begins and ends at one point.
    void tap(int id, double x, double y);

    // Connects a controller (with the standard layout when no controls are given).
    GameInputDevicePtr addController(const std::string& id, const std::string& name,
                                     std::vector<GameInputDevice::ControlSpec> controls = {});
    void removeController(const std::string& id) { input_.pushDeviceRemoved(id); }
    void controllerUnusable(const GameInputDevicePtr& device) { input_.pushDeviceUnusable(device); }
    void controllerValue(const std::string& id, int index, double value) { input_.pushControlValue(id, index, value); }

    void accelerometer(double x, double y, double z) { input_.pushAcceleration(x, y, z); }
    void activate() { input_.pushActivate(); }
    void deactivate() { input_.pushDeactivate(); }
    void resize(int width, int height) { input_.pushResize(width, height); }

    // Draws the stage as it stands and writes it; false when the file cannot be written.
    bool renderPng(const std::string& path);

private:
    std::unique_ptr<Runtime> owned_;
    Runtime& runtime_;
    InputService& input_;
};

}  // namespace rt
