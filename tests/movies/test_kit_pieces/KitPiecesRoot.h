/*
 * Declares the root whose only form, on frame 2, pairs the character clip with its attack table.
 */
#pragma once
#include "FighterRoot.h"

namespace kitpieces {

struct KitPiecesRoot : kit::FighterRoot {
    RT_CLASS("test.kitpieces::KitPiecesRoot")
    KitPiecesRoot();
};

}  // namespace kitpieces
