/*
 * Creates the wx controls of a dialog template and routes their events to handlers by control id.
 * attach() must come first: it stores the window that becomes the parent of the controls and binds
 * the events that dispatch() looks up in one of three maps, for clicks, changes and double clicks.
 * createControls() walks the template in order, and radioGroupOpen_ carries over from one control
 * to the next, so the order of the template decides which radio buttons belong together.
 */
#include "control_host.h"

#include "bitmap_button.h"
#include "dialog_units.h"
#include "icon_static.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>

namespace platform::ui {
namespace {

// The theme draws radio circles and check boxes in a light grey that vanishes
// on a grey dialog: white marks of the dialogs' small size, with a frame and a
// dot or tick in the text colour.
struct CssAccess : wxWindow {
    using wxWindow::GTKApplyCssStyle;
};

void markInContrast(wxWindow& control, const wxColour& text)
{
    // The HTML form, such as #000000 for black, can stand in the style sheet as it is.
    const std::string colour = text.GetAsString(wxC2S_HTML_SYNTAX).utf8_string();
    const std::string css =
        "radio, check { min-width: 12px; min-height: 12px; margin: 0 3px 0 0; padding: 0; "
        "background-image: none; background-color: #ffffff; border: 1px solid " +
        colour + "; color: " + colour + "; }";
    // The using-declaration in CssAccess makes the name reachable here. A pointer taken through it
    // is still a pointer to a member of wxWindow, so it can be applied to any control without a
    // cast.
    void (wxWindow::*apply)(const char*) = &CssAccess::GTKApplyCssStyle;
    (control.*apply)(css.c_str());
}

// The static frames and rectangles of a template: a black outline, or a
// black or grey fill.
class FillControl : public wxWindow {
public:
    FillControl(wxWindow* parent, int id, const wxRect& place, ControlKind kind)
        : wxWindow(parent, id, place.GetPosition(), place.GetSize(), wxBORDER_NONE)
    {
        // A frame takes the parent's background so that only the outline drawn below stands out;
        // the filled kinds need no paint handler of their own.
        SetBackgroundColour(kind == ControlKind::GreyRect    ? wxColour(128, 128, 128)
                            : kind == ControlKind::BlackRect ? *wxBLACK
                                                             : parent->GetBackgroundColour());
        if (kind == ControlKind::BlackFrame)
            Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
                wxPaintDC dc(this);
                dc.SetPen(*wxBLACK_PEN);
                dc.SetBrush(*wxTRANSPARENT_BRUSH);
                dc.DrawRectangle(GetClientRect());
            });
    }
};

// Dialog units of a closed drop-down list.
constexpr int kClosedListHeight = 12;

// Tells which kinds createControl() may make higher than the template says; the others keep the
// height they were created with.
bool growsToLeastHeight(ControlKind k)
{
    return k == ControlKind::PushButton || k == ControlKind::DefaultPushButton || k == ControlKind::AutoRadioButton ||
           k == ControlKind::Label || k == ControlKind::CheckBox;
}

}  // namespace

ControlHost::ControlHost(wxWindow& window) { attach(window); }

void ControlHost::attach(wxWindow& window)
{
    window_ = &window;
    // Command events travel from a control up to its parents, so one binding on the window serves
    // controls made later as well. The lambdas hold `this`, so the host must live as long as the
    // window can send events.
    window_->Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) { dispatch(commands_, e); });
    window_->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent& e) { dispatch(commands_, e); });
    window_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) { dispatch(commands_, e); });
    window_->Bind(wxEVT_TEXT, [this](wxCommandEvent& e) { dispatch(changes_, e); });
    window_->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { dispatch(changes_, e); });
    window_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& e) { dispatch(changes_, e); });
    window_->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent& e) { dispatch(doubleClicks_, e); });
}

void ControlHost::dispatch(std::map<int, std::function<void()>>& handlers, wxCommandEvent& e)
{
    const auto it = handlers.find(e.GetId());
    if (it == handlers.end()) {
        // Skipping lets the event go on to wx's own handling. An id with a handler stops here
        // instead, so a handler for a dialog's OK button takes the place of the standard validate
        // and close.
        e.Skip();
        return;
    }
    it->second();
}

// Setting a handler again for the same id replaces the earlier one.
void ControlHost::onCommand(int id, std::function<void()> handler) { commands_[id] = std::move(handler); }
void ControlHost::onChange(int id, std::function<void()> handler) { changes_[id] = std::move(handler); }
void ControlHost::onDoubleClick(int id, std::function<void()> handler) { doubleClicks_[id] = std::move(handler); }

wxWindow* ControlHost::item(int id) const { return window_ ? window_->FindWindow(id) : nullptr; }

std::string ControlHost::itemText(int id) const
{
    wxWindow* w = item(id);
    if (!w)
        return {};
    // wxTextEntry and wxItemContainer are side bases of the wx controls, not windows themselves,
    // so only a dynamic_cast finds them. A list without a selection gives an empty string;
    // whatever is neither kind gives its label.
    if (auto* entry = dynamic_cast<wxTextEntry*>(w))
        return entry->GetValue().utf8_string();
    if (auto* list = dynamic_cast<wxItemContainer*>(w))
        return list->GetStringSelection().utf8_string();
    return w->GetLabel().utf8_string();
}

void ControlHost::setItemText(int id, std::string_view text)
{
    wxWindow* w = item(id);
    if (!w)
        return;
    const wxString value = wxString::FromUTF8(text.data(), text.size());
    if (auto* entry = dynamic_cast<wxTextEntry*>(w)) {
        // ChangeValue(), unlike SetValue(), sends no wxEVT_TEXT, so text written by the program
        // does not run the onChange() handlers.
        if (entry->GetValue() != value)
            entry->ChangeValue(value);
    } else if (w->GetLabel() != value) {
        w->SetLabel(value);
    }
}

void ControlHost::createControls(const DialogTemplate& t, const std::optional<wxColour>& labelColour)
{
    for (const ControlTemplate& c : t.controls)
        createControl(c, labelColour);
    // Ends a group whose last radio button is also the last control of the template.
    closeRadioGroup();
}

void ControlHost::createControl(const ControlTemplate& c, const std::optional<wxColour>& labelColour)
{
    // A radio group ends at the first control of another kind or at a radio button with kGroup.
    // With radio, radio, label, radio, the first opens a group, the second joins it, the label
    // closes it, and the last one opens a new group. The closing must come before the new control
    // is made, since the hidden holder joins the group created last.
    if (c.kind != ControlKind::AutoRadioButton || (c.style & kGroup))
        closeRadioGroup();
    const wxRect place = unitsToPixels(c.x, c.y, c.cx, c.cy);
    const wxString text = wxString::FromUTF8(c.text);
    wxArrayString lines;
    for (const std::string& line : c.items)
        lines.Add(wxString::FromUTF8(line));
    wxWindow* parent = window_;
    wxWindow* w = nullptr;
    switch (c.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton: {
        auto* b = new wxButton(parent, c.id, text, place.GetPosition(), place.GetSize());
        if (c.kind == ControlKind::DefaultPushButton)
            b->SetDefault();
        w = b;
        break;
    }
    case ControlKind::AutoRadioButton:
        w = new wxRadioButton(parent, c.id, text, place.GetPosition(), place.GetSize(),
                              radioGroupOpen_ ? 0 : wxRB_GROUP);
        radioGroupOpen_ = true;
        break;
    case ControlKind::Label:
        // Without wxST_NO_AUTORESIZE the label would shrink or grow with each new text, and
        // centred or right-aligned text would lose its place.
        w = new wxStaticText(parent, c.id, text, place.GetPosition(), place.GetSize(),
                             wxST_NO_AUTORESIZE | ((c.style & kCentred) ? wxALIGN_CENTRE_HORIZONTAL : 0) |
                                 ((c.style & kRightAligned) ? wxALIGN_RIGHT : 0));
        break;
    case ControlKind::Icon: w = new IconStatic(parent, c.id, place.GetPosition()); break;
    case ControlKind::OwnerDrawButton:
        w = new BitmapButton(parent, c.id, text, place.GetPosition(), place.GetSize());
        break;
    case ControlKind::Edit:
        w = new wxTextCtrl(parent, c.id, text, place.GetPosition(), place.GetSize(),
                           (c.style & kMultiLine) ? wxTE_MULTILINE : 0);
        break;
    case ControlKind::CheckBox: w = new wxCheckBox(parent, c.id, text, place.GetPosition(), place.GetSize()); break;
    case ControlKind::ListBox:
        w = new wxListBox(parent, c.id, place.GetPosition(), place.GetSize(), lines,
                          c.style & kMultiSelect ? wxLB_EXTENDED : wxLB_SINGLE);
        break;
    case ControlKind::DropDownList:
        // The template's height is that of the open list; closed, the control
        // is as high as an edit field.
        w = new wxChoice(parent, c.id, place.GetPosition(),
                         wxSize(place.width, std::min(place.height, unitsToPixelsY(kClosedListHeight))), lines);
        break;
    case ControlKind::GroupBox: w = new wxStaticBox(parent, c.id, text, place.GetPosition(), place.GetSize()); break;
    case ControlKind::BlackFrame:
    case ControlKind::BlackRect:
    case ControlKind::GreyRect: w = new FillControl(parent, c.id, place, c.kind); break;
    }
    if (labelColour && (c.kind == ControlKind::AutoRadioButton || c.kind == ControlKind::Label ||
                        c.kind == ControlKind::CheckBox || c.kind == ControlKind::GroupBox)) {
        // Push buttons, edit fields and lists are left out and keep the theme's colours.
        w->SetForegroundColour(*labelColour);
        w->SetBackgroundColour(window_->GetBackgroundColour());
    }
    if (labelColour && (c.kind == ControlKind::AutoRadioButton || c.kind == ControlKind::CheckBox))
        markInContrast(*w, *labelColour);
    if (growsToLeastHeight(c.kind))
        growToLeastHeight(*w, place);
    // A hidden control is still created, so item() finds it and it can be shown later.
    if (c.style & kHidden)
        w->Hide();
}

void ControlHost::growToLeastHeight(wxWindow& w, const wxRect& place)
{
    const int least = w.GetBestSize().y;
    if (least <= place.height)
        return;
    // Half of the extra height goes above the place, so the middle stays put: with y 100, height
    // 10 and a least height of 16, the control moves to y 97 and its middle remains at 105.
    w.SetSize(place.x, place.y - (least - place.height) / 2, place.width, least);
}

// GTK always keeps one button of a radio group checked; a hidden last member
// holds the check until the user picks one, so that none shows as set.
void ControlHost::closeRadioGroup()
{
    if (!radioGroupOpen_)
        return;
    // Made without wxRB_GROUP, the holder joins the open group, and checking it unchecks the
    // visible members. wxID_ANY gives it an id that wx picks, not one from the template.
    auto* holder = new wxRadioButton(window_, wxID_ANY, wxEmptyString);
    holder->Hide();
    holder->SetValue(true);
    radioGroupOpen_ = false;
}

}  // namespace platform::ui
