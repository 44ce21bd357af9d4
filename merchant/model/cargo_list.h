#pragma once

#include "ship_document.h"

#include <cstdint>
#include <string>
#include <vector>

namespace merchant {

enum class ListMode { Cargo = 0, Freight = 1, Hold = 2 };

// The cargo list dialog's contents in one of its three modes: the offers not
// yet bought, or the hold and the queues, with the selection and its totals.
class CargoList {
public:
    struct Line {
        const TCARGO* lot;
        std::string text;
        bool selected = false;
    };
    struct Totals {
        int64_t selectedTons = 0, selectedValue = 0, availableTons = 0, cash = 0;
    };

    CargoList(ShipDocument& document, ListMode mode);

    std::string Caption() const;
    std::string Location() const;
    std::string ButtonText() const;
    const std::vector<Line>& lines() const { return lines_; }

    void Select(std::size_t line, bool selected) { lines_.at(line).selected = selected; }
    void SelectAll();
    Totals UpdateTotals() const;
    // Buys or sells every selected line: those that succeed leave the list,
    // those that fail are deselected.
    void ProcessSelection();

private:
    ShipDocument& document_;
    ListMode mode_;
    std::vector<Line> lines_;
};

// "%ld" of a figure.
std::string figureText(int64_t value);

}  // namespace merchant
