/*
 * Writes a system's own page and its entry in a list of systems. The page is a filled header, the
 * body tree from SYSTEMROOT and a footer filled with the same names; the list entry takes the main
 * world's values.
 */
#include "orbits/bodystar.h"
#include "pages/page_io.h"
#include "universe/system.h"
#include "universe/universe.h"

#include <string>

using namespace xrg::pages;
using xrg::templateText;

namespace {
constexpr const char* kSystem = "HT System Template";
}  // namespace

void TSYSTEM::EXPORTHYPERTEXTSYSTEM(const char* directory, int16_t flags)
{
    const xrg::TemplateScope scope;
    // Bit 4 of flags asks for system pages. It is tested first, so a call without it gives no
    // message about the extension.
    if (!(flags & 4) || !extensionStaysInTheFolder())
        return;
    PageFile page(directory, TUNIVERSE::SHYPERTEXTNAME(x, y, z, "Y"));
    if (!page)
        return;
    // Pages of a subsector or sector are named after its first cell. With subsectors 8 wide, x =
    // 11 links to the page of x = 8.
    const std::string subsectorPage =
        TUNIVERSE::SHYPERTEXTNAME(firstCellOf(x, universe->subsectorW), firstCellOf(y, universe->subsectorH),
                                  firstCellOf(z, universe->subsectorD), "U");
    const std::string sectorPage = TUNIVERSE::SHYPERTEXTNAME(
        firstCellOf(x, universe->sectorW), firstCellOf(y, universe->sectorH), firstCellOf(z, universe->sectorD), "S");
    const std::string subsector = universe->SSUBNAME(x, y, z);
    const std::string sector = universe->SSECNAME(x, y, z);
    const xrg::Placeholders names = {{"{{system}}", mainWorld.SPOPNAME()},
                                     {"{{subsector}}", subsector},
                                     {"{{subsectorlink}}", link(*this, subsectorPage.c_str(), subsector)},
                                     {"{{sector}}", sector},
                                     {"{{sectorlink}}", link(*this, sectorPage.c_str(), sector)}};
    write(page.file(), xrg::fillPlaceholders(templateText(kSystem, "Header"), names));
    SYSTEMROOT()->EXPORTHYPERTEXTBODYTREE(page.file(), kSystem, flags);
    write(page.file(), xrg::fillPlaceholders(templateText(kSystem, "Footer"), names));
}

void TSYSTEM::EXPORTHYPERTEXTSYSTEMLIST(std::FILE* file, const char* section)
{
    const std::string item = templateText(section, "Item");
    xrg::TemplateFill fill(item);
    // The linked name goes in ahead of the main world's own placeholders.
    fill.add("{{name}}", [&] { return link(*this, TUNIVERSE::SHYPERTEXTNAME(x, y, z, "Y"), mainWorld.SPOPNAME()); });
    fill.add("{{hex}}", [&] { return universe->SSHORTNUM(x, y, z); });
    mainWorld.addPagePlaceholders(fill);
    // InterItem follows every entry, the last one too.
    write(file, fill.result());
    write(file, templateText(section, "InterItem"));
}
