/*
 * Shows sampled names in a list that the constructor adds beside the template's buttons, and that
 * Fill empties and refills when the dialog opens and on MORE.
 */
#include "sample_words_dlg.h"

#include "library_wait.h"
#include "travel_times.h"

#include "dialog_units.h"

#include "universe/mainworld.h"

#include <wx/listctrl.h>

namespace viewer {
namespace {

using platform::ui::ControlKind;

constexpr int WORDS = 100;

platform::ui::DialogTemplate wordsTemplate()
{
    return {"Sample Words",
            187,
            119,
            false,
            {
                {ControlKind::DefaultPushButton, wxID_OK, 5, 100, 50, 14, "OK"},
                {ControlKind::PushButton, CSampleWordsDlg::MORE, 60, 100, 50, 14, "&More"},
            }};
}

}  // namespace

CSampleWordsDlg::CSampleWordsDlg(TMAINWORLD& world, wxWindow* parent)
    : Dialog(parent, wordsTemplate(), platform::ui::programResources("stelview")), world_(world)
{
    const wxRect place = platform::ui::unitsToPixels(5, 5, 177, 90);
    new wxListCtrl(this, LIST, place.GetPosition(), place.GetSize(), wxLC_LIST | wxLC_SINGLE_SEL | wxBORDER_NONE);
    onCommand(MORE, whenLibraryFreeFor(this, [this] { Fill(); }));
}

void CSampleWordsDlg::Fill()
{
    // The cast is unchecked and relies on the constructor having made control LIST as a
    // wxListCtrl.
    auto* list = static_cast<wxListCtrl*>(item(LIST));
    list->DeleteAllItems();
    // Counting up from 0 appends the words in the order sampleWords gives them.
    long at = 0;
    for (const std::string& word : sampleWords(world_.language, WORDS))
        list->InsertItem(at++, wxString::FromUTF8(word));
}

}  // namespace viewer
