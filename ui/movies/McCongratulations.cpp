#include "ui/movies/McCongratulations.h"

#include <algorithm>

#include "rt/Event.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

McCongratulations::McCongratulations() : MovieClip(END) {
    place(2, END, "title", [] { return UIArt::centredCaption("CONGRATULATIONS!", 60, UIArt::GOLD); }).at(400, 220);
    place(2, END, "title_cn", [] { return UIArt::centredCaption("恭喜通关！", 32, UIArt::WHITE); }).at(400, 310);
    frame(1, [this] { stop(); });
    for (int f = 2; f <= END; ++f) {
        frame(f, [this, f] {
            // Grows past its size and settles back within the first 15 frames.
            const double t = std::min(1.0, (f - 1) / 15.0);
            const double s = t < 0.7 ? t / 0.7 * 1.15 : 1.15 - 0.15 * (t - 0.7) / 0.3;
            for (const char* part : {"title", "title_cn"}) {
                if (auto d = getChildByName(part)) {
                    d->scaleX = d->scaleY = s;
                    d->alpha = t;
                }
            }
        });
    }
    frame(END, [this] {
        stop();
        dispatchEvent(rt::Event::COMPLETE);
    });
}

}  // namespace qarn::uimovies
