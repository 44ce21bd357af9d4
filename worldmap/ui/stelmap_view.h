#pragma once

#include "mdi_view.h"
#include "world_map.h"

#include <wx/scrolwin.h>

#include <cstdint>

namespace worldmap {

class CStelMapDoc;

// A scrolling view of one map at one of four zooms; the mouse paints the
// chosen terrain. Two views of a map keep their own zoom and terrain.
class CStelMapView : public platform::ui::MdiView {
public:
    CStelMapView();

    CStelMapDoc& map() const;
    int zoom() const { return zoom_; }
    int terrain() const { return terrain_; }
    // The zoom of the last page printed.
    int printZoom() const { return printZoom_; }
    wxScrolledCanvas* canvas() const;

    void onInitialUpdate() override;
    void onUpdate(platform::ui::MdiView* sender, long hint, const std::any& object) override;

    void onBeginPrinting(wxDC& dc, wxSize pagePixels) override;
    void OnDraw(wxDC* dc) override;

    // The screen picture of the area `clip` of the map (map pixels).
    void drawScreen(wxDC& dc, Rect clip);
    // A click or a drag with the left button at a client point; a move
    // without the button shows what lies under the pointer.
    void leftButtonDown(wxPoint client);
    void mouseMove(wxPoint client, bool leftButton);

protected:
    wxWindow* createWindow(wxWindow* parent) override;

private:
    Point mapPixel(wxPoint client) const;
    void paintAt(wxPoint client);
    void setZoom(int zoom);

    std::int16_t zoom_ = 2;
    std::int16_t terrain_ = -1;
    int printZoom_ = 4;
    wxSize page_;
};

}  // namespace worldmap
