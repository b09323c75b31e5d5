/*
 * Stops the root clip as soon as its one frame runs.
 */
#include "ui/movies/UIMovieRoot.h"

namespace qarn::uimovies {

UIMovieRoot::UIMovieRoot() : MovieClip(1) {
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
