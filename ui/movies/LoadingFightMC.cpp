#include "ui/movies/LoadingFightMC.h"

#include "ui/movies/LoadingSelectUIMC.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

LoadingFightMC::LoadingFightMC() : MovieClip(1) {
    place(1, 1, "backdrop", [] {
        auto shape = UIArt::box(0, 0, 800, 600, 0x0B1020, 1, 0);
        shape->graphics.beginFill(0x16203A);
        shape->graphics.drawRect(0, 0, 800, 60);
        shape->graphics.endFill();
        return shape;
    });
    place(1, 1, "title", [] { return UIArt::caption("VS", 40, UIArt::GOLD); }).at(378, 200);
    place(1, 1, "sltui", [] { return rt::make<LoadingSelectUIMC>(); });
}

}  // namespace qarn::uimovies
