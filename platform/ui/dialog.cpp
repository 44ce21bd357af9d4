/*
 * Builds a dialog from a template and ties it to data exchange, help, the system menu and an
 * optional background picture. The constructor sets font and background before it makes the
 * controls, because they take both from the dialog. When the dialog is shown, onInitDialog() runs
 * first, and then the framework fills the controls through updateData(false); OK reads them back
 * through updateData(true). The colours are shared by all dialogs and are read only during
 * construction.
 */
#include "dialog.h"

#include "bitmap_button.h"
#include "data_exchange.h"
#include "dialog_units.h"
#include "help.h"
#include "icon_static.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>

namespace platform::ui {
namespace {

struct Colours {
    wxColour background, text;
};

std::optional<Colours>& dialogColours()
{
    // Empty until setDialogColours() is called; until then dialogs and labels keep the theme's
    // colours.
    static std::optional<Colours> colours;
    return colours;
}

long frameStyle(const DialogTemplate& t)
{
    return wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | (t.minimizeBox ? wxMINIMIZE_BOX : 0);
}

}  // namespace

void setDialogColours(const wxColour& background, const wxColour& text) { dialogColours() = Colours{background, text}; }

std::optional<wxColour> dialogBackground()
{
    return dialogColours() ? std::optional(dialogColours()->background) : std::nullopt;
}

std::optional<wxColour> dialogTextColour()
{
    return dialogColours() ? std::optional(dialogColours()->text) : std::nullopt;
}

wxFont templateFont(const DialogTemplate& t)
{
    if (t.fontFace.empty())
        return dialogFont();
    return wxFont(wxFontInfo(t.fontPoints).FaceName(wxString::FromUTF8(t.fontFace)));
}

// The cast to wxWindow selects the ControlHost constructor that takes a window; a plain *this is
// also a ControlHost and would match the deleted copy constructor. wxDialog is the first base, so
// the window exists by the time ControlHost binds to it.
Dialog::Dialog(wxWindow* parent, const DialogTemplate& t, Resources resources)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8(t.caption), wxDefaultPosition, wxDefaultSize, frameStyle(t)),
      ControlHost(static_cast<wxWindow&>(*this)),
      resources_(std::move(resources))
{
    SetFont(templateFont(t));
    if (const auto background = dialogBackground())
        SetBackgroundColour(*background);
    createControls(t, dialogTextColour());
    // The template's size is that of the area inside the frame, without the title bar.
    SetClientSize(unitsToPixelsX(t.cx), unitsToPixelsY(t.cy));
    Centre();

    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& e) {
        // wx sends this event at each showing, so the flag keeps onInitDialog() to the first one.
        // Skip() is needed for the framework's own handler, which transfers the data.
        if (!initialised_) {
            initialised_ = true;
            onInitDialog();
        }
        e.Skip();
    });
    Bind(wxEVT_CHAR_HOOK, &Dialog::onCharHook, this);
    Bind(wxEVT_RIGHT_UP, [this](wxMouseEvent& e) { popUpSystemMenu(e.GetPosition()); });
    Bind(wxEVT_MENU, [this](wxCommandEvent& e) { systemCommand(fromMenuId(e.GetId())); });
    Bind(wxEVT_PAINT, &Dialog::onPaint, this);
}

IconStatic* Dialog::iconItem(int id) const { return dynamic_cast<IconStatic*>(item(id)); }

BitmapButton* Dialog::bitmapButton(int id) const { return dynamic_cast<BitmapButton*>(item(id)); }

void Dialog::popUpSystemMenu(wxPoint where)
{
    const auto menu = systemMenu_.build();
    // PopupMenu() returns once the menu is closed and does not take ownership, so the menu only
    // has to live until the end of this function.
    PopupMenu(menu.get(), where);
}

void Dialog::systemCommand(int id)
{
    if (onSysCommand(id))
        return;
    if (id == SC_MINIMIZE)
        Iconize(true);
    else if (id == SC_CLOSE)
        Close();
}

bool Dialog::updateData(bool saveAndValidate)
{
    DataExchange exchange(*this, saveAndValidate);
    doDataExchange(exchange);
    return !exchange.failed();
}

void Dialog::setApplicationIcon(const wxBitmap& icon)
{
    if (!icon.IsOk())
        return;
    wxIcon i;
    i.CopyFromBitmap(icon);
    SetIcon(i);
}

void Dialog::setBackgroundPicture(const wxBitmap& picture)
{
    background_ = picture;
    Refresh();
}

void Dialog::onHelp() { showHelp(this); }

void Dialog::onCharHook(wxKeyEvent& e)
{
    if (e.GetKeyCode() == WXK_F1 && e.GetModifiers() == wxMOD_NONE) {
        onHelp();
        return;
    }
    if (e.GetKeyCode() == WXK_SPACE && e.GetModifiers() == wxMOD_ALT) {
        popUpSystemMenu(wxPoint(0, 0));
        return;
    }
    // This hook sees keys before the focused control does; without Skip() no typing, Tab or Enter
    // would get through.
    e.Skip();
}

void Dialog::onPaint(wxPaintEvent& e)
{
    // Without a picture the event is passed on, so the dialog is painted in the standard way.
    if (!background_.IsOk()) {
        e.Skip();
        return;
    }
    wxPaintDC dc(this);
    wxMemoryDC picture(background_);
    dc.Blit(0, 0, background_.GetWidth(), background_.GetHeight(), &picture, 0, 0);
}

}  // namespace platform::ui
