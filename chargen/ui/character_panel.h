#pragma once

#include "session.h"

#include <wx/window.h>

// The "Character Data" panel: service, characteristics, decorations, identity
// and skills of the character, each region redrawn on its own.
class TCharacterPanel : public wxWindow {
public:
    TCharacterPanel(wxWindow* parent, chargen::Session& session, int height, int lineHeight);

    void redraw(chargen::Region region);
    // Draws every region into `dc`.
    void Paint(wxDC& dc);

private:
    static wxRect regionRect(chargen::Region region, int skillBottom);
    void onPaint(wxPaintEvent&);
    void drawService(wxDC& dc);
    void drawCharacteristics(wxDC& dc);
    void drawDecorations(wxDC& dc);
    void drawIdentity(wxDC& dc);
    void drawSkills(wxDC& dc);

    chargen::Session& s_;
    int lineHeight_;
    int skillBottom_;
};
