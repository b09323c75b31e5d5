/*
 * Keeps one process-wide registry of the controllers the platform reports and answers questions
 * about their controls by device id. initlize hooks the platform's device events: an added
 * controller is enabled and stored, a removed or unusable one is disabled and taken out. Queries
 * look the controller up in the registry and read its current control values, so nothing is polled
 * in between. dispose unhooks the same listeners and resets the registry.
 */
#include "mob/utils/JoySticker.h"

#include <glib.h>

#include <algorithm>
#include <map>

#include "mob/data/ExtendConfig.h"
#include "rt/GameInput.h"
#include "rt/GameInputEvent.h"
#include "rt/InputService.h"
#include "rt/Listener.h"
#include "rt/Log.h"
#include "rt/Runtime.h"

namespace qarn {

namespace {

struct Registry {
    bool started = false;
    // Weak, so the registry does not keep the platform's input object alive; deviceAdded and
    // dispose lock it before use.
    std::weak_ptr<rt::GameInput> platform;
    rt::Listener onAdded;
    rt::Listener onGone;
    // Holds the same controllers as byId, in order of arrival. deviceAdded and unregister change
    // both together, so positions and ids agree.
    std::vector<rt::GameInputDevicePtr> devices;
    std::map<std::string, rt::GameInputDevicePtr, std::less<>> byId;
    // The binding getDownKey made last, whichever controller it came from.
    JoyStickSetPtr lastKey;
};

Registry& registry() {
    static Registry r;
    return r;
}

// +1 or −1 for a control pressed on that side, 0 for one at rest.
int readControl(double value) {
    // Both bounds are exclusive: 0.5 is still at rest, 0.51 gives 1 and -0.7 gives -1.
    if (value > 0.5) return 1;
    if (value < -0.5) return -1;
    return 0;
}

// The pointer is borrowed from the registry's shared pointer, so use it at once and do not store
// it. Null for no id or an unregistered one.
rt::GameInputDevice* registered(const std::optional<std::string>& deviceId) {
    if (!deviceId) return nullptr;
    auto& r = registry();
    auto it = r.byId.find(*deviceId);
    return it == r.byId.end() ? nullptr : it->second.get();
}

void traceDevice(const rt::GameInputDevice& device) {
    std::string line = "JoySticker.deviceAdded : id " + device.id() + ", name " + device.name() + ", enabled " +
                       (device.enabled() ? "true" : "false") + ", " + std::to_string(device.numControls()) +
                       " controls:";
    for (const auto& control : device.controls()) line += " " + control.id;
    rt::Log::trace(line);
}

void unregister(const rt::GameInputDevicePtr& device) {
    if (!device) return;
    device->setEnabled(false);
    auto& r = registry();
    std::erase(r.devices, device);
    // The identity check keeps a newer controller that has taken over the id when the older one is
    // reported gone. This erase must stay last: deviceAdded passes the map's own entry by
    // reference, and device dangles once that entry is erased.
    if (auto it = r.byId.find(device->id()); it != r.byId.end() && it->second == device) r.byId.erase(it);
}

void deviceAdded(rt::Event& e) {
    auto* event = e.as<rt::GameInputEvent>();
    auto platform = registry().platform.lock();
    if (!event || !event->device || !platform) return;
    const auto& device = event->device;
    traceDevice(*device);
    // A controller reported again under a known id replaces the one registered before.
    auto& r = registry();
    if (auto it = r.byId.find(device->id()); it != r.byId.end()) unregister(it->second);
    // The count is the platform's, not the size of r.devices: at 2 the controller is registered,
    // at 3 it is passed over.
    if (platform->numDevices() >= JoySticker::MAX_DEVICES) return;
    device->setEnabled(true);
    r.devices.push_back(device);
    r.byId[device->id()] = device;
    // Called after the list and the map both hold the controller, so a query made from it already
    // finds the newcomer.
    ExtendConfig::I()->updateJoyConfig();
}

// Serves both the removed and the unusable event. A second notice for the same controller only
// disables it again and finds nothing to erase.
void deviceGone(rt::Event& e) {
    if (auto* event = e.as<rt::GameInputEvent>()) unregister(event->device);
}

}  // namespace

void JoySticker::initlize() {
    auto& r = registry();
    if (r.started) return;
    auto* runtime = rt::Runtime::current();
    auto platform = runtime ? runtime->service<rt::InputService>().gameInput() : nullptr;
    if (!platform || !platform->isSupported()) {
        rt::Log::trace("该平台不支持手柄！");
        return;
    }
    r.started = true;
    r.platform = platform;
    // Kept in the registry because dispose must pass these same listener objects to take them off
    // again.
    r.onAdded = [](rt::Event& e) { deviceAdded(e); };
    r.onGone = [](rt::Event& e) { deviceGone(e); };
    platform->addEventListener(rt::GameInputEvent::DEVICE_ADDED, r.onAdded);
    platform->addEventListener(rt::GameInputEvent::DEVICE_REMOVED, r.onGone);
    platform->addEventListener(rt::GameInputEvent::DEVICE_UNUSABLE, r.onGone);
}

bool JoySticker::started() { return registry().started; }

void JoySticker::dispose() {
    auto& r = registry();
    if (auto platform = r.platform.lock()) {
        platform->removeEventListener(rt::GameInputEvent::DEVICE_ADDED, r.onAdded);
        platform->removeEventListener(rt::GameInputEvent::DEVICE_REMOVED, r.onGone);
        platform->removeEventListener(rt::GameInputEvent::DEVICE_UNUSABLE, r.onGone);
    }
    // Must follow the removals above, since it destroys the listeners they need.
    r = Registry{};
}

std::vector<rt::GameInputDevicePtr> JoySticker::getAllDeivces() { return registry().devices; }

std::optional<std::string> JoySticker::getDeviceId(int index) {
    const auto& devices = registry().devices;
    if (index < 0 || static_cast<size_t>(index) >= devices.size()) return std::nullopt;
    return devices[static_cast<size_t>(index)]->id();
}

bool JoySticker::isActive(const std::optional<std::string>& deviceId) {
    auto* device = registered(deviceId);
    return device && device->enabled();
}

bool JoySticker::isDown(const std::optional<std::string>& deviceId, const JoyStickSetVO& key) {
    auto* device = registered(deviceId);
    auto* control = device ? device->getControlAt(key.id) : nullptr;
    if (!control) return false;
    // Only the sign of key.value counts: a binding of -1 is down with the control at -0.8 and not
    // at 0.8.
    if (key.value > 0) return control->value > 0.5;
    if (key.value < 0) return control->value < -0.5;
    return false;
}

bool JoySticker::isDownAnyKey(const std::optional<std::string>& deviceId) {
    auto* device = registered(deviceId);
    return device && std::any_of(device->controls().begin(), device->controls().end(),
                                 [](const rt::GameInputControl& c) { return readControl(c.value) != 0; });
}

JoyStickSetPtr JoySticker::getDownKey(const std::optional<std::string>& deviceID, bool isJustDown) {
    auto* device = registered(deviceID);
    if (!device) return nullptr;
    const auto& controls = device->controls();
    // The first pressed control in the device's order wins; others held at the same time are not
    // reported.
    auto pressed = std::find_if(controls.begin(), controls.end(),
                                [](const rt::GameInputControl& c) { return readControl(c.value) != 0; });
    if (pressed == controls.end()) return nullptr;
    int direction = readControl(pressed->value);
    auto& last = registry().lastKey;
    // Control 4 pushed to 0.9 gives (4, 1) on the first just-down call and null on the next one
    // while it is held.
    if (last && last->id == pressed->index && last->value == direction) return isJustDown ? nullptr : last;
    // A new object each time, so a binding handed out earlier is not altered by a later key.
    last = rt::make<JoyStickSetVO>(pressed->index, direction);
    return last;
}

std::string JoySticker::cutName(std::string_view name, size_t maxChars) {
    // The GLib counting and offset calls below need valid UTF-8, so broken bytes are replaced
    // first. The copy is owned here and released with g_free.
    gchar* valid = g_utf8_make_valid(name.data(), static_cast<gssize>(name.size()));
    std::string shown = valid;
    // Counts characters, not bytes, and cuts on equality too: with maxChars 15, a name of 14
    // characters stays whole and one of 15 gains the dots.
    if (static_cast<size_t>(g_utf8_strlen(valid, -1)) >= maxChars)
        shown = std::string(valid, g_utf8_offset_to_pointer(valid, static_cast<glong>(maxChars))) + "...";
    g_free(valid);
    return shown;
}

}  // namespace qarn
