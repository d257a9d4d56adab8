/*
 * Mixes two colours channel by channel for the tab painting, rounding to the nearest integer. The
 * result is always opaque.
 */
#include "controls/CKtTabBlend.h"

#include <algorithm>

namespace {
int blendChannel(int a, int b, int w)
{
    // Adding 127 rounds to nearest: a=0, b=255, w=100 gives (25500+127)/255 = 100.
    return (b * w + a * (255 - w) + 127) / 255;
}
} // namespace

QColor ktTabBlend(const QColor& a, const QColor& b, int w)
{
    w = std::clamp(w, 0, 255);
    return QColor(blendChannel(a.red(), b.red(), w), blendChannel(a.green(), b.green(), w),
                  blendChannel(a.blue(), b.blue(), w));
}
