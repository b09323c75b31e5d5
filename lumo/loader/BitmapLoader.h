#pragma once
// Loads one picture (a PNG file by its path relative to the application folder) into a
// bitmap display object. The result arrives on a later frame; the loader keeps itself
// alive until then. A new load replaces one still under way.
//
//   auto loader = std::make_shared<lumo::BitmapLoader>();
//   loader->load("assets/font/font1.png", [](const rt::BitmapPtr& b) { show(b); }, [] { skip(); });
#include <functional>
#include <string>
#include <string_view>

#include "rt/Bitmap.h"
#include "rt/Object.h"

namespace lumo {

class BitmapLoader : public rt::Object {
public:
    RT_CLASS("net.korrin.lumo.loader::BitmapLoader")
    using Back = std::function<void(const rt::BitmapPtr& bitmap)>;
    using Fail = std::function<void()>;

    // The picture of the last completed load, none before.
    rt::BitmapPtr bitmap;
    // The last path asked for.
    std::string url;

    // back(bitmap) when the picture is read, fail() (no argument) when it cannot be.
    void load(std::string_view path, Back back = {}, Fail fail = {});

private:
    unsigned generation_ = 0;
};

using BitmapLoaderPtr = std::shared_ptr<BitmapLoader>;

}  // namespace lumo
