#pragma once

#include "ship_document.h"

#include <string>
#include <vector>

namespace merchant {

// The systems within jump range of the current one, best trade first, each
// with its line "%6.3f %s %s"; the list owns them.
class DestinationList {
public:
    static constexpr int16_t capacity = 64;

    struct Line {
        std::string text;
        TSYSTEM* system;
    };

    explicit DestinationList(ShipDocument& document);
    DestinationList(const DestinationList&) = delete;
    DestinationList& operator=(const DestinationList&) = delete;
    ~DestinationList();

    const std::vector<Line>& lines() const { return lines_; }
    // The chosen line's system becomes the destination; none chosen changes nothing.
    void Choose(int line);

private:
    ShipDocument& document_;
    std::vector<TSYSTEM*> candidates_;
    std::vector<Line> lines_;
};

}  // namespace merchant
