#pragma once

#include <string_view>
#include <vector>

namespace shipdesign {

// A row of a component table: cell 0 is the key, the others are columns 1, 2, ...
using DesignRow = std::vector<std::string_view>;
// The rows of a table in increasing key order.
using DesignTable = std::vector<DesignRow>;

extern const DesignTable civAvionicsTable;
extern const DesignTable milAvionicsTable;
extern const DesignTable civLaserTable;
extern const DesignTable commoTable;
extern const DesignTable damperTable;
extern const DesignTable grappleTable;
extern const DesignTable hangarTable;
extern const DesignTable maneuverDriveTable;
extern const DesignTable maneuverTonsTable;
extern const DesignTable hullTable;
extern const DesignTable jumpTonsTable;
extern const DesignTable jumpDriveTable;
extern const DesignTable laserBayTable;
extern const DesignTable mesonBayTable;
extern const DesignTable mesonScreenTable;
extern const DesignTable fireDirectorTable;
extern const DesignTable milLaserTable;
extern const DesignTable missileTable;
extern const DesignTable paBayTable;
extern const DesignTable plantTable;
extern const DesignTable purificationTable;
extern const DesignTable sandcasterTable;
extern const DesignTable sensorTable;
extern const DesignTable gravDriveTable;
extern const DesignTable gravTonsTable;
extern const DesignTable bridgeTable;

// The decimal number at the start of `text`, 0 when it starts with none.
double CellNumber(std::string_view text);

// The cell in `column` of the first row whose key is at least `key`; the last
// row when every key is smaller. A cell the row does not hold is empty.
std::string_view LookupCell(double key, const DesignTable& table, int column);
// The same cell read as a decimal number.
double LookupValue(double key, const DesignTable& table, int column);

}  // namespace shipdesign
