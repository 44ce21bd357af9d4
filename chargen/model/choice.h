#pragma once

#include "session.h"

#include <string>
#include <vector>

namespace chargen {

// Item i (from 1) of the next question, cut to 30 characters.
void SetChoice(Session& s, int item, const std::string& text);
void SetChoiceEnabled(Session& s, int item, const std::string& text, bool enabled);
// An item that the rules do not offer shows in braces; it stays enabled.
void SetChoiceMarked(Session& s, int item, const std::string& text, bool available);

// Asks the question of items 1 to `count`; answers 1 to count. A default of 0
// means no default button.
int Choose(Session& s, const std::string& title, int count, int defaultItem);

// Where the choice strip puts its buttons, in pixels of the strip.
struct ChoiceButton {
    int x, y, width, height;
};
std::vector<ChoiceButton> LayoutChoice(const std::vector<ChoiceItem>& items);

// A question of more than 24 items is asked in pages of 24, each followed by
// a "More..." button that shows the next page (the last leads back to the first).
inline constexpr int kChoicePage = 24;
inline constexpr const char* kMoreText = "More...";
int ChoicePageCount(int count);
// The buttons of page `page` (from 0): its items and, with more pages, "More...".
std::vector<ChoiceItem> ChoicePageItems(const std::vector<ChoiceItem>& items, int page);

}  // namespace chargen
