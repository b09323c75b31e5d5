/*
 * Names Map0Root as the root class and passes the movie to RT_MOVIE.
 */
#include "Map0Movie.h"

#include "Map0Root.h"

namespace map0 {

Map0Movie::Map0Movie() { rootClass<Map0Root>(); }

}  // namespace map0

RT_MOVIE(map0::Map0Movie)
