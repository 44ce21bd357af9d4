/*
 * Checks the byte layout of a lot's record, what reading restores or leaves alone, and the
 * purchase price. The tests start from one sample lot, except the last, which looks at a newly
 * built one.
 */
#include "record_file.h"
#include "trade/tcargo.h"

#include <gtest/gtest.h>

namespace {

using stelvane_test::Bytes;
using stelvane_test::RecordFile;

// Fields that are not stored (phylum, class, goods name) get values other than the defaults, so a
// test can tell whether they came through the file.
TCARGO sampleLot()
{
    TCARGO lot;
    lot.x = -5;
    lot.y = 70000;
    lot.z = 3;
    lot.origin.por.ASSIGN(int16_t{'A'});
    lot.origin.pop.ASSIGN(int16_t{7});
    lot.origin.tec.ASSIGN(int16_t{12});
    lot.origin.SETTRADE();
    lot.hazard = {1, 0, 1, 0, 1, 1};
    lot.extra = -2;
    lot.basePrice = 123456;
    lot.tons = 17;
    lot.expiry = 400;
    lot.phylum = PHYLUM_I;
    lot.cargoClass = CARGO_FREIGHT;
    lot.goodsName = "Ore";
    return lot;
}

TEST(Cargo, RecordBytes)
{
    TCARGO lot = sampleLot();
    RecordFile f;
    // The profile is written alone first, so its bytes can be placed inside the expected record
    // without spelling them out here.
    ASSERT_EQ(lot.origin.WRITE(f.fd()), 1);
    const auto profile = f.bytes();
    f.assign({});
    ASSERT_EQ(lot.WRITE(f.fd()), 1);
    // The leading 0 is the type-code field, which the sample never sets.
    const auto expected = Bytes()
                              .i32(0)
                              .i32(-5)
                              .i32(70000)
                              .i32(3)
                              .append(profile)
                              .i16(1)
                              .i16(0)
                              .i16(1)
                              .i16(0)
                              .i16(1)
                              .i16(1)
                              .i16(-2)
                              .i32(123456)
                              .i16(17)
                              .i32(400)
                              .get();
    EXPECT_EQ(f.bytes(), expected);
    // The lot's own fields take 40 bytes, 16 before the profile and 24 after, which leaves 72 for
    // the profile.
    EXPECT_EQ(f.bytes().size(), 112u);
}

TEST(Cargo, ReadBackHasNoGoodsNameAndKeepsPhylumAndClass)
{
    TCARGO lot = sampleLot();
    RecordFile f;
    ASSERT_EQ(lot.WRITE(f.fd()), 1);
    f.rewind();
    TCARGO back;
    // READ must clear this name but leave the phylum below as it was.
    back.goodsName = "stale";
    back.phylum = PHYLUM_O;
    ASSERT_EQ(back.READ(f.fd()), 1);
    EXPECT_EQ(back.goodsName, nullptr);
    EXPECT_EQ(back.phylum, PHYLUM_O);
    EXPECT_EQ(back.cargoClass, CARGO_SPECULATIVE);
    EXPECT_EQ(back.x, -5);
    EXPECT_EQ(back.y, 70000);
    EXPECT_STREQ(back.origin.SUPP(), "A000700-C");
    EXPECT_EQ(back.origin.trade, lot.origin.trade);
    EXPECT_EQ(back.hazard, lot.hazard);
    EXPECT_EQ(back.basePrice, 123456);
    EXPECT_EQ(back.tons, 17);
    EXPECT_EQ(back.expiry, 400);
}

TEST(Cargo, ShortReadFails)
{
    TCARGO lot = sampleLot();
    RecordFile f;
    ASSERT_EQ(lot.WRITE(f.fd()), 1);
    // The cuts fall before any byte, inside the type code, inside the profile, right after the
    // hazards, and one byte short of the end.
    for (const off_t size : {0, 3, 50, 100, 111}) {
        RecordFile cut;
        cut.assign(f.bytes());
        cut.truncate(size);
        TCARGO back;
        EXPECT_EQ(back.READ(cut.fd()), 0) << size;
    }
}

TEST(Cargo, PurchasePrice)
{
    TCARGO lot = sampleLot();
    // Freight costs 1000 a ton whatever the base price: 17 x 1000.
    EXPECT_DOUBLE_EQ(lot.PURCHASEPRICE(), 17000.0);
    lot.cargoClass = CARGO_SPECULATIVE;
    // A000700-C is As and Na: cost factor 1.0; starport A at tech 12: 0.85.
    EXPECT_DOUBLE_EQ(lot.PURCHASEPRICE(), 17.0 * 123456 * 1.0 * 0.85);
    // Past 32 bits.
    lot.tons = 30000;
    // 30000 x 1000000 is 3e10, which fails if the product is formed in 32 bits.
    lot.basePrice = 1000000;
    EXPECT_DOUBLE_EQ(lot.PURCHASEPRICE(), 3e10 * 1.0 * 0.85);
}

TEST(Cargo, NewConsignment)
{
    const TCARGO lot;
    EXPECT_EQ(lot.goodsName, nullptr);
    EXPECT_EQ(lot.tons, 0);
    EXPECT_EQ(lot.expiry, 0);
    EXPECT_EQ(lot.basePrice, 0);
    // The profile has its type code from construction, unlike the lot.
    EXPECT_EQ(lot.origin.type, 8);
}

}  // namespace
