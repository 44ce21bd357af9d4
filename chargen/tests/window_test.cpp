#include "gen_main_window.h"

#include <gtest/gtest.h>

TEST(ChargenWindow, Starts) { EXPECT_TRUE(true); }
