/*
 * Paints a character sheet at fixed pixel positions straight from the session, keeping no copy of
 * the data. A call to redraw marks one region's rectangle as stale; the paint event that follows
 * runs every draw method, and the window's clipping limits the result to that rectangle.
 * regionRect and the draw methods hold the same coordinates separately, so a block that moves must
 * be changed in both. Within a block the filled background comes first, since it would cover text
 * drawn earlier.
 */
#include "character_panel.h"

#include "panel_colours.h"
#include "skill_list.h"
#include "text_helpers.h"

#include <wx/dcbuffer.h>

namespace {

using chargen::Region;

// A string_view need not end in a null, so the length is passed along.
wxString text(std::string_view t) { return wxString::FromUTF8(t.data(), t.size()); }

// A value field: filled from x to `right`, 16 pixels high, then the text.
void field(wxDC& dc, int x, int y, int right, std::string_view value, int background)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(PanelColour(background)));
    dc.DrawRectangle(x, y, right - x, 16);
    SetColours(dc, 6, background);
    // Cuts off text that is too long, so that a value cannot run into its neighbour: the Term
    // field ends at x = 97, where the Year label starts.
    wxDCClipper clip(dc, wxRect(x, y, right - x, 16));
    dc.DrawText(text(value), x, y);
}

void label(wxDC& dc, int x, int y, std::string_view t, int background = 0)
{
    SetColours(dc, 3, background);
    dc.DrawText(text(t), x, y);
}

// A name left-aligned and a number two wide right-aligned inside a row.
void nameAndNumber(wxDC& dc, const wxRect& row, std::string_view name, int number, int numberColour)
{
    SetColours(dc, 3, 0);
    dc.DrawText(text(name), row.x, row.y);
    const wxString value = text(chargen::NumberText(number, 2));
    SetColours(dc, numberColour, 0);
    // GetRight is the last pixel inside the row, hence the + 1. For a row from 74 and 146 wide,
    // the number ends at 220. It is drawn after the name and with a solid background, so it stays
    // readable over a long name.
    dc.DrawText(value, row.GetRight() + 1 - dc.GetTextExtent(value).x, row.y);
}

void frame(wxDC& dc, int left, int top, int right, int bottom, int corner)
{
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    // `corner` is the full width of the rounding, while wxWidgets takes a radius: 20 becomes 10.
    dc.DrawRoundedRectangle(left, top, right - left, bottom - top, corner / 2.0);
}

}  // namespace

// `height` leaves out the 101 pixels below the panel, and the skill frame ends at height - 4: 396
// for 400.
TCharacterPanel::TCharacterPanel(wxWindow* parent, chargen::Session& session, int height, int lineHeight)
    : wxWindow(parent, wxID_ANY, {0, 0}, {371, height}, wxBORDER_SIMPLE),
      s_(session),
      lineHeight_(lineHeight),
      skillBottom_(height + 101 - 105)
{
    SetName("Character Data");
    // The buffered paint DC requires this style; it also stops the system from erasing the
    // background first, which would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetFont(TextFont());
    Bind(wxEVT_PAINT, &TCharacterPanel::onPaint, this);
}

wxRect TCharacterPanel::regionRect(Region region, int skillBottom)
{
    switch (region) {
    case Region::Service: return {2, 2, 224, 105};
    case Region::Characteristics: return {2, 108, 66, 7 * 19 + 2};
    case Region::Decorations: return {69, 108, 157, 135};
    case Region::Identity: return {0, 244, 226, 97};
    case Region::AgeLine: return {92, 292, 70, 16};
    case Region::Skills: return {227, 2, 141, skillBottom - 1};
    }
    return {};
}

void TCharacterPanel::redraw(Region region) { RefreshRect(regionRect(region, skillBottom_)); }

void TCharacterPanel::onPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    Paint(dc);
}

void TCharacterPanel::Paint(wxDC& dc)
{
    dc.SetFont(TextFont());
    dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    drawService(dc);
    drawCharacteristics(dc);
    drawDecorations(dc);
    drawIdentity(dc);
    drawSkills(dc);
}

void TCharacterPanel::drawService(wxDC& dc)
{
    const chargen::Character& c = s_.character;
    frame(dc, 2, 2, 225, 106, 20);
    dc.DrawLine(2, 22, 225, 22);
    label(dc, 7, 4, "Name:");
    label(dc, 7, 24, "Service:");
    label(dc, 7, 40, "Branch:");
    label(dc, 7, 56, "Rank:");
    label(dc, 7, 72, "Term:");
    label(dc, 97, 72, "Year:");
    label(dc, 7, 88, "Brownie Points:");
    field(dc, 67, 4, 220, c.name, 0);
    field(dc, 67, 24, 220, chargen::ServiceName(c.service), 0);
    field(dc, 67, 40, 220, c.branch, 0);
    field(dc, 67, 56, 220, c.rank, 0);
    field(dc, 67, 72, 97, chargen::NumberText(c.term, 0), 0);
    field(dc, 137, 72, 167, chargen::NumberText(c.year, 0), 0);
    field(dc, 137, 88, 167, chargen::NumberText(c.browniePoints, 0), 0);
}

void TCharacterPanel::drawCharacteristics(wxDC& dc)
{
    // Frames are 20 high but 19 apart, so each shares its bottom line with the top line of the
    // next: both fall on y = 127 for the first two.
    for (int i = 0; i < chargen::kCharacteristicCount; ++i) {
        frame(dc, 2, 108 + 19 * i, 67, 128 + 19 * i, 8);
        nameAndNumber(dc, wxRect(wxPoint(7, 109 + 19 * i), wxPoint(62, 127 + 19 * i)),
                      chargen::CharacteristicAbbreviation(i), s_.character.stat(i), 6);
    }
}

void TCharacterPanel::drawDecorations(wxDC& dc)
{
    frame(dc, 69, 108, 225, 242, 10);
    dc.DrawLine(69, 126, 225, 126);
    SetColours(dc, 3, 0);
    dc.DrawLabel("DECORATIONS", wxRect(wxPoint(74, 110), wxPoint(219, 125)), wxALIGN_CENTRE);
    int y = 128;
    for (int d = 1; d < chargen::kDecorationCount; ++d) {
        const int count = s_.side.decorations[static_cast<std::size_t>(d)];
        // Skipping leaves y alone, so held decorations close up without gaps.
        if (count <= 0)
            continue;
        nameAndNumber(dc, wxRect(74, y, 146, 16), chargen::DecorationName(d), count, 3);
        y += 16;
    }
}

void TCharacterPanel::drawIdentity(wxDC& dc)
{
    const chargen::Character& c = s_.character;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(PanelColour(1)));
    dc.DrawRectangle(92, 244, 133, 64);
    dc.DrawRectangle(2, 308, 223, 32);
    label(dc, 2, 244, "Race (Sex):", 1);
    label(dc, 2, 260, "Homeworld:", 1);
    label(dc, 2, 276, "Home UWP:", 1);
    label(dc, 2, 292, "Age (Apprnt):", 1);
    const std::string race = std::string(chargen::RaceName(c.race)) + " (" + std::string(chargen::SexName(c.sex)) + ")";
    field(dc, 92, 244, 225, race, 1);
    field(dc, 92, 260, 225, s_.homeworld.name, 1);
    field(dc, 92, 276, 225, s_.homeworld.profile, 1);
    field(dc, 92, 292, 225, std::to_string(c.actualAge) + " (" + std::to_string(c.apparentAge) + ")", 1);
    field(dc, 2, 308, 225, c.note1, 1);
    field(dc, 2, 324, 225, c.note2, 1);
}

void TCharacterPanel::drawSkills(wxDC& dc)
{
    frame(dc, 227, 2, 367, skillBottom_, 10);
    const chargen::SkillList list = chargen::LayoutSkillList(s_.character, skillBottom_, lineHeight_);
    if (list.codes.empty())
        return;
    // The height is in pixels, like rowHeight from the same layout, and width 0 lets the system
    // pick the matching width.
    const wxFont font(wxFontInfo(wxSize(0, list.fontHeight)).FaceName("Courier New").Family(wxFONTFAMILY_TELETYPE));
    dc.SetFont(font);
    int y = 4;
    for (int code : list.codes) {
        nameAndNumber(dc, wxRect(229, y, 137, list.rowHeight), chargen::SkillName(code), s_.character.skill(code), 3);
        y += list.rowHeight;
    }
    dc.SetFont(TextFont());
}
