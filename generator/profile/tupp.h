#pragma once

#include "core/tobject.h"
#include "core/trand.h"
#include "profile/uwpdigits.h"
#include "core/xrgapi.h"

#include <cstddef>
#include <cstdint>

// Trade classifications: each value is its bit in TUPP::trade and its place in
// every list; the two-letter code is the key of its text in [UPP].
enum class TTRADECLASS : int16_t { Ag, As, Ba, De, Fl, Hi, Ic, In, Lo, Na, Ni, Po, Ri, Va, Wa };

// A world's profile: its eight digits and its trade classifications.
class XRGAPI TUPP : public TOBJECT {
public:
    // Bit n set: classification n; bits 15-31 stay 0.
    uint32_t trade = 0;
    TUWPPOR por;
    TUWPSIZ siz;
    TUWPATM atm;
    TUWPHYD hyd;
    TUWPPOP pop;
    TUWPGOV gov;
    TUWPLAW law;
    TUWPTEC tec;

    // Room for every classification's text (each at most XRG_INI_RESULT - 1).
    static constexpr std::size_t TRADECODES_SIZE = 15 * (XRG_INI_RESULT - 1) + 1;

    TUPP() { INIT(); }

    // Type code 8 and each digit's INIT; the trade bits stay as they are.
    void INIT() override;
    // 72 bytes: type code, trade bits, the eight digit records.
    int16_t WRITE(int file) override;
    // Reads the record, then SETTRADE from the digits read.
    int16_t READ(int file) override;

    // A main world's profile.
    void GENERATE(TRAND& dice, int16_t maturity);
    // Another world of the system, at `orbit` around a star of `spectral` code;
    // starport, tech level and trade bits are left to the caller.
    void GENERATE(TRAND& dice, double orbit, int16_t spectral, char zone, const TUPP& mainWorld);
    // A satellite of size rule s; starport, tech level and trade bits are left to the caller.
    void GENERATE(TRAND& dice, char zone, const TUPP& mainWorld, int16_t s);

    void SETTRADE();

    // "A788899-C" in a static buffer, overwritten by the next call.
    const char* SUPP() const;
    // The text of classification c, empty when the world lacks it.
    const char* STRADECODE(TTRADECLASS c);
    // The texts of every classification the world has, joined, in a static
    // buffer overwritten by the next call.
    const char* STRADECODES();

    // The exchange factor of the starport and tech level.
    double XRATE() const;
    // The world's factor on a cargo's cost.
    double TRADECOSTMOD() const;
    // The price factor of goods from `origin` sold at `destination`.
    double TRADEPRICEMOD(const TUPP& origin, const TUPP& destination) const;
    // The trade factor of goods from this world sold at `destination`.
    double TRADEMOD(const TUPP& destination) const;
};
