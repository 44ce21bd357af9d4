// The draw count as the order of work makes it, whatever is kept to go faster:
// a sector's fill asks every cell once, and a default name draws each time.
#include "language/tlanguage.h"
#include "universe/imperium.h"
#include "universe/sysgen.h"
#include "shipped_ini.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

std::unique_ptr<TUNIVERSE> makeModel(const std::string& model)
{
    if (model == "TIMPERIUM")
        return std::make_unique<TIMPERIUM>();
    return std::make_unique<TSYSGEN>();
}

int32_t drawsOf(const std::function<void()>& work)
{
    const int32_t before = TRAND::DICEROLLS();
    work();
    return TRAND::DICEROLLS() - before;
}

// Calls f with every cell of the sector that holds the place.
void forSectorCells(const TUNIVERSE& u, int32_t x, int32_t y, int32_t z,
                    const std::function<void(int32_t, int32_t, int32_t)>& f)
{
    int32_t sx, sy, sz;
    u.GYCTOGSC(x, y, z, sx, sy, sz);
    for (int32_t cx = sx * u.sectorW; cx < (sx + 1) * u.sectorW; ++cx)
        for (int32_t cy = sy * u.sectorH; cy < (sy + 1) * u.sectorH; ++cy)
            for (int32_t cz = sz * u.sectorD; cz < (sz + 1) * u.sectorD; ++cz)
                f(cx, cy, cz);
}

struct FillCase {
    const char* model;
    int32_t x, y, z;
    int32_t ruleDraws;  // worked from the rules where they fix it; 0 where the densities decide
};

TEST(DrawCount, ASectorsFillIsCountedOnItsFirstQuestionAndNotAgainPerCell)
{
    useShippedIni();
    const FillCase cases[] = {
        {"TSYSGEN", 3, 4, 9, 2000},  // each cell: the growth's draw and the system's
        {"TSYSGEN", -5, 13, -12, 2000},
        {"TIMPERIUM", 0, 121, 0, 0},
        {"TIMPERIUM", -40, -3, 0, 0},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.model << ": " << c.x << ", " << c.y << ", " << c.z);
        auto u = makeModel(c.model);
        // What a fill that asks EXISTS of every cell counts.
        int32_t fill = 0;
        forSectorCells(*u, c.x, c.y, c.z,
                       [&](int32_t x, int32_t y, int32_t z) { fill += drawsOf([&] { u->EXISTS(x, y, z); }); });
        if (c.ruleDraws) {
            EXPECT_EQ(fill, c.ruleDraws);
        }

        EXPECT_EQ(drawsOf([&] { u->SYSEXISTS(c.x, c.y, c.z); }), fill);
        int32_t later = 0;
        forSectorCells(*u, c.x, c.y, c.z, [&](int32_t x, int32_t y, int32_t z) {
            later += drawsOf([&] { EXPECT_EQ(u->SYSEXISTS(x, y, z), u->EXISTS(x, y, z) != 0); });
            later -= drawsOf([&] { u->EXISTS(x, y, z); });
        });
        EXPECT_EQ(later, 0);
        // A reset sector is filled again.
        EXPECT_EQ(drawsOf([&] { u->RESETSECTOR(c.x, c.y, c.z); }), fill);
    }
}

// The default language drawing a name as the universe does: its draws and the
// state it leaves the dice in.
struct Drawn {
    std::string name;
    int32_t draws;
    uint32_t dice;
};

Drawn drawnAfresh(int32_t seed, int32_t salt)
{
    TLANGUAGE language;
    language.SETUPLANG(nullptr);
    Drawn d{};
    d.draws = drawsOf([&] {
        language.dice.MAGIC(seed, salt);
        d.name = std::string(language.GETNAME()).substr(0, 32);
    });
    d.dice = language.dice.state;
    return d;
}

TEST(DrawCount, ADefaultNameCountsItsDrawsAndLeavesTheDiceEachTimeItIsAsked)
{
    useShippedIni();
    for (const char* model : {"TIMPERIUM", "TSYSGEN"}) {
        SCOPED_TRACE(model);
        auto u = makeModel(model);
        const int32_t x = 7 * u->sectorW * 131 + 3, y = 5 * u->sectorH * 97 + 2, z = 0;
        u->SYSEXISTS(x, y, z);  // the sector's record and its fill first
        for (const bool sector : {true, false}) {
            const Drawn want = sector ? drawnAfresh(u->XYZSEED(x, y, z, SECTORRANGE), 0x100)
                                      : drawnAfresh(u->XYZSEED(x, y, z, SUBSECTORRANGE), 0x200);
            for (int ask = 0; ask < 3; ++ask) {
                SCOPED_TRACE(::testing::Message() << (sector ? "sector" : "subsector") << " name, ask " << ask);
                u->language.dice.state = 12345;
                std::string name;
                const int32_t draws = drawsOf([&] { name = sector ? u->SSECNAME(x, y, z) : u->SSUBNAME(x, y, z); });
                EXPECT_EQ(name, want.name);
                EXPECT_EQ(draws, want.draws);
                EXPECT_EQ(u->language.dice.state, want.dice);
            }
        }
    }
}

}  // namespace
