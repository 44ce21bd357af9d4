#include "dialog.h"

#include "bitmap_button.h"
#include "data_exchange.h"
#include "dialog_units.h"
#include "help.h"
#include "icon_static.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textentry.h>

namespace platform::ui {
namespace {

struct Colours {
    wxColour background, text;
};

std::optional<Colours>& dialogColours()
{
    static std::optional<Colours> colours;
    return colours;
}

long frameStyle(const DialogTemplate& t)
{
    return wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | (t.minimizeBox ? wxMINIMIZE_BOX : 0);
}

}  // namespace

void setDialogColours(const wxColour& background, const wxColour& text) { dialogColours() = Colours{background, text}; }

Dialog::Dialog(wxWindow* parent, const DialogTemplate& t, Resources resources)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8(t.caption), wxDefaultPosition, wxDefaultSize, frameStyle(t)),
      resources_(std::move(resources))
{
    SetFont(dialogFont());
    if (const auto& c = dialogColours()) {
        SetBackgroundColour(c->background);
        labelColour_ = c->text;
    }
    for (const ControlTemplate& c : t.controls)
        createControl(c);
    closeRadioGroup();
    SetClientSize(unitsToPixelsX(t.cx), unitsToPixelsY(t.cy));
    Centre();

    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& e) {
        if (!initialised_) {
            initialised_ = true;
            onInitDialog();
        }
        e.Skip();
    });
    Bind(wxEVT_BUTTON, &Dialog::onCommandEvent, this);
    Bind(wxEVT_RADIOBUTTON, &Dialog::onCommandEvent, this);
    Bind(wxEVT_CHECKBOX, &Dialog::onCommandEvent, this);
    Bind(wxEVT_CHAR_HOOK, &Dialog::onCharHook, this);
    Bind(wxEVT_RIGHT_UP, [this](wxMouseEvent& e) { popUpSystemMenu(e.GetPosition()); });
    Bind(wxEVT_MENU, [this](wxCommandEvent& e) { systemCommand(e.GetId()); });
    Bind(wxEVT_PAINT, &Dialog::onPaint, this);
}

void Dialog::createControl(const ControlTemplate& c)
{
    if (c.kind != ControlKind::AutoRadioButton || (c.style & kGroup))
        closeRadioGroup();
    const wxRect place = unitsToPixels(c.x, c.y, c.cx, c.cy);
    const wxString text = wxString::FromUTF8(c.text);
    wxWindow* w = nullptr;
    switch (c.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton: {
        auto* b = new wxButton(this, c.id, text, place.GetPosition(), place.GetSize());
        if (c.kind == ControlKind::DefaultPushButton)
            b->SetDefault();
        w = b;
        break;
    }
    case ControlKind::AutoRadioButton:
        w = new wxRadioButton(this, c.id, text, place.GetPosition(), place.GetSize(), radioGroupOpen_ ? 0 : wxRB_GROUP);
        radioGroupOpen_ = true;
        break;
    case ControlKind::Label:
        w = new wxStaticText(this, c.id, text, place.GetPosition(), place.GetSize(),
                             wxST_NO_AUTORESIZE | ((c.style & kCentred) ? wxALIGN_CENTRE_HORIZONTAL : 0));
        break;
    case ControlKind::Icon: w = new IconStatic(this, c.id, place.GetPosition()); break;
    case ControlKind::OwnerDrawButton:
        w = new BitmapButton(this, c.id, text, place.GetPosition(), place.GetSize());
        break;
    case ControlKind::Edit: w = new wxTextCtrl(this, c.id, text, place.GetPosition(), place.GetSize()); break;
    case ControlKind::CheckBox: w = new wxCheckBox(this, c.id, text, place.GetPosition(), place.GetSize()); break;
    }
    const bool labelled =
        c.kind == ControlKind::AutoRadioButton || c.kind == ControlKind::Label || c.kind == ControlKind::CheckBox;
    if (labelColour_ && labelled) {
        w->SetForegroundColour(*labelColour_);
        w->SetBackgroundColour(GetBackgroundColour());
    }
    if (labelled || c.kind == ControlKind::PushButton || c.kind == ControlKind::DefaultPushButton ||
        c.kind == ControlKind::Edit)
        growToLeastHeight(*w, place);
    if (c.style & kHidden)
        w->Hide();
}

void Dialog::growToLeastHeight(wxWindow& w, const wxRect& place)
{
    const int least = w.GetBestSize().y;
    if (least <= place.height)
        return;
    w.SetSize(place.x, place.y - (least - place.height) / 2, place.width, least);
}

// GTK always keeps one button of a radio group checked; a hidden last member
// holds the check until the user picks one, so that none shows as set.
void Dialog::closeRadioGroup()
{
    if (!radioGroupOpen_)
        return;
    auto* holder = new wxRadioButton(this, wxID_ANY, wxEmptyString);
    holder->Hide();
    holder->SetValue(true);
    radioGroupOpen_ = false;
}

wxWindow* Dialog::item(int id) const { return FindWindow(id); }

IconStatic* Dialog::iconItem(int id) const { return dynamic_cast<IconStatic*>(item(id)); }

BitmapButton* Dialog::bitmapButton(int id) const { return dynamic_cast<BitmapButton*>(item(id)); }

std::string Dialog::itemText(int id) const
{
    wxWindow* w = item(id);
    if (!w)
        return {};
    if (auto* entry = dynamic_cast<wxTextEntry*>(w))
        return entry->GetValue().utf8_string();
    return w->GetLabel().utf8_string();
}

void Dialog::setItemText(int id, std::string_view text)
{
    wxWindow* w = item(id);
    if (!w)
        return;
    const wxString value = wxString::FromUTF8(text.data(), text.size());
    if (auto* entry = dynamic_cast<wxTextEntry*>(w))
        entry->ChangeValue(value);
    else
        w->SetLabel(value);
}

void Dialog::onCommand(int id, std::function<void()> handler) { handlers_[id] = std::move(handler); }

void Dialog::onCommandEvent(wxCommandEvent& e)
{
    const auto it = handlers_.find(e.GetId());
    if (it == handlers_.end()) {
        e.Skip();
        return;
    }
    it->second();
}

void Dialog::popUpSystemMenu(wxPoint where)
{
    const auto menu = systemMenu_.build();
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
    e.Skip();
}

void Dialog::onPaint(wxPaintEvent& e)
{
    if (!background_.IsOk()) {
        e.Skip();
        return;
    }
    wxPaintDC dc(this);
    wxMemoryDC picture(background_);
    dc.Blit(0, 0, background_.GetWidth(), background_.GetHeight(), &picture, 0, 0);
}

}  // namespace platform::ui
