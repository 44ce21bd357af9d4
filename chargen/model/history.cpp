/*
 * Stores log lines, turning the exceptions of a failed append into false; push_back then leaves
 * the earlier lines intact.
 */
#include "history.h"

#include <new>
#include <stdexcept>

namespace chargen {

bool History::add(std::string line)
{
    try {
        lines_.push_back(std::move(line));
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    return true;
}

void History::clear() { lines_.clear(); }

}  // namespace chargen
