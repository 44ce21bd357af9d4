#pragma once

#include "trade/tgoods.h"
#include "core/tobject.h"
#include "core/trand.h"
#include "profile/tupp.h"
#include "core/xrgapi.h"

#include <array>
#include <cstddef>
#include <cstdint>

class TSYSTEM;

enum TCARGOCLASS : int16_t {
    CARGO_SPECULATIVE = 0,
    CARGO_FREIGHT = 1,
};

// Room a caller's SONELINE buffer must have.
inline constexpr std::size_t XRG_CARGO_LINE = 512;

// One consignment of a good offered at a system: speculative cargo, or freight
// for a fee. The merchant program reads the phylum, class, goods name, base
// price and tons directly.
class XRGAPI TCARGO final : public TOBJECT {
public:
    int32_t x = 0, y = 0, z = 0;  // where it is offered
    TUPP origin;                  // that system's main-world profile
    int16_t phylum = PHYLUM_ANY;
    int16_t cargoClass = CARGO_SPECULATIVE;
    const char* goodsName = nullptr;            // the good's own text, never owned
    std::array<int16_t, XRG_HAZARDS> hazard{};  // 1: it has the hazard
    int16_t extra = 0;
    int32_t basePrice = 0;  // credits per ton
    int16_t tons = 0;
    int32_t expiry = 0;  // last day a perishable lot is worth anything; 0 when not perishable

    // The library-wide goods lists, each made on its first request and kept.
    static inline TGOODS* NATURAL = nullptr;
    static inline TGOODS* PROCESSED = nullptr;
    static inline TGOODS* MANUFACTURED = nullptr;
    static inline TGOODS* INFORMATION = nullptr;
    static inline TGOODS* NOVELTIES = nullptr;

    TCARGO() { INIT(); }

    // Origin, hazards, extra, base price and expiry to 0; sets no type code.
    void INIT() override;
    // The type-code field, origin, profile, hazards, extra, price, tons, expiry;
    // phylum, class and goods name are not stored.
    int16_t WRITE(int file) override;
    int16_t READ(int file) override;

    // The list to draw from at `system`, with the phylum the world asks for.
    TGOODS* GETTHEGOODS(TRAND& dice, const TSYSTEM* system, int16_t& request);
    const TGOOD* GETTHEGOOD(TRAND& dice, const TSYSTEM* system);
    // A consignment at `system`: 1D + 5 x size tons. The class is the caller's.
    void GENERATE(TRAND& dice, const TSYSTEM* system, int16_t size);

    double PURCHASEPRICE() const;
    // What it fetches at `system`.
    double SALEPRICE(const TSYSTEM* system) const;
    // The same with an actual-value roll and the seller's skills.
    double SALEPRICE(const TSYSTEM* system, TRAND& dice, int16_t broker, int16_t bribery, int16_t secondFee,
                     int16_t roll) const;

    // Tons, goods name, the sale price at `system` when given, the purchase
    // price and the hazards; into `buffer` (XRG_CARGO_LINE characters) or a
    // static buffer when null.
    char* SONELINE(char* buffer, const TSYSTEM* system) const;
};
