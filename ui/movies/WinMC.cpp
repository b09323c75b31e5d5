/*
 * Sets two marks side by side; sockets 12 wide, 16 apart, leave a gap of 4.
 */
#include "ui/movies/WinMC.h"

#include "ui/movies/WinMarkMC.h"

namespace qarn::uimovies {

WinMC::WinMC() : MovieClip(1) {
    place<WinMarkMC>(1, 1, "w1");
    place<WinMarkMC>(1, 1, "w2").at(16, 0);
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
