#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace chargen {

// The generation log, one line per event, as many as memory holds.
class History {
public:
    // False (and nothing stored changes) when the line cannot be stored.
    bool add(std::string line);
    void clear();

    std::size_t size() const { return lines_.size(); }
    const std::string& line(std::size_t i) const { return lines_[i]; }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

}  // namespace chargen
