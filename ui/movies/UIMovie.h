#pragma once
// The base of the UI movies linked into the application. Each movie defines its symbols
// in the application's class space when ResUtils loads it, under the names the screens
// create them by ("trans_mc"); its root is an empty clip under a name of its own.
#include <string_view>

#include "rt/Movie.h"

namespace qarn::uimovies {

class UIMovie : public rt::Movie {
protected:
    explicit UIMovie(std::string_view rootName);
};

}  // namespace qarn::uimovies
