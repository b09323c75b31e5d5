/*
 * Gives every UI movie UIMovieRoot as its root, under the name passed in.
 */
#include "ui/movies/UIMovie.h"

#include "ui/movies/UIMovieRoot.h"

namespace qarn::uimovies {

UIMovie::UIMovie(std::string_view rootName) { rootClass<UIMovieRoot>(rootName); }

}  // namespace qarn::uimovies
