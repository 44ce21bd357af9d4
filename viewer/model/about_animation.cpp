/*
 * Turns a tick into an icon by integer arithmetic alone: tick 14 gives phase 1, r 2, icon 151.
 */
#include "about_animation.h"

namespace viewer {

int aboutIcon(int f)
{
    constexpr int ROW_A = 148, ROW_B = 137, ROW_C = 142;
    const int phase = f / 12;
    const int row = phase == 0 ? ROW_C : phase == 2 ? ROW_B : ROW_A;
    const int r = f % 12;
    if (r == 0 || r == 11)
        return ABOUT_REST_ICON;
    return row + (r <= 5 ? 5 - r : r - 6);
}

}  // namespace viewer
