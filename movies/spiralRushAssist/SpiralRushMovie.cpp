/*
 * Registers the two-spin rush as a movie, apart from the class code that the single-spin variant
 * builds on.
 */
#include "RootMovie.h"
#include "SpiralRushRoot.h"

RT_MOVIE(kit::RootMovie<spiralRush::SpiralRushRoot>)
