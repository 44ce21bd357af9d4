/*
 * Writes the template-driven hypertext pages of a sector and its subsectors, and has each existing
 * system write its own part. Bit 1 of flags asks for the sector page, bit 2 for subsector pages
 * and bit 4 for system pages. The sector export writes its own page first, then calls the
 * subsector export cell block by cell block if bit 2 or 4 is set. File names and links are both
 * built by pageOf, so a link matches the name its target page is written under.
 */
#include "pages/page_io.h"
#include "universe/system.h"
#include "universe/universe.h"

#include <string>

using namespace xrg::pages;
using xrg::templateText;

namespace {

constexpr const char* kSector = "HT Sector Template";
constexpr const char* kSubsector = "HT SubSector Template";

// The name of the page of (x, y, z) of the given kind, kept as a text.
std::string pageOf(int32_t x, int32_t y, int32_t z, const char* suffix)
{
    // Copying into a std::string matters: SHYPERTEXTNAME reuses one buffer, and callers here need
    // names that outlive the next call.
    return TUNIVERSE::SHYPERTEXTNAME(x, y, z, suffix);
}

}  // namespace

// The returned text lives in a static string, so the next call overwrites it. A null suffix counts
// as an empty one.
char* TUNIVERSE::SHYPERTEXTNAME(int32_t x, int32_t y, int32_t z, const char* suffix)
{
    static std::string name;
    name = SDISKNAME(x, y, z);
    name += suffix ? suffix : "";
    name += templateText("HT General", "Extension");
    return name.data();
}

void TUNIVERSE::EXPORTHYPERTEXTSECTOR(const char* directory, int16_t flags, int32_t x, int32_t y, int32_t z)
{
    const xrg::TemplateScope scope;
    if (!(flags & 7) || !extensionStaysInTheFolder())
        return;
    // Whole subsectors only: a remainder of the division gets neither a list item nor a page. A
    // sector 32 wide with subsectors 8 wide gives 4 across.
    const int32_t across = sectorW / subsectorW, down = sectorH / subsectorH, deep = sectorD / subsectorD;
    if (flags & 1) {
        PageFile page(directory, pageOf(x, y, z, "S").c_str());
        // Leaving here also skips the subsector and system pages, even when flags ask for them.
        if (!page)
            return;
        // Neighbours lie one whole sector away in x or y and keep the same z. Spin is towards
        // lower x, rim towards higher y.
        const auto neighbour = [&](int64_t dx, int64_t dy) {
            const int32_t nx = step(x, dx), ny = step(y, dy);
            return link(*this, pageOf(nx, ny, z, "S").c_str(), SSECNAME(nx, ny, z));
        };
        const xrg::Placeholders names = {{"{{sector}}", SSECNAME(x, y, z)},
                                         {"{{spinsector}}", neighbour(-sectorW, 0)},
                                         {"{{antispinsector}}", neighbour(sectorW, 0)},
                                         {"{{rimsector}}", neighbour(0, sectorH)},
                                         {"{{coresector}}", neighbour(0, -sectorH)}};
        write(page.file(), xrg::fillPlaceholders(templateText(kSector, "Header"), names));
        // The letter runs on through rows and layers, with x varying fastest: with 4 across, the
        // first row is A to D and the second starts at E.
        char letter = 'A';
        for (int32_t c = 0; c < deep; ++c)
            for (int32_t b = 0; b < down; ++b)
                for (int32_t a = 0; a < across; ++a, ++letter) {
                    // The product is taken in 64 bits, so it cannot overflow before step receives
                    // it.
                    const int32_t sx = step(x, int64_t{a} * subsectorW), sy = step(y, int64_t{b} * subsectorH),
                                  sz = step(z, int64_t{c} * subsectorD);
                    const xrg::Placeholders item = {
                        {"{{name}}", link(*this, pageOf(sx, sy, sz, "U").c_str(), SSUBNAME(sx, sy, sz))},
                        {"{{char}}", std::string(1, letter)}};
                    write(page.file(), xrg::fillPlaceholders(templateText(kSector, "Item"), item));
                    write(page.file(), templateText(kSector, "InterItem"));
                }
        write(page.file(), xrg::fillPlaceholders(templateText(kSector, "Footer"), names));
    }
    if (flags & 6)
        for (int32_t a = 0; a < across; ++a)
            for (int32_t b = 0; b < down; ++b)
                for (int32_t c = 0; c < deep; ++c)
                    EXPORTHYPERTEXTSUBSECTOR(directory, flags, step(x, int64_t{a} * subsectorW),
                                             step(y, int64_t{b} * subsectorH), step(z, int64_t{c} * subsectorD));
}

// Pass the first cell of the subsector: the walk over its systems starts exactly at x, y, z and
// does not align them.
void TUNIVERSE::EXPORTHYPERTEXTSUBSECTOR(const char* directory, int16_t flags, int32_t x, int32_t y, int32_t z)
{
    const xrg::TemplateScope scope;
    if (!(flags & 6) || !extensionStaysInTheFolder())
        return;
    // Each system exists only while visit runs, so a visitor must not keep the reference. With
    // bits 2 and 4 both set, the cells are walked and their systems generated twice.
    const auto forEachSystem = [&](auto visit) {
        for (int32_t i = 0; i < subsectorW; ++i)
            for (int32_t j = 0; j < subsectorH; ++j)
                for (int32_t k = 0; k < subsectorD; ++k) {
                    const int32_t cx = step(x, i), cy = step(y, j), cz = step(z, k);
                    if (!SYSEXISTS(cx, cy, cz))
                        continue;
                    TSYSTEM* system = GENERATE(cx, cy, cz);
                    visit(*system);
                    DELETE(system);
                }
    };
    if (flags & 2) {
        PageFile page(directory, pageOf(x, y, z, "U").c_str());
        if (!page)
            return;
        const auto neighbour = [&](int64_t dx, int64_t dy) {
            const int32_t nx = step(x, dx), ny = step(y, dy);
            return link(*this, pageOf(nx, ny, z, "U").c_str(), SSUBNAME(nx, ny, z));
        };
        // Going back to the first cell of the sector gives the name that the sector export uses
        // when it is called with that cell.
        const std::string sectorPage =
            pageOf(firstCellOf(x, sectorW), firstCellOf(y, sectorH), firstCellOf(z, sectorD), "S");
        const xrg::Placeholders names = {{"{{subsector}}", SSUBNAME(x, y, z)},
                                         {"{{sector}}", SSECNAME(x, y, z)},
                                         {"{{sectorlink}}", link(*this, sectorPage.c_str(), SSECNAME(x, y, z))},
                                         {"{{spinsubsector}}", neighbour(-subsectorW, 0)},
                                         {"{{antispinsubsector}}", neighbour(subsectorW, 0)},
                                         {"{{rimsubsector}}", neighbour(0, subsectorH)},
                                         {"{{coresubsector}}", neighbour(0, -subsectorH)}};
        write(page.file(), xrg::fillPlaceholders(templateText(kSubsector, "Header"), names));
        forEachSystem([&](TSYSTEM& system) { system.EXPORTHYPERTEXTSYSTEMLIST(page.file(), kSubsector); });
        write(page.file(), xrg::fillPlaceholders(templateText(kSubsector, "Footer"), names));
    }
    if (flags & 4)
        forEachSystem([&](TSYSTEM& system) { system.EXPORTHYPERTEXTSYSTEM(directory, flags); });
}
