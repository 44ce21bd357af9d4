#pragma once

namespace viewer {

// The About box's icon animation: 48 ticks show the three rows of five
// frames forwards and backwards, each between two rest frames.
inline constexpr int ABOUT_TICKS = 48;
inline constexpr int ABOUT_REST_ICON = 147;

// The icon resource shown at tick f (0 to 47).
int aboutIcon(int f);

}  // namespace viewer
