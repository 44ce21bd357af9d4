#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace merchant {

// The accounts ledger: text lines, newest first, at most maxLines.
class Ledger {
public:
    static constexpr std::size_t maxLines = 400;

    const std::deque<std::string>& lines() const { return lines_; }
    // At the top; the oldest lines go while more than maxLines are held.
    void addNewest(std::string line);
    // At the bottom (reading a file, newest first).
    void addOldest(std::string line) { lines_.push_back(std::move(line)); }
    void clear() { lines_.clear(); }

private:
    std::deque<std::string> lines_;
};

// "%s %8ldCr %8ldCr %s": the date, the cash after the booking, the amount, the text.
std::string ledgerLine(std::string_view date, int32_t cash, int32_t amount, std::string_view text);

}  // namespace merchant
