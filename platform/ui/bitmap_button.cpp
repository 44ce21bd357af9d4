/*
 * Draws a push button from four pictures and turns mouse and keyboard input into wxEVT_BUTTON. The
 * input handlers change pressed_ and ask for a repaint; onPaint() then draws the picture that
 * face() chooses. A mouse press runs from onLeftDown() through onMotion() to onLeftUp() or
 * onCaptureLost(), with tracking_ set in between, while the space bar works through pressed_
 * alone.
 */
#include "bitmap_button.h"

#include "resources.h"

#include <wx/dcclient.h>

namespace platform::ui {

wxDEFINE_EVENT(EVT_BUTTON_DOUBLE_CLICKED, wxCommandEvent);

BitmapButton::BitmapButton(wxWindow* parent, int id, const wxString& caption, wxPoint pos, wxSize size)
    : wxControl(parent, id, pos, size, wxBORDER_NONE)
{
    SetLabel(caption);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &BitmapButton::onPaint, this);
    Bind(wxEVT_LEFT_DOWN, &BitmapButton::onLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &BitmapButton::onDoubleClick, this);
    Bind(wxEVT_MOTION, &BitmapButton::onMotion, this);
    Bind(wxEVT_LEFT_UP, &BitmapButton::onLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &BitmapButton::onCaptureLost, this);
    Bind(wxEVT_KEY_DOWN, &BitmapButton::onKeyDown, this);
    Bind(wxEVT_KEY_UP, &BitmapButton::onKeyUp, this);
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
        Refresh();
        e.Skip();
    });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        // The key-up of a held space bar would go to the window that now has the focus, so the
        // press is dropped here without a click.
        pressed_ = false;
        Refresh();
        e.Skip();
    });
}

bool BitmapButton::autoLoad(const Resources& resources)
{
    const std::string stem = GetLabel().Upper().utf8_string();
    // The order follows Face, whose value is the index that picture() uses; the caption "Ok" asks
    // for OKU, OKD, OKF and OKX.
    const char suffix[] = {'U', 'D', 'F', 'X'};
    for (std::size_t i = 0; i < pictures_.size(); ++i)
        pictures_[i] = resources.bitmap(stem + suffix[i]);
    sizeToContent();
    Refresh();
    return pictures_[0].IsOk();
}

void BitmapButton::sizeToContent()
{
    if (pictures_[0].IsOk())
        SetSize(pictures_[0].GetSize());
}

BitmapButton::Face BitmapButton::face() const
{
    // Pressed comes before focused, because onLeftDown() also gives the button the focus and the
    // down picture would otherwise not show.
    if (pressed_)
        return Face::Down;
    if (HasFocus())
        return Face::Focused;
    if (!IsEnabled())
        return Face::Disabled;
    return Face::Up;
}

const wxBitmap& BitmapButton::picture(Face f) const
{
    const wxBitmap& p = pictures_[static_cast<std::size_t>(f)];
    return p.IsOk() ? p : pictures_[0];
}

void BitmapButton::onPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxBitmap& p = picture(face());
    if (p.IsOk())
        dc.DrawBitmap(p, 0, 0, true);
}

void BitmapButton::press(bool down)
{
    if (pressed_ != down) {
        pressed_ = down;
        Refresh();
    }
}

void BitmapButton::click()
{
    wxCommandEvent event(wxEVT_BUTTON, GetId());
    event.SetEventObject(this);
    ProcessWindowEvent(event);
}

void BitmapButton::onLeftDown(wxMouseEvent&)
{
    SetFocus();
    if (!HasCapture())
        CaptureMouse();
    tracking_ = true;
    press(true);
}

void BitmapButton::onDoubleClick(wxMouseEvent& e)
{
    // wx sends this event in place of the second left-down, so the press starts here;
    // doubleClicked_ then keeps onLeftUp() from sending another wxEVT_BUTTON.
    onLeftDown(e);
    doubleClicked_ = true;
    wxCommandEvent notice(EVT_BUTTON_DOUBLE_CLICKED, GetId());
    notice.SetEventObject(this);
    ProcessWindowEvent(notice);
}

void BitmapButton::onMotion(wxMouseEvent& e)
{
    if (tracking_)
        press(GetClientRect().Contains(e.GetPosition()));
}

void BitmapButton::onLeftUp(wxMouseEvent&)
{
    if (!tracking_)
        return;
    tracking_ = false;
    if (HasCapture())
        ReleaseMouse();
    // Read before press(false) clears pressed_, which is already false when the pointer was
    // dragged off the button.
    const bool wasPressed = pressed_ && !doubleClicked_;
    doubleClicked_ = false;
    press(false);
    if (wasPressed)
        click();
}

void BitmapButton::onCaptureLost(wxMouseCaptureLostEvent&)
{
    // The capture is already gone at this point, so ReleaseMouse() must not be called.
    tracking_ = false;
    doubleClicked_ = false;
    press(false);
}

void BitmapButton::onKeyDown(wxKeyEvent& e)
{
    if (e.GetKeyCode() == WXK_SPACE)
        press(true);
    else
        e.Skip();
}

void BitmapButton::onKeyUp(wxKeyEvent& e)
{
    if (e.GetKeyCode() == WXK_SPACE && pressed_) {
        press(false);
        click();
    } else {
        e.Skip();
    }
}

}  // namespace platform::ui
