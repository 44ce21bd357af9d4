#pragma once

#include "focus_target.h"
#include "map_geometry.h"

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

class TBODY;

namespace viewer {

// The bodies of one system as an indented tree: one item per shown body, each
// branch expanded or collapsed. The marks live in the bodies' tag words, one
// bit per list alive at the same time.
class BodyList : public CFocusTarget {
public:
    BodyList();
    ~BodyList() override;
    BodyList(const BodyList&) = delete;
    BodyList& operator=(const BodyList&) = delete;

    // The list's bit in the tag words; 0 when 32 lists are alive already.
    uint32_t bit() const { return bit_; }

    // The root and its direct satellites; the main world among them selected.
    void Fill(TBODY* root);
    // Expands a collapsed item or collapses an expanded one; -1 the selection.
    void Toggle(int index = -1);
    void ExpandAll();

    int IndexOf(const TBODY* body) const;
    // The selected body, else the first item's.
    TBODY* SelectedBody() const;
    // Selects the body when it is listed.
    void SelectBody(const TBODY* body);

    int selection() const { return selection_; }
    void select(int index) { selection_ = index >= 0 && index < count() ? index : -1; }
    const std::vector<TBODY*>& items() const { return items_; }
    int count() const { return static_cast<int>(items_.size()); }

    bool expanded(const TBODY& body) const;

    TBODY* FocusedBody() override { return SelectedBody(); }

private:
    void mark(TBODY& body, bool expand);

    uint32_t bit_ = 0;
    std::unordered_set<const TBODY*> ownMarks_;  // only when the pool had no bit left
    std::vector<TBODY*> items_;
    int selection_ = -1;
};

// One picture at a place of a row.
struct RowPicture {
    Rect rect;
    int picture = 0;
};

// What the row of a body shows, its rectangle starting at (0, 0) and `width` wide.
struct BodyRow {
    std::vector<RowPicture> pictures;  // tree lines, connector, icon
    Rect icon;
    std::string name;  // characters 1 to 14 of the text
    Rect nameBox;
    std::string rest;  // from the 16th character
    Rect restBox;
    std::string orbit;
    Rect orbitBox;
};

BodyRow bodyRow(TBODY& body, bool expandedHere, int width);

// The kit picture of a body: worlds wet or dry, stars by spectral class,
// giants large or small, belts.
int bodyPicture(const TBODY& body);

}  // namespace viewer
