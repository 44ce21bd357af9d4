/*
 * Keeps the visible bodies of a system as a flat list in tree order, and works out the texts,
 * pictures and boxes of a body's row. Fill starts the list, and Toggle inserts or removes a branch
 * in place while shifting selection_, an index into items_, so that it stays on its body.
 * Expansion marks sit in the bodies, so lists alive together draw separate bits from one static
 * pool. bodyRow uses no list; its caller passes the expanded state.
 */
#include "body_list.h"

#include "cell_content.h"

#include "orbits/bodygiant.h"
#include "orbits/bodystar.h"
#include "orbits/bodytoids.h"
#include "orbits/bodyworld.h"

#include <cstdio>

namespace viewer {
namespace {

constexpr int ROW = 12;
constexpr int NAME_END = 132;

// The expansion bits of the lists alive now.
uint32_t& bitPool()
{
    static uint32_t pool = 0;
    return pool;
}

// The main-world record of a world or a planetoid belt, else none.
TMAINWORLD* worldOf(TBODY& body)
{
    if (body.kind == BODY_WORLD)
        return &static_cast<TBODYWORLD&>(body).world;
    if (body.kind == BODY_TOIDS)
        return &static_cast<TBODYTOIDS&>(body).world;
    return nullptr;
}

// A main-world text has its name padded to 14 characters and then a blank, which is what lets
// bodyRow split it at fixed positions.
std::string rowText(TBODY& body)
{
    TMAINWORLD* world = worldOf(body);
    if (!world) {
        const char* line = body.SONELINE(nullptr);
        return line ? line : "";
    }
    char head[XRG_BODY_TEXT];
    std::snprintf(head, sizeof head, "%-14s %s", body.SNAME(), world->upp.SUPP());
    std::string text = head;
    text += ' ';
    text += world->SBASES();
    text += ' ';
    text += world->upp.STRADECODES();
    return text;
}

// Needs a body with a parent. Around a star it shows the orbit value itself, around any other
// parent the radius divided by the parent's diameter.
std::string orbitText(const TBODY& body)
{
    char text[32];
    const TBODY& parent = *body.parent;
    if (parent.kind == BODY_STAR)
        std::snprintf(text, sizeof text, "%3.1f", body.orbit);
    else
        std::snprintf(text, sizeof text, "%3.0f", TBODY::ORBITTORADIUS(body.orbit) / parent.diameter);
    return text;
}

}  // namespace

BodyList::BodyList()
{
    // Takes the lowest free bit: with 1 and 2 in use it stops at 4. When all 32 are taken the
    // shift ends at 0, which sends this list's marks to ownMarks_.
    uint32_t bit = 1;
    while (bit != 0 && (bitPool() & bit) != 0)
        bit <<= 1;
    bit_ = bit;
    bitPool() |= bit_;
}

BodyList::~BodyList() { bitPool() &= ~bit_; }

bool BodyList::expanded(const TBODY& body) const
{
    return bit_ != 0 ? (body.tag & bit_) != 0 : ownMarks_.count(&body) != 0;
}

void BodyList::mark(TBODY& body, bool expand)
{
    if (bit_ == 0) {
        if (expand)
            ownMarks_.insert(&body);
        else
            ownMarks_.erase(&body);
    } else if (expand) {
        body.tag |= bit_;
    } else {
        body.tag &= ~bit_;
    }
}

void BodyList::Fill(TBODY* root)
{
    items_.clear();
    selection_ = -1;
    if (!root)
        return;
    mark(*root, true);
    items_.push_back(root);
    for (TBODY* s = root->satellites; s; s = s->next) {
        // Clears whatever an earlier list with the same bit may have left in the body's tag.
        mark(*s, false);
        // Read before the push, count() is the index this body is about to get.
        if (s->isMainWorld)
            selection_ = count();
        items_.push_back(s);
    }
}

void BodyList::Toggle(int index)
{
    if (index == -1)
        index = selection_;
    if (index < 0 || index >= count())
        return;
    TBODY* b = items_[static_cast<std::size_t>(index)];
    if (expanded(*b)) {
        mark(*b, false);
        // Each erase pulls the next child up to index + 1, so `next` never moves. An expanded
        // child is collapsed first, which removes its own satellites and brings b's next child
        // directly behind it.
        const auto next = static_cast<std::size_t>(index + 1);
        while (next < items_.size() && items_[next]->parent == b) {
            if (expanded(*items_[next]))
                Toggle(index + 1);
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(next));
            // A selection inside the removed branch is lost; one further down moves up with its
            // body, for example from 5 to 4 for each row erased.
            if (selection_ == index + 1)
                selection_ = -1;
            else if (selection_ > index + 1)
                --selection_;
        }
        return;
    }
    mark(*b, true);
    int at = index + 1;
    for (TBODY* s = b->satellites; s; s = s->next, ++at) {
        mark(*s, false);
        items_.insert(items_.begin() + at, s);
        // The row at `at` and those after it move down by one. The toggled row lies before `at`,
        // so a selection there stays.
        if (selection_ >= at)
            ++selection_;
    }
}

void BodyList::ExpandAll()
{
    // count() is read again on each pass, so the rows Toggle inserts are visited too and the tree
    // opens to its full depth.
    for (int i = 0; i < count(); ++i)
        if (!expanded(*items_[static_cast<std::size_t>(i)]))
            Toggle(i);
}

int BodyList::IndexOf(const TBODY* body) const
{
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i] == body)
            return static_cast<int>(i);
    return -1;
}

TBODY* BodyList::SelectedBody() const
{
    if (selection_ >= 0)
        return items_[static_cast<std::size_t>(selection_)];
    return items_.empty() ? nullptr : items_.front();
}

void BodyList::SelectBody(const TBODY* body)
{
    if (const int index = IndexOf(body); index >= 0)
        selection_ = index;
}

int bodyPicture(const TBODY& body)
{
    switch (body.kind) {
    case BODY_WORLD:
        return static_cast<const TBODYWORLD&>(body).world.upp.hyd.value >= 1 ? PIC_WET_WORLD : PIC_DRY_WORLD;
    case BODY_STAR: {
        const int16_t code = static_cast<const TBODYSTAR&>(body).spectral;
        // The tens of the code pick the picture: 55 gives PIC_STAR_O + 5. Codes under 10, negative
        // ones included, take the first, and 60 and above the seventh, which keeps the result
        // below PIC_TREE_NODE.
        return code < 10 ? PIC_STAR_O : PIC_STAR_O + (code < 60 ? code / 10 : 6);
    }
    case BODY_GIANT: return static_cast<const TBODYGIANT&>(body).isLarge ? PIC_LARGE_GIANT : PIC_GAS_GIANT;
    case BODY_TOIDS: return PIC_BELT;
    default: return PIC_OTHER_BODY;
    }
}

BodyRow bodyRow(TBODY& body, bool expandedHere, int width)
{
    BodyRow row;
    const int indent = (body.DEPTH() + 1) * ROW;
    const auto cell = [](int left) { return Rect{left, 0, left + ROW, ROW}; };
    int x = indent;
    // Walks up the ancestors, one column further left each time, and draws a line only where an
    // ancestor still has a sibling to come below.
    for (const TBODY* a = body.parent; a; a = a->parent, x -= ROW)
        if (a->next)
            row.pictures.push_back({cell(x - ROW), PIC_TREE_LINE});
    if (body.parent) {
        // A body without satellites counts as open, so it gets a plain branch and not a node that
        // could be expanded.
        const bool open = expandedHere || !body.satellites;
        const int connector = open ? (body.next ? PIC_TREE_BRANCH : PIC_TREE_LAST_BRANCH)
                                   : (body.next ? PIC_TREE_NODE : PIC_TREE_LAST_NODE);
        row.pictures.push_back({cell(indent), connector});
        row.orbit = orbitText(body);
    }
    row.icon = cell(indent + ROW);
    row.pictures.push_back({row.icon, bodyPicture(body)});
    const std::string text = rowText(body);
    row.name = text.substr(0, 14);
    if (text.size() > 15)
        row.rest = text.substr(15);
    row.nameBox = {indent + 2 * ROW, 0, NAME_END, ROW};
    row.restBox = {NAME_END, 0, width, ROW};
    row.orbitBox = {0, 0, 2 * ROW, ROW};
    return row;
}

}  // namespace viewer
