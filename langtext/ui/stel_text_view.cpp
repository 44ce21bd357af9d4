/*
 * Shows a document's text in an edit control above the phoneme bands and carries changes both
 * ways. setText renders the text in the current mode and keeps the result in shown_, which relates
 * positions in the control to the coded text. Typing goes through EditChanged and generated text
 * through AddGenerated; both mark the document modified and then notify its views. The bands are
 * measured while they are drawn, and placeEdit gives the control the height that remains.
 */
#include "stel_text_view.h"

#include "command_ids.h"
#include "control_text.h"
#include "dc_band_canvas.h"
#include "fonts.h"
#include "lang_random.h"
#include "stel_text_doc.h"

#include <wx/dcclient.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include <ctime>

namespace langtext::ui {
namespace {

const wxColour LIGHT_GREY(192, 192, 192);

// Marks the control as being set from code while it lives.
class Quiet {
public:
    // The flag is a plain bool and not a count, so Quiet objects must not be nested: the inner one
    // would clear it while the outer still needs it.
    explicit Quiet(bool& flag) : flag_(flag) { flag_ = true; }
    ~Quiet() { flag_ = false; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    bool& flag_;
};

platform::LogicalFont defaultViewFont()
{
    return platform::LogicalFont{-12, 0, 0, 0, 400, false, false, false, 0, 3, 2, 1, 0x22, "Arial"};
}

}  // namespace

CStelTextView::CStelTextView() { addCommands(); }

// The cast is unchecked and relies on the template pairing this view with a CStelTextDoc.
CStelTextDoc& CStelTextView::doc() const { return *static_cast<CStelTextDoc*>(document()); }

wxWindow* CStelTextView::createWindow(wxWindow* parent)
{
    // The bands are placed from the bottom edge, so a change of height moves them and the whole
    // window has to be painted again.
    window_ = new wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE);
    window_->SetBackgroundColour(LIGHT_GREY);
    edit_ = new wxTextCtrl(window_, ID_EDIT_CHILD, wxString(), wxPoint(0, 0), window_->GetClientSize(),
                           wxTE_MULTILINE | wxBORDER_SIMPLE);
    window_->Bind(wxEVT_SIZE, [this](wxSizeEvent&) { placeEdit(); });
    window_->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(window_);
        DrawBands(dc);
    });
    window_->Bind(wxEVT_ERASE_BACKGROUND, [this](wxEraseEvent& event) {
        wxDC* dc = event.GetDC();
        dc->SetBrush(wxBrush(LIGHT_GREY));
        dc->SetPen(*wxTRANSPARENT_PEN);
        dc->DrawRectangle(wxPoint(0, 0), window_->GetClientSize());
    });
    window_->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        const wxPoint p = event.GetPosition();
        // HitTest returns the cells to repaint, as edges; wxRect wants a size, so left 10 and
        // right 30 become width 20.
        for (const Rect& cell : doc().language().HitTest({p.x, p.y}, mode_ == Mode::Script))
            window_->RefreshRect(wxRect(cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top));
        event.Skip();
    });
    edit_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { EditChanged(); });
    edit_->SetFocus();
    return window_;
}

void CStelTextView::addCommands()
{
    auto& c = commands();
    c.on(ID_ADD_WORD, [this] { AddGenerated(Generated::Word); });
    c.on(ID_ADD_SENTENCE, [this] { AddGenerated(Generated::Sentence); });
    c.on(ID_ADD_PARAGRAPH, [this] { AddGenerated(Generated::Paragraph); });
    c.on(ID_VIEW_ENGLISH, [this] { setMode(Mode::English); });
    c.on(ID_VIEW_ROMAN, [this] { setMode(Mode::Roman); });
    c.on(ID_VIEW_SCRIPT, [this] { setMode(Mode::Script); });
    // Renders the text again for this view alone.
    c.on(ID_VIEW_REFRESH, [this] { onUpdate(this, HINT_TEXT, {}); });
    c.on(ID_VIEW_FONT, [this] { chooseViewFont(); });
    c.on(wxID_UNDO, [this] { edit_->Undo(); });
    c.on(wxID_CUT, [this] { edit_->Cut(); });
    c.on(wxID_COPY, [this] { edit_->Copy(); });
    c.on(wxID_PASTE, [this] { edit_->Paste(); });
}

void CStelTextView::onInitialUpdate()
{
    viewFontDescription_ = defaultViewFont();
    viewFont_ = platform::ui::makeFont(viewFontDescription_);
    mode_ = Mode::English;
    setText();
    setFonts();
    // Zero makes the first drawing see a different height and lay out the window.
    bandHeight_ = 0;
}

void CStelTextView::onUpdate(platform::ui::MdiView*, long hint, const std::any&)
{
    switch (hint) {
    case HINT_TEXT: setText(); break;
    case HINT_MODE:
        setText();
        setFonts();
        window_->Refresh();
        break;
    case HINT_FONT:
        setFonts();
        // Repainting also measures the bands again, so a font of another size moves the edit
        // control too.
        window_->Refresh();
        break;
    default: break;
    }
}

void CStelTextView::setMode(Mode mode)
{
    if (mode == mode_)
        return;
    mode_ = mode;
    onUpdate(this, HINT_MODE, {});
}

void CStelTextView::setText()
{
    shown_ = doc().text().Rendered(mode_);
    const long caret = edit_->GetInsertionPoint();
    const Quiet quiet(settingControl_);
    edit_->ChangeValue(toControlText(shown_.text));
    // The new rendering may be shorter: a caret at 40 goes to 25 when only 25 characters remain.
    // The byte count serves as the limit because toControlText makes one character per byte.
    edit_->SetInsertionPoint(std::min<long>(caret, long(shown_.text.size())));
}

// A multi-line control takes a new font by setting its text again.
void CStelTextView::setFonts()
{
    const long caret = edit_->GetInsertionPoint();
    const Quiet quiet(settingControl_);
    edit_->SetFont(mode_ == Mode::Script ? doc().scriptFont() : viewFont_);
    edit_->SetInsertionPoint(caret);
    edit_->Refresh();
}

void CStelTextView::EditChanged()
{
    if (settingControl_)
        return;
    bool replaced = false;
    const std::string edited = fromControlText(edit_->GetValue(), &replaced);
    long from = 0, to = 0;
    edit_->GetSelection(&from, &to);
    // Characters beyond Latin-1 have become '?' in the edited string, so the control is set to
    // match it. The replacement is one for one, which keeps the selection positions valid.
    if (replaced) {
        const Quiet quiet(settingControl_);
        edit_->ChangeValue(toControlText(edited));
        edit_->SetSelection(from, to);
    }
    // When the edit is not applied, the document stays unmodified and the other views are not
    // told.
    if (!doc().text().ApplyEdit({std::size_t(from), std::size_t(to)}, edited, shown_))
        return;
    doc().Modify(true);
    doc().updateAllViews(this, HINT_TEXT);
}

void CStelTextView::AddGenerated(Generated what)
{
    // The seed is the low 16 bits of the clock's seconds, so 65541 gives 5.
    SeedRandom(static_cast<uint16_t>(std::time(nullptr) & 0xffff));
    long from = 0, to = 0;
    edit_->GetSelection(&from, &to);
    CCodedText& text = doc().text();
    switch (what) {
    // Only the start of the selection serves as the insertion place; it is looked up in the map of
    // the text now shown.
    case Generated::Word: text.AddWord(shown_.map, std::size_t(from)); break;
    case Generated::Sentence: text.AddSentence(shown_.map, std::size_t(from)); break;
    case Generated::Paragraph: text.AddParagraph(shown_.map, std::size_t(from)); break;
    }
    doc().Modify(true);
    doc().updateAllViews(this, HINT_TEXT);
    // Renders again so that shown_ and its map include the inserted text before the next edit uses
    // them.
    onUpdate(this, HINT_TEXT, {});
}

// The bands sit below the edit control; the first drawing makes room for them.
void CStelTextView::DrawBands(wxDC& dc)
{
    DcBandCanvas canvas(dc, viewFont_, doc().scriptFont());
    const bool script = mode_ == Mode::Script;
    // Uses the height found by the previous drawing: a client height of 400 and bands of 90 start
    // at 310.
    const int top = window_->GetClientSize().y - bandHeight_;
    int sum = 0;
    // Top to bottom: finals, vowels, initials. Each table's returned height pushes the next one
    // down.
    for (Table t : {Table::Final, Table::Vowel, Table::Initial})
        sum += doc().language().DrawTable(canvas, t, 0, top + sum, script);
    // A new height is stored and painted once more; that pass measures the same sum, so the
    // repainting ends. Printing must not change the window's layout with heights measured on
    // another device.
    if (sum != bandHeight_ && !printing()) {
        bandHeight_ = sum;
        placeEdit();
        window_->Refresh();
    }
}

void CStelTextView::OnDraw(wxDC* dc) { DrawBands(*dc); }

void CStelTextView::placeEdit()
{
    const wxSize client = window_->GetClientSize();
    // In a window lower than the bands, the control gets height 0 instead of a negative one.
    edit_->SetSize(0, 0, client.x, std::max(0, client.y - bandHeight_));
}

void CStelTextView::chooseViewFont()
{
    if (!platform::ui::chooseFont(window_, viewFontDescription_))
        return;
    viewFont_ = platform::ui::makeFont(viewFontDescription_);
    // The view font belongs to this view, so the other views are not notified.
    onUpdate(this, HINT_FONT, {});
}

}  // namespace langtext::ui
