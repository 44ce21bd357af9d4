/*
 * Runs printing, preview and page setup on one static set of print data, so what is accepted in
 * page setup holds for later jobs.
 */
#include "print_commands.h"

#include <wx/print.h>
#include <wx/printdlg.h>

#include <memory>

namespace platform::ui {
namespace {

wxPrintDialogData& printSettings()
{
    static wxPrintDialogData data;
    return data;
}

}  // namespace

void printWithDialog(wxWindow* parent, wxPrintout* printout)
{
    // wxPrinter does not take over the printout, so it is freed here, also when the user cancels.
    std::unique_ptr<wxPrintout> owned(printout);
    wxPrinter printer(&printSettings());
    printer.Print(parent, owned.get(), true);
}

void showPrintPreview(wxWindow* parent, wxPrintout* printout, wxPrintout* forPrinting)
{
    auto* preview = new wxPrintPreview(printout, forPrinting, &printSettings().GetPrintData());
    // The preview owns both printouts, so deleting it frees them too. On success the preview frame
    // takes over the preview.
    if (!preview->IsOk()) {
        delete preview;
        return;
    }
    auto* frame = new wxPreviewFrame(preview, parent, "Print Preview");
    frame->Initialize();
    frame->Show();
}

void printSetup(wxWindow* parent)
{
    wxPageSetupDialogData data(printSettings().GetPrintData());
    wxPageSetupDialog dialog(parent, &data);
    if (dialog.ShowModal() == wxID_OK)
        printSettings().SetPrintData(dialog.GetPageSetupDialogData().GetPrintData());
}

}  // namespace platform::ui
