/*
 * Draws pictures, text and lines for the viewer's windows through one shared object. A caller sets
 * a target, selects a font or pen, draws, and then sets the target to null or to another context,
 * which restores what was replaced in the old one. The drawing calls use the target without
 * testing it, so one must be set first. Extents of centred text are cached, as measuring them
 * again at each repaint would be repeated work.
 */
#include "draw_kit.h"

#include "resources.h"

#include <wx/dc.h>
#include <wx/dcclient.h>

namespace viewer {
namespace {

// Resource ids of the kit's pictures, by index.
constexpr int PICTURE_IDS[KIT_PICTURES] = {112, 114, 115, 116, 117, 118, 121, 119, 120, 123, 122,
                                           124, 125, 126, 127, 128, 129, 130, 131, 133, 132, 134};

wxString text(std::string_view s) { return wxString::FromUTF8(s.data(), s.size()); }

constexpr std::size_t KEPT_EXTENTS = 4096;

}  // namespace

CDrawKit& CDrawKit::instance()
{
    // Built on the first call, which must come after wxWidgets is initialised, because the
    // constructor creates bitmaps, fonts and pens.
    static CDrawKit kit;
    return kit;
}

CDrawKit::CDrawKit()
{
    const platform::ui::Resources resources = platform::ui::programResources("stelview");
    for (int k = 0; k < KIT_PICTURES; ++k)
        pictures_[k] = resources.bitmap(PICTURE_IDS[k]);
    // A width of 0 lets the font's own proportions decide it.
    const wxSize height(0, 12);
    fonts_[FIXED_FONT] = wxFont(wxFontInfo(height).Family(wxFONTFAMILY_TELETYPE).Light());
    fonts_[TEXT_FONT] = wxFont(wxFontInfo(height).Family(wxFONTFAMILY_SWISS).Light());
    fonts_[UPWARD_FONT] = fonts_[TEXT_FONT];
    const wxColour colours[COLOURS] = {*wxRED, *wxGREEN, *wxBLUE, *wxWHITE, *wxBLACK};
    for (int c = 0; c < COLOURS; ++c) {
        pens_[c] = wxPen(colours[c], 1, wxPENSTYLE_SOLID);
    }
}

void CDrawKit::SetTarget(wxDC* dc)
{
    // The old context is written to here, so it must still exist when the target changes.
    if (target_) {
        if (fontReplaced_)
            target_->SetFont(replacedFont_);
        if (penReplaced_)
            target_->SetPen(replacedPen_);
    }
    target_ = dc;
    fontReplaced_ = penReplaced_ = false;
}

void CDrawKit::SelectPen(int colour)
{
    // Saved at the first selection for this target only; saving again would record one of the
    // kit's own pens as the one to restore.
    if (!penReplaced_) {
        replacedPen_ = target_->GetPen();
        penReplaced_ = true;
    }
    target_->SetPen(pens_[colour]);
}

void CDrawKit::SelectFont(int font)
{
    if (!fontReplaced_) {
        replacedFont_ = target_->GetFont();
        fontReplaced_ = true;
    }
    target_->SetFont(fonts_[font]);
}

void CDrawKit::Blit(const Rect& rect, int picture)
{
    const wxBitmap& bitmap = pictures_[picture];
    if (!bitmap.IsOk())
        return;
    // The whole picture fits, so no copy is cut from it.
    if (rect.width() >= bitmap.GetWidth() && rect.height() >= bitmap.GetHeight()) {
        target_->DrawBitmap(bitmap, rect.left, rect.top);
        return;
    }
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    // Cuts from the right and bottom: a 20 by 20 picture in an 8 by 12 rectangle shows its left 8
    // columns and top 12 rows.
    target_->DrawBitmap(bitmap.GetSubBitmap(wxRect(0, 0, std::min(rect.width(), bitmap.GetWidth()),
                                                   std::min(rect.height(), bitmap.GetHeight()))),
                        rect.left, rect.top);
}

void CDrawKit::TextAt(std::string_view s, const Rect& rect)
{
    if (s.empty() || rect.width() <= 0 || rect.height() <= 0)
        return;
    // The clipping ends when this object leaves the scope.
    wxDCClipper clip(*target_, rect.left, rect.top, rect.width(), rect.height());
    target_->DrawText(text(s), rect.left, rect.top);
}

CDrawKit::Measure CDrawKit::measure() const
{
    Measure m;
    // Taken as a reference so that typeid gives the implementation's dynamic type, which tells one
    // kind of device from another.
    const wxDCImpl& device = *target_->GetImpl();
    m.device = &typeid(device);
    m.ppi = target_->GetPPI();
    target_->GetUserScale(&m.userX, &m.userY);
    target_->GetLogicalScale(&m.logicalX, &m.logicalY);
    return m;
}

wxSize CDrawKit::centredExtent(std::string_view s)
{
    // Extents kept for another device, resolution or scale do not apply, so a change empties the
    // cache. A new kit has a null device in measured_, so its first call takes this branch too.
    if (const Measure now = measure(); !(now == measured_)) {
        measured_ = now;
        centredExtents_.clear();
    }
    std::string key(s);
    if (const auto kept = centredExtents_.find(key); kept != centredExtents_.end())
        return kept->second;
    // Bounds the cache: with 4096 texts kept, the next new one empties it before being added.
    if (centredExtents_.size() >= KEPT_EXTENTS)
        centredExtents_.clear();
    // Measures in the target's current font, which is not part of the key; TextCentred must have
    // selected TEXT_FONT by now.
    const wxSize size = target_->GetTextExtent(text(s));
    centredExtents_.emplace(std::move(key), size);
    return size;
}

void CDrawKit::TextCentred(std::string_view s, const Rect& rect)
{
    if (s.empty())
        return;
    SelectFont(TEXT_FONT);
    const wxSize size = centredExtent(s);
    // Text 40 wide in a rectangle 100 wide starts 30 from the left; text 120 wide starts at -10
    // and overhangs both sides equally. TEXT_FONT stays selected afterwards, which a following
    // TextAt would use.
    target_->DrawText(text(s), rect.left + (rect.width() - size.x) / 2, rect.top + (rect.height() - size.y) / 2);
}

void CDrawKit::TextUp(std::string_view s, const Rect& rect)
{
    if (s.empty() || rect.width() <= 0 || rect.height() <= 0)
        return;
    SelectFont(UPWARD_FONT);
    wxDCClipper clip(*target_, rect.left, rect.top, rect.width(), rect.height());
    // A 90 degree turn is counter-clockwise, so text that starts one pixel inside the bottom-left
    // corner runs up the rectangle.
    target_->DrawRotatedText(text(s), rect.left + 1, rect.bottom - 1, 90);
}

void CDrawKit::TextPoint(std::string_view s, int x, int y) { target_->DrawText(text(s), x, y); }

void CDrawKit::DrawLine(int x1, int y1, int x2, int y2) { target_->DrawLine(x1, y1, x2, y2); }

}  // namespace viewer
