#pragma once

#include <wx/bitmap.h>
#include <wx/control.h>
#include <wx/event.h>

#include <array>

namespace platform::ui {

class Resources;

// Sent with a bitmap button's id when it is double-clicked: the first click of
// a double click arrives as a click, the second as this notice alone.
wxDECLARE_EVENT(EVT_BUTTON_DOUBLE_CLICKED, wxCommandEvent);

// An owner-drawn push button that shows one of four pictures: up, down
// (pressed), focused and disabled. Clicks arrive as wxEVT_BUTTON with its id.
class BitmapButton : public wxControl {
public:
    enum class Face { Up, Down, Focused, Disabled };

    BitmapButton(wxWindow* parent, int id, const wxString& caption, wxPoint pos, wxSize size);

    // Loads the pictures named after the caption in capitals plus U, D, F and
    // X, as resource names know no case (the up picture is required, the others fall back to it) and sizes the button
    // to them. Returns false when the up picture is missing.
    bool autoLoad(const Resources& resources);
    void sizeToContent();

    // The face that the button shows now.
    Face face() const;

private:
    void onPaint(wxPaintEvent&);
    void onLeftDown(wxMouseEvent&);
    void onDoubleClick(wxMouseEvent&);
    void onMotion(wxMouseEvent&);
    void onLeftUp(wxMouseEvent&);
    void onCaptureLost(wxMouseCaptureLostEvent&);
    void onKeyDown(wxKeyEvent&);
    void onKeyUp(wxKeyEvent&);
    void press(bool down);
    void click();
    const wxBitmap& picture(Face f) const;

    std::array<wxBitmap, 4> pictures_;
    bool pressed_ = false;
    bool tracking_ = false;
    bool doubleClicked_ = false;  // the press under way is a double click's second
};

}  // namespace platform::ui
