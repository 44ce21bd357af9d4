#pragma once

#include "universe_map_wnd.h"

#include "sdi_frame.h"

#include <wx/scrolwin.h>

#include <memory>
#include <string>

class TUNIVERSE;

namespace viewer {

class CStelDoc;

// The main view: a scrolling view that owns the universe and holds the map
// window, reports the map's moves to the document and the status bar, and
// prints the map.
class CStelView : public wxScrolledWindow, public platform::ui::SdiView {
public:
    CStelView(wxWindow* parent, CStelDoc& document, std::string iniFile);
    ~CStelView() override;

    void onInitialUpdate() override;
    wxPrintout* makePrintout() override;

    UniverseMap& map() { return map_; }
    // A command of the main view (32771 to 32778), handed to the map.
    void RunCommand(int id);
    // The map's window, made at the first initial update.
    CUniverseMapWnd* mapWindow() const { return mapWnd_; }
    TUNIVERSE* universe() const { return universe_.get(); }

    // Printing: the map fitted to a page of the given pixels, then back.
    void beginPrinting(const wxSize& pagePixels);
    void endPrinting();

private:
    void onCommand(wxCommandEvent& event);
    void onSize(wxSizeEvent& event);
    void onErase(wxEraseEvent& event);
    void mapMoved();
    void mapResized();
    void fitMapWindow(const wxSize& size);

    CStelDoc& document_;
    std::string iniFile_;
    std::unique_ptr<TUNIVERSE> universe_;
    UniverseMap map_;
    CUniverseMapWnd* mapWnd_ = nullptr;
};

}  // namespace viewer
