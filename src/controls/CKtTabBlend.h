#pragma once
// Colour arithmetic of the tab window's painting.

#include <QColor>

// Blends colour `b` into colour `a` with weight w/255: per red, green and blue channel,
// w/255 of b plus (1 - w/255) of a, rounded to the nearest integer. `w` is clamped to 0..255.
QColor ktTabBlend(const QColor& a, const QColor& b, int w);
