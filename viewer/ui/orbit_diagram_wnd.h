#pragma once

#include "orbit_diagram.h"

#include <wx/window.h>

#include <functional>

class wxDC;

namespace viewer {

// The child window (id 4506) that draws an orbit diagram on black and turns
// it by the mouse; a drag holds the mouse until the button is let go.
class COrbitDiagramWnd : public wxWindow, private DiagramHost {
public:
    static constexpr int CHILD_ID = 4506;

    COrbitDiagramWnd(wxWindow* parent, const wxRect& place);
    ~COrbitDiagramWnd() override;

    OrbitDiagram& diagram() { return diagram_; }
    // What the owner does when the focus changes.
    void setOnFocus(std::function<void()> handler) { onFocus_ = std::move(handler); }

    // Draws the bodies that fall into `visible`, then the focus mark.
    void Paint(wxDC& dc, const Rect& visible);
    void OpenBodyMenu(TBODY& body);

private:
    void invalidateAll() override;
    void invalidate(const Rect& area) override;
    void focusChanged() override;
    Extent windowSize() const override;

    void onPaint(wxPaintEvent& event);
    void onLeftDown(wxMouseEvent& event);
    void onLeftUp(wxMouseEvent& event);
    void onRightDown(wxMouseEvent& event);
    void onRightUp(wxMouseEvent& event);
    void onMotion(wxMouseEvent& event);
    void onCaptureLost(wxMouseCaptureLostEvent& event);
    void onMenu(wxCommandEvent& event);
    void hold();
    void letGo(const wxMouseEvent& event);

    OrbitDiagram diagram_;
    std::function<void()> onFocus_;
};

}  // namespace viewer
