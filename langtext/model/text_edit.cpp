// Edits of a shown rendering carried back into the bytes.
#include "coded_text.h"

#include <algorithm>

namespace langtext {
namespace {

// `limit` must not exceed either length, as the characters are read unchecked.
std::size_t commonPrefix(std::string_view a, std::string_view b, std::size_t limit)
{
    std::size_t n = 0;
    while (n < limit && a[n] == b[n])
        ++n;
    return n;
}

// The changed span, old[from, oldEnd) now edited[from, newEnd). The caret
// (the selection's end) marks where the change ends in the edited text;
// should it not, the longest common head and tail decide.
struct Change {
    std::size_t from, oldEnd, newEnd;
};

// The caret settles what a plain comparison can't: with "aaa" made "aaaa" and the caret at 2, the
// old caret is 1 and the change is {1, 1, 2}, where the typing happened. Comparing alone would
// give {3, 3, 4}.
Change findChange(std::string_view old, std::string_view edited, std::size_t caret)
{
    const std::ptrdiff_t delta = std::ptrdiff_t(edited.size()) - std::ptrdiff_t(old.size());
    const std::ptrdiff_t oldCaret = std::ptrdiff_t(caret) - delta;
    if (caret <= edited.size() && oldCaret >= 0 && std::size_t(oldCaret) <= old.size() &&
        old.substr(std::size_t(oldCaret)) == edited.substr(caret)) {
        const std::size_t from = commonPrefix(old, edited, std::min(caret, std::size_t(oldCaret)));
        return {from, std::size_t(oldCaret), caret};
    }
    const std::size_t shorter = std::min(old.size(), edited.size());
    const std::size_t from = commonPrefix(old, edited, shorter);
    std::size_t tail = 0;
    // Stopping at `shorter - from` keeps the tail from overlapping the head: "aa" made "a" gives
    // {1, 2, 1}.
    while (tail < shorter - from && old[old.size() - 1 - tail] == edited[edited.size() - 1 - tail])
        ++tail;
    return {from, old.size() - tail, edited.size() - tail};
}

}  // namespace

// `shown` must be a rendering of the current bytes, or one kept in step by earlier calls, since
// its map says which bytes to replace.
bool CCodedText::ApplyEdit(Selection selection, std::string_view edited, Rendering& shown)
{
    if (edited == shown.text)
        return false;
    const Change change = findChange(shown.text, edited, selection.end);
    const PositionMap& map = shown.map;

    // Widen the change to whole units.
    std::size_t unitStart = change.from;
    // A negative entry lies inside a unit. The walk up needs no bound because the map's extra last
    // entry, the text's end, is not negative.
    while (unitStart > 0 && map[unitStart] < 0)
        --unitStart;
    std::size_t unitEnd = change.oldEnd;
    while (map[unitEnd] < 0)
        ++unitEnd;
    // The untouched rest of a split unit is coded again as well. Typing "x" into "kar" at 1 gives
    // unitEnd 3 and newEnd 2 + 2 = 4, so all of "kxar" becomes letters.
    const std::size_t newEnd = change.newEnd + (unitEnd - change.oldEnd);
    const auto byteStart = static_cast<uint32_t>(map[unitStart]);
    const auto byteEnd = static_cast<uint32_t>(map[unitEnd]);

    const uint8_t typed = shown.mode == Mode::Script ? SCRIPT_CHAR : ENGLISH_LETTER;
    std::string coded;
    PositionMap newMap(map.begin(), map.begin() + std::ptrdiff_t(unitStart));
    for (std::size_t i = unitStart; i < newEnd; ++i) {
        const auto c = static_cast<unsigned char>(edited[i]);
        newMap.push_back(static_cast<int32_t>(byteStart + coded.size()));
        if (!IsSeparator(c))
            coded += static_cast<char>(typed);
        coded += static_cast<char>(c);
    }
    const int32_t shift = int32_t(coded.size()) - int32_t(byteEnd - byteStart);
    for (std::size_t i = unitEnd; i < map.size(); ++i)
        newMap.push_back(map[i] < 0 ? -1 : map[i] + shift);

    // `map` refers to shown.map, so the new map is finished before shown changes.
    replace(byteStart, byteEnd, coded);
    shown.text = std::string(edited);
    shown.map = std::move(newMap);
    return true;
}

}  // namespace langtext
