/*
 * Formats bookings as fixed-width text and keeps the newest lines, dropping the oldest past the
 * cap.
 */
#include "ledger.h"

#include <cstdio>

namespace merchant {

void Ledger::addNewest(std::string line)
{
    lines_.push_front(std::move(line));
    while (lines_.size() > maxLines)
        lines_.pop_back();
}

std::string ledgerLine(std::string_view date, int32_t cash, int32_t amount, std::string_view text)
{
    // At most 29 characters: two 32-bit figures take up to 11 each.
    char figures[48];
    std::snprintf(figures, sizeof figures, " %8ldCr %8ldCr ", long(cash), long(amount));
    std::string line(date);
    line += figures;
    line += text;
    return line;
}

}  // namespace merchant
