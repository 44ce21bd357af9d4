/*
 * Turns a ship document into the texts of the form view and the pixel widths of its fuel gauge.
 * Both results are snapshots, so they have to be made again after the document changes.
 */
#include "view_figures.h"

#include "cargo_list.h"
#include "money.h"

namespace merchant {

ViewTexts Refresh(const ShipDocument& document)
{
    ViewTexts t;
    char line[TSYSTEM::ONELINE_SIZE];
    t.shipName = document.shipName;
    // One buffer serves both systems, because each result is copied into its own string before the
    // next call overwrites it.
    t.currentLine = document.currentSystem().SONELINE(line);
    t.destinationLine = document.destinationSystem().SONELINE(line);
    t.cargoOnDock = figureText(document.cargoOnDock().tons());
    t.freightOnDock = figureText(document.freightOnDock().tons());
    int16_t high = 0, middle = 0, low = 0;
    document.currentSystem().GENERATEPASSENGERSTODAY(&document.destinationSystem(), high, middle, low);
    t.high = std::to_string(high);
    t.middle = std::to_string(middle);
    t.low = std::to_string(low);
    t.date = document.universe().STODAY();
    t.cash = figureText(document.figures.cash);
    t.spaceInHold = figureText(document.figures.holdSize - document.TonsAboard());
    return t;
}

FuelGauge GaugeWidths(const ShipFigures& figures, int32_t distance, int32_t width)
{
    FuelGauge gauge;
    const int64_t most = figures.maxFuel;
    if (most <= 0)
        return gauge;
    const int64_t j = figures.fuelPerJump1;
    // With J 20, distance 3, maximum 50 and width 100 this is (20 + 40 / 2) x 100 / 50 = 80
    // pixels. The 64-bit product comes before the division, so no fraction is lost early.
    if (distance > 0)
        gauge.jump = keep32((j + ((int64_t{distance} - 1) * j) / 2) * width / most);
    gauge.fuel = keep32(int64_t{figures.fuel} * width / most);
    gauge.unrefined = keep32(int64_t{figures.unrefinedFuel} * width / most);
    return gauge;
}

}  // namespace merchant
