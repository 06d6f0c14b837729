/*
 * Scales pixel counts, truncating toward zero: 10 x 1.25 gives 12.
 */
#include "menu/MenuAdjustments.h"

int ScaledPixels(int n, float scale) {
    return static_cast<int>(static_cast<float>(n) * scale);
}
