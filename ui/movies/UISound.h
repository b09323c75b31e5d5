#pragma once
// A sound of the UI movies, decoded from the interface sound file of its name
// ("assets/sounds/ui/<name>.wav", made by the build's sound tool). The movies define one
// class per sound under that name, so the screens play them by class name.
#include <string_view>

#include "rt/Sound.h"

namespace qarn::uimovies {

class UISound : public rt::Sound {
protected:
    // A file that cannot be read or decoded is logged and gives a silent sound.
    explicit UISound(std::string_view name);
};

}  // namespace qarn::uimovies
