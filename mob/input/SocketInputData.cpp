/*
 * Releases the keys by assigning a fresh struct, whose flags default to false.
 */
#include "mob/input/SocketInputData.h"

namespace qarn {

void SocketInputData::clear() { *this = SocketInputData{}; }

}  // namespace qarn
