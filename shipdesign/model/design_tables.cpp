/*
 * Picks a row of a text table by a linear scan on its numeric key and turns cells into numbers,
 * failed conversions giving 0.
 */
#include "design_tables.h"

#include <charconv>

namespace shipdesign {

double CellNumber(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : 0;
}

std::string_view LookupCell(double key, const DesignTable& table, int column)
{
    if (table.empty()) {
        return {};
    }
    const DesignRow* row = &table.back();
    for (const auto& r : table) {
        // Taking the first match needs increasing keys: with rows 10 and 20, key 15 takes 20.
        if (CellNumber(r.front()) >= key) {
            row = &r;
            break;
        }
    }
    return column >= 0 && static_cast<std::size_t>(column) < row->size() ? (*row)[column] : std::string_view();
}

double LookupValue(double key, const DesignTable& table, int column)
{
    return CellNumber(LookupCell(key, table, column));
}

}  // namespace shipdesign
