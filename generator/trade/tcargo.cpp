/*
 * Resets a lot, moves its record to and from an open file, and works out what it costs to buy.
 * WRITE and READ must list the same fields in the same order, because the record carries no field
 * names. Both stop at the first failure and return 0.
 */
#include "trade/tcargo.h"

#include "core/record_io.h"

void TCARGO::INIT()
{
    x = y = z = 0;
    hazard = {};
    extra = 0;
    basePrice = 0;
    expiry = 0;
}

int16_t TCARGO::WRITE(int file)
{
    using namespace xrg::record;
    if (!(TOBJECT::WRITE(file) && writeLong(file, x) && writeLong(file, y) && writeLong(file, z) && origin.WRITE(file)))
        return 0;
    for (int16_t h : hazard)
        if (!writeShort(file, h))
            return 0;
    return writeShort(file, extra) && writeLong(file, basePrice) && writeShort(file, tons) && writeLong(file, expiry);
}

int16_t TCARGO::READ(int file)
{
    using namespace xrg::record;
    // Cleared before the first read, so even a failed read leaves no old name behind.
    goodsName = nullptr;
    if (!(TOBJECT::READ(file) && readLong(file, x) && readLong(file, y) && readLong(file, z) && origin.READ(file)))
        return 0;
    for (int16_t& h : hazard)
        if (!readShort(file, h))
            return 0;
    return readShort(file, extra) && readLong(file, basePrice) && readShort(file, tons) && readLong(file, expiry);
}

double TCARGO::PURCHASEPRICE() const
{
    if (cargoClass == CARGO_FREIGHT)
        return tons * 1000.0;
    const auto cost = static_cast<double>(int64_t{tons} * basePrice);
    return cost * origin.TRADECOSTMOD() * origin.XRATE();
}
