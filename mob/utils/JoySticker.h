#pragma once
// The game controllers the game plays with: registers controllers as the platform reports
// them (at most while fewer than MAX_DEVICES are connected), and reads their controls
// through bindings. Static; every query answers false, none or an empty list until a
// controller is registered, and always where the platform has no controller support.
//
//   JoySticker::initlize();
//   if (JoySticker::isDown(config->deviceId, *config->attack)) ...
//   auto pressed = JoySticker::getDownKey(id, true);   // for a binding page
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mob/data/JoyStickSetVO.h"
#include "rt/GameInputDevice.h"

namespace qarn {

class JoySticker {
public:
    // A controller reported while this many or more are connected is not registered.
    static constexpr int MAX_DEVICES = 3;
    // How many characters of a controller's name an option label and a caption show.
    static constexpr size_t NAME_LABEL_CHARS = 15;
    static constexpr size_t NAME_CAPTION_CHARS = 45;

    // Starts listening to the platform's controllers, once. Without controller support it
    // writes a trace line and stays unstarted, so a later call tries again.
    static void initlize();
    static bool started();
    // Stops listening and forgets the controllers and the last reported key, so that a
    // new runtime can be listened to; initlize starts again.
    static void dispose();

    // The registered controllers in the order they were added.
    static std::vector<rt::GameInputDevicePtr> getAllDeivces();
    // The id of the registered controller at that position; none outside the list.
    static std::optional<std::string> getDeviceId(int index);
    static bool isActive(const std::optional<std::string>& deviceId);
    // The binding's control read on the binding's side beyond 0.5; false for a controller
    // that is not registered, a control it lacks, or a binding direction of 0.
    static bool isDown(const std::optional<std::string>& deviceId, const JoyStickSetVO& key);
    static bool isDownAnyKey(const std::optional<std::string>& deviceId);
    // The first pressed control as a binding (index, direction ±1), or none. The key
    // reported last is remembered: asked again while it is still the first pressed, it
    // gives none in just-down mode and the remembered binding otherwise.
    static JoyStickSetPtr getDownKey(const std::optional<std::string>& deviceID, bool isJustDown);

    // A controller's name as shown: a name of `maxChars` characters or more becomes its
    // first `maxChars` characters followed by "...".
    static std::string cutName(std::string_view name, size_t maxChars);
};

}  // namespace qarn
