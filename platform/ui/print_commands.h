#pragma once

class wxPrintout;
class wxWindow;

namespace platform::ui {

// File Print, Print Preview and Print Setup of the frames, with one set of
// print settings for the whole program. The printouts become the callee's.

// Prints through the platform's print dialog.
void printWithDialog(wxWindow* parent, wxPrintout* printout);
// A preview frame over `parent`; `forPrinting` is printed from it.
void showPrintPreview(wxWindow* parent, wxPrintout* printout, wxPrintout* forPrinting);
void printSetup(wxWindow* parent);

}  // namespace platform::ui
