#pragma once
// A picture of the UI movies that the build draws from the content movies (the title's key
// art, a group of the roster's own figures), decoded from its file under
// "assets/ui/" (written by the build's picture tool) at the size it is drawn at. The
// screens' symbols show it as a bitmap.
#include <string_view>

#include "rt/BitmapData.h"

namespace qarn::uimovies {

class UIPicture : public rt::BitmapData {
protected:
    // A file that cannot be read (loadPng writes the trace line) leaves it transparent.
    UIPicture(std::string_view path, int width, int height);
};

}  // namespace qarn::uimovies
