#pragma once
// Finding where a character of a text field lies.
#include <gtest/gtest.h>

#include "rt/TextField.h"

// The leftmost x of the field's box at height y that lies over the character `index`.
inline double xOf(const rt::TextField& tf, int index, double y) {
    for (double x = 0; x < tf.contentBounds().width; x += 0.5)
        if (tf.getCharIndexAtPoint(x, y) == index) return x;
    ADD_FAILURE() << "no point over character " << index;
    return -1;
}
