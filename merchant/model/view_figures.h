#pragma once

#include "ship_document.h"

#include <cstdint>
#include <string>

namespace merchant {

// What the form view shows of a document.
struct ViewTexts {
    std::string shipName, currentLine, destinationLine;
    std::string cargoOnDock, freightOnDock;
    std::string high, middle, low;
    std::string date, cash, spaceInHold;
};

ViewTexts Refresh(const ShipDocument& document);

// Widths of the fuel gauge's bars in a tank `width` pixels wide.
struct FuelGauge {
    int32_t jump = 0, fuel = 0, unrefined = 0;
};

// The jump bar is (J + ((d - 1) x J) / 2) x W / Fm; every bar is empty when
// the maximum fuel is 0 or less.
FuelGauge GaugeWidths(const ShipFigures& figures, int32_t distance, int32_t width);

}  // namespace merchant
