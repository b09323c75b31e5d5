/*
 * Drives a runtime by hand: the input calls only queue raw events on its InputService, step() runs
 * the frames that deliver them, and renderPng() has the Renderer service write the picture.
 */
#include "rt/HeadlessBackend.h"

#include "rt/Keyboard.h"
#include "rt/Renderer.h"
#include "rt/Stage.h"

namespace rt {

// The members initialise in declaration order: owned_ must exist before runtime_ binds to it, and
// runtime_ before input_ is fetched from it.
HeadlessBackend::HeadlessBackend(Runtime::Options options)
    : owned_(std::make_unique<Runtime>(options)), runtime_(*owned_), input_(runtime_.service<InputService>()) {
    input_.gameInput()->setSupported(true);
    input_.accelerometer()->setSupported(true);
}

HeadlessBackend::HeadlessBackend(Runtime& runtime) : runtime_(runtime), input_(runtime_.service<InputService>()) {
    input_.gameInput()->setSupported(true);
    input_.accelerometer()->setSupported(true);
}

HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::step(int count) { runtime_.step(count); }

void HeadlessBackend::pressKey(unsigned keyCode) {
    input_.pushKeyDown(keyCode);
    input_.pushKeyUp(keyCode);
}

void HeadlessBackend::click(double x, double y) {
    input_.pushPointerMove(x, y);
    input_.pushPointerDown(x, y);
    input_.pushPointerUp(x, y);
}

void HeadlessBackend::tap(int id, double x, double y) {
    input_.pushTouchBegin(id, x, y);
    input_.pushTouchEnd(id, x, y);
}

GameInputDevicePtr HeadlessBackend::addController(const std::string& id, const std::string& name,
                                                  std::vector<GameInputDevice::ControlSpec> controls) {
    if (controls.empty()) controls = GameInputDevice::standardLayout();
    auto device = make<GameInputDevice>(id, name, controls);
    // The caller gets the device at once, but it is connected only when the next frame delivers
    // the queue.
    input_.pushDeviceAdded(device);
    return device;
}

bool HeadlessBackend::renderPng(const std::string& path) { return runtime_.service<Renderer>().writePng(path); }

}  // namespace rt
