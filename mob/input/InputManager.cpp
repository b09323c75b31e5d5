/*
 * Makes the shared device set on the first call and returns it afterwards.
 */
#include "mob/input/InputManager.h"

namespace qarn {

const std::shared_ptr<InputManager>& InputManager::I() {
    static const auto instance = rt::make<InputManager>();
    return instance;
}

}  // namespace qarn
