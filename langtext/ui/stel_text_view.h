#pragma once

#include "coded_text.h"
#include "logical_font.h"
#include "mdi_view.h"

#include <wx/font.h>

class wxTextCtrl;

namespace langtext::ui {

class CStelTextDoc;

// A window of a document: an edit control showing the text in English, in
// the language's Roman letters or in its script, and below it the three
// phoneme tables drawn as bands of cells.
class CStelTextView : public platform::ui::MdiView {
public:
    CStelTextView();

    CStelTextDoc& doc() const;
    Mode mode() const { return mode_; }
    wxTextCtrl& edit() const { return *edit_; }
    int bandHeight() const { return bandHeight_; }
    const wxFont& viewFont() const { return viewFont_; }

    void onInitialUpdate() override;
    void onUpdate(platform::ui::MdiView* sender, long hint, const std::any& object) override;
    void OnDraw(wxDC* dc) override;

    // The edit control's text changed.
    void EditChanged();
    void setMode(Mode mode);

protected:
    wxWindow* createWindow(wxWindow* parent) override;

private:
    enum class Generated { Word, Sentence, Paragraph };

    void addCommands();
    void AddGenerated(Generated what);
    void DrawBands(wxDC& dc);
    void setText();
    void setFonts();
    void placeEdit();
    void chooseViewFont();

    wxWindow* window_ = nullptr;
    wxTextCtrl* edit_ = nullptr;
    // Set while the control's text or font is set from code: the control's
    // change events then are none of the user's.
    bool settingControl_ = false;
    Mode mode_ = Mode::English;
    platform::LogicalFont viewFontDescription_;
    wxFont viewFont_;
    int bandHeight_ = 0;
    // What the edit control shows, with its map to the text's bytes.
    Rendering shown_;
};

}  // namespace langtext::ui
