#include "draw_kit.h"

#include "resources.h"

#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace viewer {
namespace {

// Resource ids of the kit's pictures, by index.
constexpr int PICTURE_IDS[KIT_PICTURES] = {112, 114, 115, 116, 117, 118, 121, 119, 120, 123, 122,
                                           124, 125, 126, 127, 128, 129, 130, 131, 133, 132, 134};

wxString text(std::string_view s) { return wxString::FromUTF8(s.data(), s.size()); }

constexpr std::size_t KEPT_EXTENTS = 4096;

// The device's cairo context when the device paints a bitmap straight from
// its surface at whole pixels (a window's or a memory context, unscaled,
// left to right), else none.
cairo_t* wholePixelContext(wxDC& dc)
{
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    const wxDCImpl& device = *dc.GetImpl();
    if (!gc || gc->GetRenderer()->GetName() != "cairo" || typeid(device) == typeid(wxGCDCImpl) ||
        dc.GetLayoutDirection() == wxLayout_RightToLeft)
        return nullptr;
    auto* cr = static_cast<cairo_t*>(gc->GetNativeContext());
    if (!cr)
        return nullptr;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const bool whole =
        m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0 && m.x0 == std::floor(m.x0) && m.y0 == std::floor(m.y0);
    return whole ? cr : nullptr;
}

std::vector<std::uint32_t> opaquePixels(const wxBitmap& bitmap)
{
    if (!bitmap.IsOk() || bitmap.GetScaleFactor() != 1 || bitmap.GetDepth() == 1 || bitmap.GetMask())
        return {};
    const wxImage image = bitmap.ConvertToImage();
    if (image.HasAlpha() || image.HasMask())
        return {};
    const unsigned char* rgb = image.GetData();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(image.GetWidth()) * std::size_t(image.GetHeight()));
    for (std::uint32_t& p : pixels) {
        p = std::uint32_t{rgb[0]} << 16 | std::uint32_t{rgb[1]} << 8 | rgb[2];
        rgb += 3;
    }
    return pixels;
}

}  // namespace

CDrawKit& CDrawKit::instance()
{
    static CDrawKit kit;
    return kit;
}

CDrawKit::CDrawKit()
{
    const platform::ui::Resources resources = platform::ui::programResources("stelview");
    for (int k = 0; k < KIT_PICTURES; ++k) {
        pictures_[k] = resources.bitmap(PICTURE_IDS[k]);
        pixels_[k] = opaquePixels(pictures_[k]);
    }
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
    if (rect.width() >= bitmap.GetWidth() && rect.height() >= bitmap.GetHeight()) {
        target_->DrawBitmap(bitmap, rect.left, rect.top);
        return;
    }
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    target_->DrawBitmap(bitmap.GetSubBitmap(wxRect(0, 0, std::min(rect.width(), bitmap.GetWidth()),
                                                   std::min(rect.height(), bitmap.GetHeight()))),
                        rect.left, rect.top);
}

void CDrawKit::BlitEach(const std::vector<Pictured>& cells)
{
    cairo_t* cr = wholePixelContext(*target_);
    const bool opaque = std::all_of(cells.begin(), cells.end(), [&](const Pictured& c) {
        return !pixels_[c.picture].empty() || !pictures_[c.picture].IsOk();
    });
    if (!cr || !opaque) {
        for (const Pictured& c : cells)
            Blit(c.rect, c.picture);
        return;
    }
    // Each cell's part of its picture, as Blit would cut it.
    const auto part = [&](const Pictured& c) {
        const wxBitmap& b = pictures_[c.picture];
        if (!b.IsOk())
            return Rect{};
        return Rect{c.rect.left, c.rect.top, c.rect.left + std::min(c.rect.width(), b.GetWidth()),
                    c.rect.top + std::min(c.rect.height(), b.GetHeight())};
    };
    bool any = false;
    Rect box;
    for (const Pictured& c : cells)
        if (const Rect r = part(c); r.width() > 0 && r.height() > 0) {
            box = any ? Rect{std::min(box.left, r.left), std::min(box.top, r.top), std::max(box.right, r.right),
                             std::max(box.bottom, r.bottom)}
                      : r;
            any = true;
        }
    if (!any)
        return;
    const auto stride = static_cast<std::size_t>(box.width());
    raster_.resize(stride * static_cast<std::size_t>(box.height()));
    cairo_save(cr);
    cairo_new_path(cr);
    // Neighbours in a row go into the path as one rectangle.
    Rect run;
    const auto endRun = [&] {
        if (run.width() > 0)
            cairo_rectangle(cr, run.left, run.top, run.width(), run.height());
    };
    for (const Pictured& c : cells) {
        const Rect r = part(c);
        if (r.width() <= 0 || r.height() <= 0)
            continue;
        if (r.top == run.top && r.bottom == run.bottom && r.left == run.right && run.width() > 0) {
            run.right = r.right;
        } else {
            endRun();
            run = r;
        }
        const std::vector<std::uint32_t>& from = pixels_[c.picture];
        const auto width = static_cast<std::size_t>(pictures_[c.picture].GetWidth());
        for (int y = 0; y < r.height(); ++y)
            std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(std::size_t(y) * width), r.width(),
                        raster_.begin() + static_cast<std::ptrdiff_t>(std::size_t(r.top - box.top + y) * stride +
                                                                      std::size_t(r.left - box.left)));
    }
    endRun();
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster_.data()), CAIRO_FORMAT_RGB24,
                                            box.width(), box.height(), box.width() * 4);
    cairo_set_source_surface(cr, surface, box.left, box.top);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(surface);
}

void CDrawKit::TextAt(std::string_view s, const Rect& rect)
{
    if (s.empty() || rect.width() <= 0 || rect.height() <= 0)
        return;
    wxDCClipper clip(*target_, rect.left, rect.top, rect.width(), rect.height());
    target_->DrawText(text(s), rect.left, rect.top);
}

CDrawKit::Measure CDrawKit::measure() const
{
    Measure m;
    const wxDCImpl& device = *target_->GetImpl();
    m.device = &typeid(device);
    m.ppi = target_->GetPPI();
    target_->GetUserScale(&m.userX, &m.userY);
    target_->GetLogicalScale(&m.logicalX, &m.logicalY);
    return m;
}

wxSize CDrawKit::centredExtent(std::string_view s)
{
    if (const Measure now = measure(); !(now == measured_)) {
        measured_ = now;
        centredExtents_.clear();
    }
    std::string key(s);
    if (const auto kept = centredExtents_.find(key); kept != centredExtents_.end())
        return kept->second;
    if (centredExtents_.size() >= KEPT_EXTENTS)
        centredExtents_.clear();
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
    target_->DrawText(text(s), rect.left + (rect.width() - size.x) / 2, rect.top + (rect.height() - size.y) / 2);
}

void CDrawKit::TextUp(std::string_view s, const Rect& rect)
{
    if (s.empty() || rect.width() <= 0 || rect.height() <= 0)
        return;
    SelectFont(UPWARD_FONT);
    wxDCClipper clip(*target_, rect.left, rect.top, rect.width(), rect.height());
    target_->DrawRotatedText(text(s), rect.left + 1, rect.bottom - 1, 90);
}

void CDrawKit::TextPoint(std::string_view s, int x, int y) { target_->DrawText(text(s), x, y); }

void CDrawKit::DrawLine(int x1, int y1, int x2, int y2) { target_->DrawLine(x1, y1, x2, y2); }

}  // namespace viewer
