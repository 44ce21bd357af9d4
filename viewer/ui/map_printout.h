#pragma once

#include <wx/print.h>

namespace viewer {

class CStelView;

// The map as one page: fitted to the page's pixels, drawn on black.
class CMapPrintout : public wxPrintout {
public:
    explicit CMapPrintout(CStelView& view) : wxPrintout("Stelview"), view_(view) {}

    void OnBeginPrinting() override;
    void OnEndPrinting() override;
    bool OnPrintPage(int page) override;
    bool HasPage(int page) override { return page == 1; }
    void GetPageInfo(int* minPage, int* maxPage, int* fromPage, int* toPage) override;

private:
    CStelView& view_;
};

}  // namespace viewer
