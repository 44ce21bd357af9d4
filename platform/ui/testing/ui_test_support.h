#pragma once

#include "message_box.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/window.h>

#include <deque>
#include <filesystem>
#include <vector>

namespace stelvane_test {

// Clicks a button (or radio button) from code, as a user's click reaches the dialog.
void click(wxWindow* control);

// Answers every message box with the next of `answers` (IDOK once they run
// out) and records what was asked, while it lives.
class MessageBoxRecorder {
public:
    explicit MessageBoxRecorder(std::deque<int> answers = {});
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    const std::vector<platform::ui::MessageBoxRequest>& asked() const { return asked_; }

private:
    std::deque<int> answers_;
    std::vector<platform::ui::MessageBoxRequest> asked_;
    platform::ui::MessageBoxHook previous_;
};

// The shown top-level window with this title, or null.
wxWindow* findTopLevel(const wxString& title);

// Checks a control's place against its template's rectangle in dialog units:
// x and width exactly; y and height too, unless the control grew to its least
// height, centred on its place.
void expectPlacedAt(const wxWindow& control, int x, int y, int cx, int cy);

// Renders `window` through the layer's PNG output and loads the picture back.
wxImage renderedPicture(wxWindow& window, const std::filesystem::path& file);

// Whether the opaque pixels of `picture` match `image` at `origin` (within a
// small tolerance per channel).
bool showsPicture(const wxImage& image, wxPoint origin, const wxBitmap& picture);

// Distinct colours within `area` of `image`.
int distinctColours(const wxImage& image, const wxRect& area);

}  // namespace stelvane_test
