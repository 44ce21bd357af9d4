/*
 * Checks 48 steps in four rows of twelve: 147 stays unshifted in each row, while another number
 * such as 146 becomes 152 in row A and 141 in row B.
 */
#include "about_animation.h"

#include <gtest/gtest.h>

namespace viewer {
namespace {

TEST(AboutAnimation, EachRowForwardsAndBackwardsBetweenRestFrames)
{
    const int rowC[12] = {147, 146, 145, 144, 143, 142, 142, 143, 144, 145, 146, 147};
    for (int r = 0; r < 12; ++r) {
        EXPECT_EQ(aboutIcon(r), rowC[r]) << r;
        EXPECT_EQ(aboutIcon(12 + r), rowC[r] == 147 ? 147 : rowC[r] + 6) << r;  // row A
        EXPECT_EQ(aboutIcon(24 + r), rowC[r] == 147 ? 147 : rowC[r] - 5) << r;  // row B
        EXPECT_EQ(aboutIcon(36 + r), aboutIcon(12 + r)) << r;
    }
}

}  // namespace
}  // namespace viewer
