#pragma once

#include "universe/universe.h"
#include "core/xrgapi.h"

// The three-dimensional galaxy: square cells in sectors of 10 x 10 x 10,
// subsectors of 5 x 5 x 5; thinning out from the centre.
class XRGAPI TSYSGEN : public TUNIVERSE {
public:
    TSYSGEN();

    void INIT() override;
    int16_t SHAPE() const override;
    int16_t DIMENSIONALITY() const override;
    int32_t XYZSEED(int32_t x, int32_t y, int32_t z, TRANGE range) const override;
    int16_t MATURITY(int32_t x, int32_t y, int32_t z) const override;
    int16_t DENSITY(int32_t x, int32_t y, int32_t z) const override;
    int16_t EXISTS(int32_t x, int32_t y, int32_t z) const override;
    using TUNIVERSE::DIST;
    // The least n with n * n at least the squared distance.
    int32_t DIST(int32_t x1, int32_t y1, int32_t z1, int32_t x2, int32_t y2, int32_t z2) const override;
    int16_t GENERATEWITHIN(int32_t x, int32_t y, int32_t z, int16_t r, TSYSTEM** systems, int16_t count) override;
    char* SSHORTNUM(int32_t x, int32_t y, int32_t z) override;
    void HOMESYSTEM(int32_t& x, int32_t& y, int32_t& z) const override;

protected:
    int32_t existenceDraws(int32_t x, int32_t y, int32_t z) const override;

private:
    // The maturity roll that MATURITY and EXISTS share.
    int32_t growth(int32_t x, int32_t y, int32_t z) const;
};
