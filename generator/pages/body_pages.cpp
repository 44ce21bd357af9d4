/*
 * Fills the page templates for the bodies of a system. A body puts its values into a TemplateFill
 * through addPagePlaceholders, where a star, giant, belt or world adds its own values first and
 * then calls the general TBODY version. The list export writes one filled item, and the tree
 * export calls it for a body and then recurses into the satellites.
 */
#include "orbits/body.h"
#include "orbits/bodygiant.h"
#include "orbits/bodystar.h"
#include "orbits/bodytoids.h"
#include "orbits/bodyworld.h"
#include "pages/page_io.h"

#include <cstring>
#include <string>

using namespace xrg::pages;
using xrg::templateText;

namespace {

std::string image(const char* key) { return templateText("HT Image", key); }

// The tree's lines in front of a body: its own branch, then one piece for each
// ancestor up to the root, the nearest last.
std::string treeIcon(const TBODY& body)
{
    if (!body.parent)
        return {};
    std::string icon = image(body.next ? "TreeT" : "TreeL");
    // Pieces are put in front while climbing, so the root's comes first. A last moon of a planet
    // that has a next sibling gets TreeEmpty for the root, TreeI for the planet and TreeL for
    // itself.
    for (const TBODY* up = body.parent; up; up = up->parent)
        icon = image(up->next ? "TreeI" : "TreeEmpty") + icon;
    return icon;
}

}  // namespace

void TBODY::addPagePlaceholders(xrg::TemplateFill& fill)
{
    char buffer[XRG_BODY_TEXT];
    const auto add = [&](std::string_view key, auto make) { fill.add(key, make); };
    add("{{orbit}}", [&] { return SORBIT(buffer); });
    add("{{name}}", [&] { return SNAME(); });
    add("{{prefix}}", [&] {
        const std::string_view prefix = SONELINEPREFIX();
        // Drops the last two characters of the prefix; a shorter one gives an empty text instead
        // of letting the subtraction wrap.
        return std::string(prefix.substr(0, prefix.size() >= 2 ? prefix.size() - 2 : 0));
    });
    add("{{data}}", [&] {
        const char* line = SONELINE(buffer);
        // Skips the 15 columns of name and blank; a line with nothing after them gives an empty
        // text.
        return std::strlen(line) > 15 ? line + 15 : "";
    });
    for (const char* empty : {"{{bases}}", "{{baseicon}}", "{{tradecodes}}", "{{extra}}", "{{all}}", "{{stars}}"})
        add(empty, [] { return ""; });
    add("{{treeicon}}", [&] { return treeIcon(*this); });
}

void TBODY::HYPERTEXTSUBSTITUTE(char* text)
{
    // The result is written back over text, so the template is read from a copy. The caller's
    // buffer must have room for XRG_INI_EXTENDED characters.
    const std::string copy = text;
    xrg::TemplateFill fill(copy);
    addPagePlaceholders(fill);
    fill.resultInto(text, XRG_INI_EXTENDED);
}

void TBODY::EXPORTHYPERTEXTBODYLIST(std::FILE* file, const char* section, int16_t)
{
    const std::string item = templateText(section, "Item");
    xrg::TemplateFill fill(item);
    addPagePlaceholders(fill);
    write(file, fill.result());
    write(file, templateText(section, "InterItem"));
}

void TBODY::EXPORTHYPERTEXTBODYTREE(std::FILE* file, const char* section, int16_t flags)
{
    EXPORTHYPERTEXTBODYLIST(file, section, flags);
    // A body without satellites gets no list top or bottom, so a leaf leaves no empty list in the
    // page.
    if (!satellites)
        return;
    write(file, templateText(section, "ItemListTop"));
    for (TBODY* satellite = satellites; satellite; satellite = satellite->next)
        satellite->EXPORTHYPERTEXTBODYTREE(file, section, flags);
    write(file, templateText(section, "ItemListBottom"));
}

void TBODYSTAR::addPagePlaceholders(xrg::TemplateFill& fill)
{
    fill.add("{{worldicon}}", [&] {
        // The star's type letter completes the key: 'G' gives "WorldSunG".
        const char key[] = {'W', 'o', 'r', 'l', 'd', 'S', 'u', 'n', CTYPE(), '\0'};
        return image(key);
    });
    TBODY::addPagePlaceholders(fill);
}

void TBODYGIANT::addPagePlaceholders(xrg::TemplateFill& fill)
{
    fill.add("{{worldicon}}", [&] { return image(isLarge ? "WorldLGG" : "WorldSGG"); });
    TBODY::addPagePlaceholders(fill);
}

void TBODYTOIDS::addPagePlaceholders(xrg::TemplateFill& fill)
{
    fill.add("{{worldicon}}", [] { return image("WorldToid"); });
    TBODY::addPagePlaceholders(fill);
}

void TBODYWORLD::addPagePlaceholders(xrg::TemplateFill& fill)
{
    world.addPagePlaceholders(fill);
    TBODY::addPagePlaceholders(fill);
}
