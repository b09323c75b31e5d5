#include "ui/movies/CheckLineMC.h"

#include "rt/TextField.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

rt::TextFieldPtr field(double size, uint32_t color, double height) {
    auto f = std::make_shared<rt::TextField>();
    f->setDefaultTextFormat(rt::TextFormat{.size = size, .color = color, .bold = true});
    // The text is a plain label: it cannot be selected and takes no mouse events.
    f->selectable = false;
    f->mouseEnabled = false;
    f->setWidth(200);
    f->setHeight(height);
    return f;
}

}  // namespace

CheckLineMC::CheckLineMC() : MovieClip(1) {
    place(1, 1, "txt", [] { return field(24, UIArt::WHITE, 34); });
    place(1, 1, "txt_en", [] { return field(14, UIArt::RIM, 22); }).at(0, 40);
    // Holds the clip on its only frame.
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
