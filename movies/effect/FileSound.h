#pragma once
// A sound decoded from a sound file of the application folder. It needs nothing of the
// movie, so sound classes built on it keep working after their movie's handle was
// unloaded.
#include <string>

#include "rt/Sound.h"

namespace fx {

class FileSound : public rt::Sound {
public:
    // A file that cannot be read or decoded is logged and gives a silent sound.
    explicit FileSound(const std::string& path);
};

}  // namespace fx
