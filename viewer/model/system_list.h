#pragma once

#include "focus_target.h"

#include <cstdint>
#include <string>
#include <vector>

class TSYSTEM;
class TUNIVERSE;

namespace viewer {

// One line of a system list: a system the list owns, or an empty place with
// its short number.
struct SystemListItem {
    TSYSTEM* system = nullptr;
    std::string shortNumber;  // of a null point
};

// The route's list of systems and null points, and what it has in focus.
class SystemList : public CFocusTarget {
public:
    SystemList() = default;
    SystemList(const SystemList&) = delete;
    SystemList& operator=(const SystemList&) = delete;
    ~SystemList() override { Clear(); }

    // Takes the system, given back through its own universe.
    void AddSystem(TSYSTEM* system);
    void AddNullPoint(TUNIVERSE& universe, int32_t x, int32_t y, int32_t z);
    void Clear();

    const std::vector<SystemListItem>& items() const { return items_; }
    // The selected item, or -1.
    int selection() const { return selection_; }
    void select(int index) { selection_ = index; }

    // The selected item's system (the first item's when none is selected).
    TSYSTEM* FocusedSystem() override;
    // The universe of the last item's system.
    TUNIVERSE* FocusUniverse() override;

private:
    std::vector<SystemListItem> items_;
    int selection_ = -1;
};

// What the line of a system item shows.
struct SystemLine {
    std::string shortNumber;
    int picture = 0;
    std::string name;        // the first 14 characters of the line
    std::string details;     // profile and trade codes, from its 16th character
    std::vector<int> marks;  // kit pictures, left to right, ending at the right edge
};

SystemLine systemLine(TSYSTEM& system);

// The kit picture of a star's spectral code.
int starPicture(int16_t spectral);

}  // namespace viewer
