#include "map_printout.h"

#include "map_painter.h"
#include "stel_view.h"

#include <wx/dc.h>

#include <algorithm>

namespace viewer {

void CMapPrintout::GetPageInfo(int* minPage, int* maxPage, int* fromPage, int* toPage)
{
    *minPage = *maxPage = *fromPage = *toPage = 1;
}

void CMapPrintout::OnBeginPrinting()
{
    int width = 0, height = 0;
    GetPageSizePixels(&width, &height);
    view_.beginPrinting(wxSize(width, height));
}

void CMapPrintout::OnEndPrinting() { view_.endPrinting(); }

bool CMapPrintout::OnPrintPage(int)
{
    wxDC* dc = GetDC();
    if (!dc || !view_.mapWindow())
        return false;
    int width = 0, height = 0;
    GetPageSizePixels(&width, &height);
    // The page is drawn in its own pixels; a device of another size (the
    // preview's picture at its zoom) gets it scaled to fit. A PDF page reports
    // no size and is the page itself.
    const wxSize device = dc->GetSize();
    if (device.x > 0 && device.y > 0 && width > 0 && height > 0 && device != wxSize(width, height)) {
        const double scale = std::min(double(device.x) / width, double(device.y) / height);
        dc->SetUserScale(scale, scale);
    }
    // White lines and texts need a black page to show on paper.
    dc->SetBrush(*wxBLACK_BRUSH);
    dc->SetPen(*wxBLACK_PEN);
    dc->DrawRectangle(0, 0, width, height);
    PaintMap(*dc, view_.map(), Rect{0, 0, width, height});
    return true;
}

}  // namespace viewer
