/*
 * Takes a wxPrintout through the sequence of calls a printer would make, with a cairo PDF surface
 * behind its device context. The surface is sized in points and scaled so that the printout draws
 * in pixels of the page's resolution. The device, resolutions and page sizes are set before the
 * first callback, since the printout may read them there.
 */
#include "pdf_print.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <wx/graphics.h>
#include <wx/dcgraph.h>
#include <wx/prntbase.h>

#include <cmath>
#include <memory>

namespace platform::ui {
namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kMmPerInch = 25.4;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

}  // namespace

bool printToPdf(wxPrintout& printout, const std::filesystem::path& file, const PdfPage& page)
{
    // The default 210 by 297 mm comes to about 595.3 by 841.9 points.
    const double widthPt = page.widthMm / kMmPerInch * kPointsPerInch;
    const double heightPt = page.heightMm / kMmPerInch * kPointsPerInch;
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(cairo_pdf_surface_create(file.c_str(), widthPt, heightPt));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return false;
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    // One user unit is one pixel of the page at its resolution.
    cairo_scale(cr.get(), kPointsPerInch / page.dpi, kPointsPerInch / page.dpi);

    wxGraphicsContext* gc = wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr.get());
    if (!gc)
        return false;
    wxGCDC dc(gc);
    // Rounded to whole pixels: at 300 dpi, 210 mm is 2480.3 and gives 2480, 297 mm is 3507.9 and
    // gives 3508.
    const int widthPx = static_cast<int>(std::lround(page.widthMm / kMmPerInch * page.dpi));
    const int heightPx = static_cast<int>(std::lround(page.heightMm / kMmPerInch * page.dpi));
    printout.SetDC(&dc);
    printout.SetPPIScreen(96, 96);
    printout.SetPPIPrinter(page.dpi, page.dpi);
    printout.SetPageSizePixels(widthPx, heightPx);
    printout.SetPageSizeMM(static_cast<int>(page.widthMm), static_cast<int>(page.heightMm));
    printout.SetPaperRectPixels(wxRect(0, 0, widthPx, heightPx));

    printout.OnPreparePrinting();
    int minPage = 1, maxPage = 1, fromPage = 1, toPage = 1;
    printout.GetPageInfo(&minPage, &maxPage, &fromPage, &toPage);
    printout.OnBeginPrinting();
    bool ok = printout.OnBeginDocument(fromPage, toPage);
    // A page that fails is still shown and then ends the loop. The end calls below run either way,
    // so the printout can release what it set up.
    for (int p = fromPage; ok && p <= toPage && printout.HasPage(p); ++p) {
        ok = printout.OnPrintPage(p);
        // Pending drawing must reach cairo before cairo_show_page() emits the page and starts a
        // blank one.
        dc.GetGraphicsContext()->Flush();
        cairo_show_page(cr.get());
    }
    printout.OnEndDocument();
    printout.OnEndPrinting();
    printout.SetDC(nullptr);
    // Finishing writes the rest of the file, so an error such as a full disk may show in the
    // status only afterwards.
    cairo_surface_finish(surface.get());
    return ok && cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace platform::ui
