#include "map_printout.h"

#include "map_painter.h"
#include "stel_view.h"

#include <wx/dc.h>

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
    // White lines and texts need a black page to show on paper.
    dc->SetBrush(*wxBLACK_BRUSH);
    dc->SetPen(*wxBLACK_PEN);
    dc->DrawRectangle(0, 0, width, height);
    PaintMap(*dc, view_.map(), Rect{0, 0, width, height});
    return true;
}

}  // namespace viewer
