/*
 * Finds which sector or subsector a point on the map's name strips stands for, and reads or
 * changes its name. namedPlace yields the kind and place that the other two take; renamePlace asks
 * placeName first, so that an unchanged name writes nothing.
 */
#include "sector_names.h"

#include "universe_map.h"

#include "universe/secrecord.h"
#include "universe/universe.h"

#include <algorithm>
#include <array>

namespace viewer {

std::optional<NamedPlace> namedPlace(const UniverseMap& map, int px, int py)
{
    const MapGeometry g = map.geometry();
    const int code = g.hitTest(px, py);
    // The high four bits of a hit code hold the strip, the low four the side: 0x32 is the left
    // sector strip.
    const int strip = code & 0xF0;
    if (strip != HIT_SUBSECTOR_STRIP && strip != HIT_SECTOR_STRIP)
        return std::nullopt;
    const int side = code & 0x0F;
    const int64_t rx = map.radiusX(), ry = map.radiusY();
    // The last pixels of a zoomed-in hex strip lie past the view's edge column.
    const auto column = [&] { return std::clamp(floorDiv(px - g.marginX(), g.cellWidth()), int64_t{0}, 2 * rx); };
    // Zoomed-in hex maps also run 33 pixels past the last row: with ry = 2, offset 330 gives row
    // 5, cut to 4.
    const auto row = [&] { return std::clamp(floorDiv(py - g.marginY(), g.cellHeight()), int64_t{0}, 2 * ry); };
    int64_t i = 0, j = 0;
    if (side == SIDE_TOP || side == SIDE_BOTTOM) {
        i = column() - rx;
        j = side == SIDE_TOP ? -ry : ry;
    } else {
        i = side == SIDE_LEFT ? -rx : rx;
        j = row() - ry;
    }
    const NameKind kind = strip == HIT_SECTOR_STRIP ? NameKind::Sector : NameKind::Subsector;
    return NamedPlace{
        kind, {static_cast<int32_t>(map.centreX() + i), static_cast<int32_t>(map.centreY() + j), map.centreZ()}};
}

std::string placeName(TUNIVERSE& universe, NameKind kind, const Position& p)
{
    const char* name = kind == NameKind::Sector ? universe.SSECNAME(p.x, p.y, p.z) : universe.SSUBNAME(p.x, p.y, p.z);
    return name ? name : "";
}

bool renamePlace(TUNIVERSE& universe, NameKind kind, std::string_view name, const Position& p)
{
    name = name.substr(0, NAME_LENGTH);
    if (name == placeName(universe, kind, p))
        return true;
    // Zero-filled, so the name is followed by a terminator as long as NAME_SLOT exceeds
    // NAME_LENGTH.
    std::array<char, TSECRECORD::NAME_SLOT> slot{};
    std::copy(name.begin(), name.end(), slot.begin());
    const auto store = [&] {
        return kind == NameKind::Sector ? universe.SETSECNAME(slot.data(), p.x, p.y, p.z)
                                        : universe.SETSUBNAME(slot.data(), p.x, p.y, p.z);
    };
    if (store() == 0)
        return true;
    // A sector without a file keeps no names: give it its file, then name again.
    TSECRECORD* record = universe.SECFIND(p.x, p.y, p.z);
    // The order matters: the second store runs only once the record is found and its file created.
    return record && record->CREATEFILE() >= 0 && store() == 0;
}

}  // namespace viewer
