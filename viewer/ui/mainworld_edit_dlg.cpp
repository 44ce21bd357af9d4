/*
 * Lays out the main world form from a table of value rows and connects its controls to a
 * MainworldEdit, which holds the working values. Each change takes the same path: the name and
 * facility boxes are read into the working values, the change is made there, and the texts and
 * enabled states are written back from them. These steps wait while a library message is showing
 * and are dropped if the dialog has gone by then. The world itself is written only when OK calls
 * Apply.
 */
#include "mainworld_edit_dlg.h"

#include "library_wait.h"

#include "bitmap_button.h"

#include <wx/checkbox.h>
#include <wx/textctrl.h>

namespace viewer {
namespace {

using platform::ui::ControlKind;
using platform::ui::kNoId;

// In the order of the first eleven entries of EDIT_VALUE_ROWS, since one index k reads both
// tables.
constexpr const char* ROW_LABELS[] = {
    "Starport:",  "Size:",       "Atmosphere:", "Hydrographics:", "Population:", "Government:",
    "Law Level:", "Tech Level:", "Belts:",      "Gas Giants:",    "Pop Mult:"};
// The value rows run digits 0 to 7, counts 8 to 10, then two rows for each star from 11 on.
// Changing either number moves the star rows in every loop that adds them up.
constexpr int DIGIT_ROWS = 8, COUNT_ROWS = 3;

void upAndDown(platform::ui::DialogTemplate& t, const EditValueRow& row, int x, int y)
{
    t.controls.push_back({ControlKind::OwnerDrawButton, row.up, x, y, 12, 7, "Up"});
    t.controls.push_back({ControlKind::OwnerDrawButton, row.down, x, y + 5, 12, 7, "Down"});
}

platform::ui::DialogTemplate editTemplate()
{
    platform::ui::DialogTemplate t{"Mainworld Edit", 270, 161, false, {}};
    t.controls.push_back({ControlKind::Label, kNoId, 5, 7, 28, 10, "&Name:"});
    for (int k = 0; k < DIGIT_ROWS + COUNT_ROWS; ++k) {
        const bool digit = k < DIGIT_ROWS;
        // Digits fill the left column and counts start again at the top of the right one. For k =
        // 9, "Gas Giants:", x is 185 and y is 20 + 13 * 1 = 33, with its buttons at x = 245.
        const int x = digit ? 5 : 185, y = digit ? 20 + 13 * k : 20 + 13 * (k - DIGIT_ROWS);
        t.controls.push_back({ControlKind::Label, kNoId, x, y + 1, digit ? 48 : 45, 10, ROW_LABELS[k]});
        upAndDown(t, EDIT_VALUE_ROWS[static_cast<std::size_t>(k)], x + (digit ? 62 : 60), y);
    }
    t.controls.push_back({ControlKind::Label, kNoId, 185, 64, 36, 10, "Star 1:"});
    for (int star = 0; star < 3; ++star) {
        const int y = 63 + 13 * star;
        // The third star, star = 2, has rows 11 + 4 = 15 and 16, drawn side by side on one line.
        const std::size_t row = static_cast<std::size_t>(DIGIT_ROWS + COUNT_ROWS + 2 * star);
        upAndDown(t, EDIT_VALUE_ROWS[row], 235, y);
        upAndDown(t, EDIT_VALUE_ROWS[row + 1], 258, y);
    }
    t.controls.push_back({ControlKind::DefaultPushButton, wxID_OK, 185, 143, 38, 14, "OK"});
    t.controls.push_back({ControlKind::PushButton, wxID_CANCEL, 228, 143, 38, 14, "Cancel"});
    // As high as GTK draws an edit field.
    t.controls.push_back({ControlKind::Edit, CMainworldEditDlg::NAME_EDIT, 35, 3, 90, 17, {}});
    for (int k = 0; k < DIGIT_ROWS + COUNT_ROWS; ++k) {
        const EditValueRow& row = EDIT_VALUE_ROWS[static_cast<std::size_t>(k)];
        const bool digit = k < DIGIT_ROWS;
        const int x = digit ? 55 : 232, y = digit ? 21 + 13 * k : 21 + 13 * (k - DIGIT_ROWS);
        t.controls.push_back({ControlKind::Label, row.shown, x, y, 10, 10, {}, platform::ui::kCentred});
        if (row.name)
            t.controls.push_back({ControlKind::Label, row.name, 82, y, 100, 10, {}});
    }
    for (int star = 0; star < 3; ++star) {
        const int y = 64 + 13 * star;
        const std::size_t row = static_cast<std::size_t>(DIGIT_ROWS + COUNT_ROWS + 2 * star);
        t.controls.push_back(
            {ControlKind::Label, EDIT_VALUE_ROWS[row].shown, 222, y, 12, 10, {}, platform::ui::kCentred});
        t.controls.push_back(
            {ControlKind::Label, EDIT_VALUE_ROWS[row + 1].shown, 247, y, 10, 10, {}, platform::ui::kCentred});
    }
    // Wide enough for GTK to draw box and text.
    t.controls.push_back({ControlKind::CheckBox, STAR2_CHECK, 185, 77, 40, 10, "Star 2:"});
    t.controls.push_back({ControlKind::CheckBox, STAR3_CHECK, 185, 90, 40, 10, "Star 3:"});
    for (std::size_t k = 0; k < FACILITIES.size(); ++k)
        t.controls.push_back({ControlKind::CheckBox, FACILITIES[k].id, 5 + 59 * static_cast<int>(k % 3),
                              125 + 11 * static_cast<int>(k / 3), 58, 10, FACILITIES[k].text});
    return t;
}

}  // namespace

CMainworldEditDlg::CMainworldEditDlg(TMAINWORLD& world, wxWindow* parent)
    : Dialog(parent, editTemplate(), platform::ui::programResources("stelview")), edit_(world)
{
    static_cast<wxTextCtrl*>(item(NAME_EDIT))->SetMaxLength(MainworldEdit::LONGEST_NAME);
    setItemText(NAME_EDIT, edit_.name());
    static_cast<wxCheckBox*>(item(STAR2_CHECK))->SetValue(edit_.star2());
    static_cast<wxCheckBox*>(item(STAR3_CHECK))->SetValue(edit_.star3());
    for (std::size_t k = 0; k < FACILITIES.size(); ++k)
        static_cast<wxCheckBox*>(item(FACILITIES[k].id))->SetValue(edit_.facility(k));

    // onCommand keeps the wrapped function and runs it at each press. The button id is captured by
    // value because the loop variable is gone by then.
    for (const EditValueRow& row : EDIT_VALUE_ROWS)
        for (const int button : {row.up, row.down})
            onCommand(button, whenLibraryFreeFor(this, [this, button] {
                          takeControls();
                          edit_.Press(button);
                          refreshTexts();
                      }));
    // One binding serves all the buttons. The wrapper is called at once here, and the id is copied
    // out first because the event may no longer exist if the work has to wait.
    Bind(platform::ui::EVT_BUTTON_DOUBLE_CLICKED, [this](wxCommandEvent& e) {
        whenLibraryFreeFor(this, [this, id = e.GetId()] {
            takeControls();
            edit_.DoublePress(id);
            refreshTexts();
        })();
    });
    Bind(wxEVT_CHECKBOX, &CMainworldEditDlg::onCheck, this);
    Bind(wxEVT_BUTTON, &CMainworldEditDlg::onOk, this, wxID_OK);
}

void CMainworldEditDlg::onInitDialog()
{
    for (const EditValueRow& row : EDIT_VALUE_ROWS)
        for (const int button : {row.up, row.down})
            bitmapButton(button)->autoLoad(resources());
    refreshTexts();
}

// Leaves out the two star boxes, which reach the working values through onCheck. It has to run
// before each change, so that the change meets the name and ticks now on screen.
void CMainworldEditDlg::takeControls()
{
    edit_.setName(itemText(NAME_EDIT));
    for (std::size_t k = 0; k < FACILITIES.size(); ++k)
        edit_.setFacility(k, static_cast<wxCheckBox*>(item(FACILITIES[k].id))->GetValue());
}

void CMainworldEditDlg::refreshTexts()
{
    for (const DetailText& t : edit_.Texts())
        setItemText(t.id, t.text);
    item(STAR3_CHECK)->Enable(edit_.star3CheckEnabled());
    // Stars count from 0 here, so 1 and 2 are the rows labelled "Star 2:" and "Star 3:". The first
    // star's buttons are never disabled.
    for (int star = 1; star < 3; ++star) {
        const std::size_t row = static_cast<std::size_t>(DIGIT_ROWS + COUNT_ROWS + 2 * star);
        for (const std::size_t r : {row, row + 1}) {
            item(EDIT_VALUE_ROWS[r].up)->Enable(edit_.starButtonsEnabled(star));
            item(EDIT_VALUE_ROWS[r].down)->Enable(edit_.starButtonsEnabled(star));
        }
    }
}

void CMainworldEditDlg::onCheck(wxCommandEvent& event)
{
    // Handles every check box of the dialog. A facility tick is already stored by takeControls and
    // changes no text, so only the star boxes go on to a refresh.
    whenLibraryFreeFor(this, [this, id = event.GetId(), ticked = event.IsChecked()] {
        takeControls();
        if (id == STAR2_CHECK)
            edit_.SetStar2(ticked);
        else if (id == STAR3_CHECK)
            edit_.SetStar3(ticked);
        else
            return;
        refreshTexts();
    })();
}

void CMainworldEditDlg::onOk(wxCommandEvent& event)
{
    // Picks up a name typed since the last button press, which Apply would otherwise miss.
    takeControls();
    edit_.Apply();
    // Lets the dialog's own handling of OK go on; without it the click would end here.
    event.Skip();
}

}  // namespace viewer
