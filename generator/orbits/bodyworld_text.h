#pragma once

#include <cstddef>
#include <cstdint>

// Helpers of the world details' generation and texts.
namespace xrg::world {

// Where a check is made: the caller's source file and line by default.
struct CheckPlace {
    const char* file = __builtin_FILE();
    int line = __builtin_LINE();
};

// Reports a failed check with the caller's source name and line.
void check(bool condition, const char* text, CheckPlace where = {});

// The text of `value` in `texts`; for any other value the check `failure`
// fails and the text is empty.
template <std::size_t N>
const char* textOf(const char* const (&texts)[N], int value, const char* failure, CheckPlace where = {})
{
    const bool known = value >= 0 && static_cast<std::size_t>(value) < N;
    check(known, failure, where);
    return known ? texts[value] : "";
}

// Formats into `buffer`, a world text buffer of XRG_BODY_TEXT characters.
[[gnu::format(printf, 2, 3)]] char* formatText(char* buffer, const char* format, ...);

}  // namespace xrg::world
