#pragma once

#include "core/tobject.h"
#include "core/trand.h"
#include "core/xrgapi.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// The five goods lists; each value is also the key stem of its goods in [Goods].
enum TGOODTYPE : int16_t {
    GOODS_NATRES = 0,
    GOODS_PROCRES = 1,
    GOODS_MANRES = 2,
    GOODS_INFO = 3,
    GOODS_NOVEL = 4,
};
inline constexpr int XRG_GOODTYPES = 5;

// A good's phylum: 0 'O', 1 'I', 2 any other letter. As a request, 0 and 1 ask
// for that phylum only and 2 for any good.
enum TCARGOPHYLUM : int16_t {
    PHYLUM_O = 0,
    PHYLUM_I = 1,
    PHYLUM_ANY = 2,
};

// The hazards a consignment may carry, in their record order.
enum TCARGOHAZARD : int16_t { HAZ_COR, HAZ_FLA, HAZ_EXP, HAZ_RAD, HAZ_PER, HAZ_FRA };
inline constexpr int XRG_HAZARDS = 6;

// One good of a list, parsed from its [Goods] value
// "weight;name;phylum;COR;FLA;EXP;RAD;PER;FRA[;price[;extra]]".
class XRGAPI TGOOD {
public:
    int16_t weight = 0;  // share in the list's pick; 0 never picked
    int16_t phylum = PHYLUM_ANY;
    std::unique_ptr<char[]> name;  // null when the value gave none
    // 0: never; else the hazard comes on 2D >= the threshold.
    std::array<int16_t, XRG_HAZARDS> threshold{};
    int16_t extra = 0;         // copied into each consignment
    int32_t basePrice = 4000;  // credits per ton

    // A good with weight 0 and an empty name: what a list without a match yields.
    TGOOD();
    // A value that lacks any of its first nine fields gives weight 0.
    explicit TGOOD(const char* value);

    int16_t ISPHYLUM(int16_t request) const;
};

// One goods list, read once from [Goods].
class XRGAPI TGOODS : public TOBJECT {
public:
    // Sums of the weights that each request draws from (32 bits wide).
    int32_t total = 0;   // request 2
    int32_t total0 = 0;  // phylum 0
    int32_t total1 = 0;  // phylum 1
    int32_t total3 = 0;  // phylum 1 and 2
    int32_t total4 = 0;  // phylum 0 and 2
    std::vector<std::unique_ptr<TGOOD>> list;
    int16_t goodType;

    explicit TGOODS(TGOODTYPE t);

    // Type code 21; the lists write and read nothing.
    void INIT() override;
    int16_t WRITE(int file) override;
    int16_t READ(int file) override;

    // "NATRES" ... "NOVEL"; empty for any other type.
    const char* STYPENAMEINTERNAL() const;
    // The list's display name, cached; empty for any other type.
    const char* STYPENAME();
    int32_t PHYLUMCOUNT(int16_t request) const;
    // One draw, then the weighted pick among the goods the request matches.
    const TGOOD* GENERATE(TRAND& dice, int16_t request) const;
};
