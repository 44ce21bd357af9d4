#pragma once

#include "universe/universe.h"
#include "core/xrgapi.h"

// The two-dimensional model: hex cells in sectors of 32 x 40, subsectors of 8 x 10.
class XRGAPI TIMPERIUM : public TUNIVERSE {
public:
    TIMPERIUM();

    void INIT() override;
    int16_t SHAPE() const override;
    int16_t DIMENSIONALITY() const override;
    int32_t XYZSEED(int32_t x, int32_t y, int32_t z, TRANGE range) const override;
    int16_t MATURITY(int32_t x, int32_t y, int32_t z) const override;
    int16_t DENSITY(int32_t x, int32_t y, int32_t z) const override;
    int16_t EXISTS(int32_t x, int32_t y, int32_t z) const override;
    using TUNIVERSE::DIST;
    // Hex steps between the places (z ignored).
    int32_t DIST(int32_t x1, int32_t y1, int32_t z1, int32_t x2, int32_t y2, int32_t z2) const override;
    int16_t GENERATEWITHIN(int32_t x, int32_t y, int32_t z, int16_t r, TSYSTEM** systems, int16_t count) override;
    void HOMESYSTEM(int32_t& x, int32_t& y, int32_t& z) const override;
    // Reads the older binary format, which names its own sector, as well as text.
    int16_t IMPORT(const char* fileName, int32_t sx, int32_t sy, int32_t sz, const char* sectorName) override;
    int16_t ISOLDFILE(const char* fileName);
    int16_t IMPORTOLDFILE(const char* fileName);

protected:
    int32_t existenceDraws(int32_t x, int32_t y, int32_t z) const override;
};
