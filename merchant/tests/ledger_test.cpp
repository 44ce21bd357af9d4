/*
 * Checks the text of a ledger line and the cap of 400 lines, past which the oldest is dropped.
 */
#include "ledger.h"

#include <gtest/gtest.h>

namespace merchant {

TEST(Ledger, LineFormatPadsFiguresToEightColumns)
{
    EXPECT_EQ(ledgerLine("  27-145", -1500, -1500, "Crew Salary"), "  27-145    -1500Cr    -1500Cr Crew Salary");
    // Eight is a minimum width: nine digits widen the line and none are cut.
    EXPECT_EQ(ledgerLine("  27-145", 123456789, 10000, "x"), "  27-145 123456789Cr    10000Cr x");
}

TEST(Ledger, KeepsFourHundredNewestFirst)
{
    Ledger ledger;
    for (int i = 1; i <= 401; ++i)
        ledger.addNewest(std::to_string(i));
    ASSERT_EQ(ledger.lines().size(), 400u);
    EXPECT_EQ(ledger.lines().front(), "401");
    EXPECT_EQ(ledger.lines().back(), "2");
}

}  // namespace merchant
