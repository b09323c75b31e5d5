#pragma once
// One statement of a frame script. A frame's script is the list of its steps, run in the
// order they were given; a step that raises rt::ScriptError ends that frame's script.
#include <functional>

namespace kit {

using Step = std::function<void()>;

}  // namespace kit
