/*
 * Owns the universe and its map and ties the map window to the scrolling view, the document and
 * printing. The settings pick the universe and the map flags; onInitialUpdate then makes the map
 * window and goes to the document's position. Map notices reach onCommand, where a move updates
 * the document and the status text and a resize updates the scroll range. Printing refits the same
 * map to the page, so endPrinting must follow to fit it to the window again.
 */
#include "stel_view.h"

#include "command_ids.h"
#include "map_printout.h"
#include "stel_doc.h"

#include "universe/imperium.h"
#include "universe/sysgen.h"
#include "universe/system.h"

#include <wx/dc.h>
#include <wx/utils.h>

namespace viewer {

CStelView::CStelView(wxWindow* parent, CStelDoc& document, std::string iniFile)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL),
      document_(document),
      iniFile_(std::move(iniFile))
{
    const ViewerSettings settings = readViewerSettings(iniFile_);
    if (settings.sysgen)
        universe_ = std::make_unique<TSYSGEN>();
    else
        universe_ = std::make_unique<TIMPERIUM>();
    map_.setUniverse(universe_.get());
    map_.setFlags(settings.flags);
    SetBackgroundColour(*wxBLACK);
    Bind(wxEVT_MENU, &CStelView::onCommand, this);
    Bind(wxEVT_SIZE, &CStelView::onSize, this);
    Bind(wxEVT_ERASE_BACKGROUND, &CStelView::onErase, this);
}

// The document writes this position out in its own destructor, so it must outlive the view. The
// map window goes before map_, which it shows.
CStelView::~CStelView()
{
    document_.position = {map_.centreX(), map_.centreY(), map_.centreZ()};
    delete mapWnd_;
    writeViewerFlags(iniFile_, map_.flags());
    map_.Release();
}

void CStelView::onInitialUpdate()
{
    const Extent full = map_.fullExtent();
    SetScrollbars(1, 1, full.width, full.height);
    if (!mapWnd_)
        mapWnd_ = new CUniverseMapWnd(map_, this, wxPoint(0, 0), wxSize(full.width, full.height));
    const Position& p = document_.position;
    {
        wxBusyCursor wait;
        map_.Goto(p.x, p.y, p.z);
        fitMapWindow(GetClientSize());
    }
    mapWnd_->SetFocus();
}

void CStelView::fitMapWindow(const wxSize& size)
{
    // The child is placed in scrolled coordinates: with the view scrolled 40 pixels down, the
    // origin is 0, -40.
    const wxPoint origin = CalcScrolledPosition(wxPoint(0, 0));
    mapWnd_->SetSize(origin.x, origin.y, size.x, size.y);
    if (!mapWnd_->deferWhileLibraryBusy())
        map_.FitRadius(size.x, size.y);
}

void CStelView::onSize(wxSizeEvent& event)
{
    event.Skip();
    // Size events can arrive before onInitialUpdate has made the map window.
    if (mapWnd_)
        fitMapWindow(GetClientSize());
}

void CStelView::onErase(wxEraseEvent& event)
{
    wxDC* dc = event.GetDC();
    if (!dc)
        return;
    dc->SetBackground(*wxBLACK_BRUSH);
    dc->Clear();
}

void CStelView::onCommand(wxCommandEvent& event)
{
    const int id = event.GetId();
    if (id == ID_MAP_MOVED)
        return mapMoved();
    if (id == ID_MAP_RESIZED)
        return mapResized();
    event.Skip();
}

void CStelView::RunCommand(int id)
{
    if (mapWnd_)
        mapWnd_->RunCommand(id);
}

void CStelView::mapMoved()
{
    if (mapWnd_ && mapWnd_->deferWhileLibraryBusy())
        return;
    // The cursor is an offset from the centre: centre 10, 5 and cursor 2, -1 give 12, 4.
    document_.position = {map_.centreX() + map_.cursorX(), map_.centreY() + map_.cursorY(), map_.centreZ()};
    auto* frame = dynamic_cast<platform::ui::SdiFrame*>(wxGetTopLevelParent(this));
    if (!frame)
        return;
    TSYSTEM* system = map_.CellSystem(map_.cursorX(), map_.cursorY());
    frame->setMessageText(system ? system->SONELINE(nullptr) : "");
}

void CStelView::mapResized()
{
    const Extent full = map_.fullExtent();
    SetVirtualSize(full.width, full.height);
}

wxPrintout* CStelView::makePrintout() { return new CMapPrintout(*this); }

void CStelView::beginPrinting(const wxSize& pagePixels)
{
    if (!mapWnd_)
        return;
    mapWnd_->SetSize(0, 0, pagePixels.x, pagePixels.y);
    map_.FitRadius(pagePixels.x, pagePixels.y);
}

void CStelView::endPrinting()
{
    if (mapWnd_)
        fitMapWindow(GetClientSize());
}

}  // namespace viewer
