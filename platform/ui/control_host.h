#pragma once

#include "dialog_template.h"

#include <wx/colour.h>
#include <wx/window.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform::ui {

// A window that holds controls made from a dialog template and addresses
// them by id: the dialogs and the form views.
class ControlHost {
public:
    explicit ControlHost(wxWindow& window);
    virtual ~ControlHost() = default;
    ControlHost(const ControlHost&) = delete;
    ControlHost& operator=(const ControlHost&) = delete;

    wxWindow& hostWindow() const { return *window_; }
    wxWindow* item(int id) const;

    // The text of a label, button, edit field or the chosen line of a list (UTF-8).
    std::string itemText(int id) const;
    // Sets a label's, button's or edit field's text. Nothing is written when
    // the text is already shown, and no change notification is sent.
    void setItemText(int id, std::string_view text);

    // Runs `handler` when the button, radio button or check box `id` is clicked.
    void onCommand(int id, std::function<void()> handler);
    // Runs `handler` when the user changes the text of edit `id` or the
    // selection of list `id`.
    void onChange(int id, std::function<void()> handler);
    // Runs `handler` when a line of list box `id` is double-clicked.
    void onDoubleClick(int id, std::function<void()> handler);

protected:
    // A host whose window is made later, then attached.
    ControlHost() = default;
    void attach(wxWindow& window);

    // Makes the template's controls at their places in pixels; labels,
    // radio buttons and check boxes take `labelColour` when given.
    void createControls(const DialogTemplate& t, const std::optional<wxColour>& labelColour);

private:
    void createControl(const ControlTemplate& c, const std::optional<wxColour>& labelColour);
    void growToLeastHeight(wxWindow& w, const wxRect& place);
    void closeRadioGroup();
    void dispatch(std::map<int, std::function<void()>>& handlers, wxCommandEvent& e);

    wxWindow* window_ = nullptr;
    std::map<int, std::function<void()>> commands_, changes_, doubleClicks_;
    bool radioGroupOpen_ = false;
};

}  // namespace platform::ui
