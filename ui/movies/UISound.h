#pragma once
// A sound symbol of the UI movies: a sound class whose instances hold one of the
// generated sound files of the application's assets, decoded when made. A file that
// cannot be read or decoded is written to the trace log and the sound stays silent.
#include <string_view>

#include "rt/Sound.h"

namespace qarn::uimovies {

class UISound : public rt::Sound {
protected:
    // `path`: relative to the application folder.
    explicit UISound(std::string_view path);
};

}  // namespace qarn::uimovies
