#pragma once

#include "session.h"

#include <wx/scrolwin.h>

// The "Character History" window: every history line, blue on light grey,
// the newest kept in view.
class THistoryWindow : public wxScrolledWindow {
public:
    THistoryWindow(wxWindow* parent, const chargen::Session& session, int height, int lineHeight);

    void lineAdded();
    void cleared();
    int linesPerPage() const { return linesPerPage_; }

private:
    void onPaint(wxPaintEvent&);
    void updateRange();

    const chargen::Session& s_;
    int lineHeight_;
    int linesPerPage_;
};
