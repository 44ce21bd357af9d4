#pragma once

#include "control_host.h"
#include "dialog_template.h"
#include "resources.h"
#include "system_menu.h"

#include <wx/dialog.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform::ui {

class BitmapButton;
class DataExchange;
class IconStatic;

// Id of a dialog's OK button.
inline constexpr int kOkButton = wxID_OK;

// Colours of the dialog background and of the text of labels and radio
// buttons in every dialog made after the call (push buttons keep the theme's).
void setDialogColours(const wxColour& background, const wxColour& text);
// The colours set, if any.
std::optional<wxColour> dialogBackground();
std::optional<wxColour> dialogTextColour();

// The font of a template's controls.
wxFont templateFont(const DialogTemplate& t);

// A dialog built from a template: the controls at their places in pixels (a
// control that GTK cannot draw at the template's height grows to its least
// height, centred on its place), addressed by id. F1 asks for help; Alt+Space
// and a right click on the background pop up the system menu.
class Dialog : public wxDialog, public ControlHost {
public:
    Dialog(wxWindow* parent, const DialogTemplate& dialogTemplate, Resources resources);

    const Resources& resources() const { return resources_; }

    IconStatic* iconItem(int id) const;
    BitmapButton* bitmapButton(int id) const;

    SystemMenu& systemMenu() { return systemMenu_; }
    void popUpSystemMenu(wxPoint where);
    // A command of the system menu: the program's handler first, then the
    // standard handling of Minimize and Close.
    void systemCommand(int id);

    // Exchanges the members with the controls; false when a check failed.
    bool updateData(bool saveAndValidate = true);
    // The framework's exchange: into the controls when the dialog starts, out
    // of them on OK, which closes the dialog only when every check passed.
    bool TransferDataToWindow() override { return updateData(false); }
    bool TransferDataFromWindow() override { return updateData(true); }

    // The picture shown for the program while the dialog is minimised or dragged.
    void setApplicationIcon(const wxBitmap& icon);
    // A picture drawn at (0, 0) in its full size under the controls.
    void setBackgroundPicture(const wxBitmap& picture);

protected:
    // Called once, when the dialog is first shown, before its data is exchanged.
    virtual void onInitDialog() {}
    virtual void doDataExchange(DataExchange&) {}
    // True when the program handled the system command.
    virtual bool onSysCommand(int) { return false; }
    virtual void onHelp();

private:
    void onCharHook(wxKeyEvent& e);
    void onPaint(wxPaintEvent& e);

    Resources resources_;
    SystemMenu systemMenu_;
    wxBitmap background_;
    bool initialised_ = false;
};

}  // namespace platform::ui
