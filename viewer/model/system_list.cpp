/*
 * Keeps a route's systems and empty places in one vector with a selected index, and turns a system
 * into the texts and picture numbers of one row. Items with a system are handed back through that
 * system's own universe when the list is cleared or destroyed, so those universes must outlive the
 * list.
 */
#include "system_list.h"

#include "cell_content.h"

#include "universe/system.h"
#include "universe/universe.h"

namespace viewer {

void SystemList::AddSystem(TSYSTEM* system) { items_.push_back({system, {}}); }

void SystemList::AddNullPoint(TUNIVERSE& universe, int32_t x, int32_t y, int32_t z)
{
    items_.push_back({nullptr, universe.SSHORTNUM(x, y, z)});
}

void SystemList::Clear()
{
    for (SystemListItem& item : items_)
        if (item.system)
            item.system->universe->DELETE(item.system);
    items_.clear();
    selection_ = -1;
}

TSYSTEM* SystemList::FocusedSystem()
{
    if (items_.empty())
        return nullptr;
    // A selection outside the list falls back to item 0, and the answer is still null when the
    // item is a null point.
    const std::size_t at = selection_ >= 0 && selection_ < static_cast<int>(items_.size()) ? selection_ : 0;
    return items_[at].system;
}

TUNIVERSE* SystemList::FocusUniverse()
{
    return !items_.empty() && items_.back().system ? items_.back().system->universe : nullptr;
}

int starPicture(int16_t spectral)
{
    // Ten codes share a picture: 42 gives type 4, a negative code type 0.
    const int type = spectral < 0 ? 0 : spectral / 10;
    return PIC_STAR_O + (type < 6 ? type : 6);
}

SystemLine systemLine(TSYSTEM& system)
{
    TMAINWORLD& world = system.mainWorld;
    SystemLine line;
    line.shortNumber = system.universe->SSHORTNUM(system.x, system.y, system.z);
    line.picture = worldPicture(world);
    std::string text(world.SNAME());
    // Padding puts the profile at index 15; a longer name runs on into the details and loses its
    // 15th character.
    if (text.size() < 14)
        text.resize(14, ' ');
    text += ' ';
    text += world.upp.SUPP();
    text += ' ';
    text += world.upp.STRADECODES();
    line.name = text.substr(0, 14);
    line.details = text.size() > 15 ? text.substr(15) : std::string();
    if (world.INAVALBASE())
        line.marks.push_back(PIC_NAVAL_BASE);
    if (world.ISCOUTBASE())
        line.marks.push_back(PIC_SCOUT_BASE);
    if (world.ILOCALBASE())
        line.marks.push_back(PIC_LOCAL_BASE);
    if (world.gasGiants > 0)
        line.marks.push_back(PIC_GAS_GIANT);
    // The first always counts, the third only after a second.
    int stars = 1;
    if (world.stars[1].present())
        stars = world.stars[2].present() ? 3 : 2;
    // Pushed last star first, so star 0 ends up rightmost.
    for (int k = stars - 1; k >= 0; --k)
        line.marks.push_back(starPicture(world.stars[k].spectral));
    return line;
}

}  // namespace viewer
