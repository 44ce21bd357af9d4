/*
 * Collects the items of a question in the session, has the session's answers object ask it, and
 * works out how its buttons are placed and paged. The Set functions fill s.choices one item at a
 * time, then Choose passes on the first `count` of them. Choose does not clear the items, so a
 * caller sets each item from 1 to `count` before every question.
 */
#include "choice.h"

#include <algorithm>
#include <stdexcept>

namespace chargen {

void SetChoiceEnabled(Session& s, int item, const std::string& text, bool enabled)
{
    if (item < 1)
        return;
    const auto i = static_cast<std::size_t>(item);
    // Items count from 1, so slot 0 stays unused and item i needs i + 1 slots.
    if (s.choices.size() <= i)
        s.choices.resize(i + 1);
    s.choices[i] = {text.substr(0, 30), enabled};
}

void SetChoice(Session& s, int item, const std::string& text) { SetChoiceEnabled(s, item, text, true); }

void SetChoiceMarked(Session& s, int item, const std::string& text, bool available)
{
    SetChoice(s, item, available ? text : "{" + text + "}");
}

int Choose(Session& s, const std::string& title, int count, int defaultItem)
{
    if (s.choices.size() <= static_cast<std::size_t>(count))
        s.choices.resize(static_cast<std::size_t>(count) + 1);
    const std::vector<ChoiceItem> items(s.choices.begin() + 1, s.choices.begin() + 1 + count);
    const int answer = s.answers().choose(title, items, defaultItem);
    // Callers use the answer as an index or a case without a check, so a bad one stops here.
    if (answer < 1 || answer > count)
        throw std::logic_error("choice answered out of range: " + title);
    return answer;
}

std::vector<ChoiceButton> LayoutChoice(const std::vector<ChoiceItem>& items)
{
    std::size_t longest = 0;
    for (const ChoiceItem& item : items)
        longest = std::max(longest, item.text.size());
    int width = std::max(8 * static_cast<int>(longest) + 10, 50);
    const int perRow = std::max(640 / width, 1);
    width = 640 / perRow;
    // Adding 0.999 rounds up: 25 items at 12 to a row give 2.083 + 0.999, so 3 rows, each 84 / 3 =
    // 28 high.
    const int rows = static_cast<int>(static_cast<double>(items.size()) / perRow + 0.999);
    const int height = std::min(84 / std::max(rows, 1), 30);
    std::vector<ChoiceButton> buttons;
    int x = 0, y = 16;
    for (std::size_t i = 0; i < items.size(); ++i) {
        buttons.push_back({x, y, width, height});
        x += width;
        // Width was rounded down, so a full row may end short of 640: 12 buttons of 53 end at 636.
        if (x >= 630) {
            x = 0;
            y += height;
        }
    }
    return buttons;
}

int ChoicePageCount(int count) { return std::max((count + kChoicePage - 1) / kChoicePage, 1); }

// `page` must be below ChoicePageCount. With 50 items, page 2 shows the items at 48 and 49, then
// the More button.
std::vector<ChoiceItem> ChoicePageItems(const std::vector<ChoiceItem>& items, int page)
{
    const int count = static_cast<int>(items.size());
    if (count <= kChoicePage)
        return items;
    const int first = page * kChoicePage;
    const int last = std::min(first + kChoicePage, count);
    std::vector<ChoiceItem> shown(items.begin() + first, items.begin() + last);
    shown.push_back({kMoreText, true});
    return shown;
}

}  // namespace chargen
