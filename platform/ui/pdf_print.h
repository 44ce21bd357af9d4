#pragma once

#include <filesystem>

class wxPrintout;

namespace platform::ui {

// A page for printing to a file: its size in millimetres and its resolution.
struct PdfPage {
    double widthMm = 210.0;
    double heightMm = 297.0;
    int dpi = 300;
};

// Prints every page of the printout into a PDF file through cairo, without a
// printer. The printout sees a device of the page's size in pixels at its
// resolution. False when the file cannot be made or the printout fails.
bool printToPdf(wxPrintout& printout, const std::filesystem::path& file, const PdfPage& page = {});

}  // namespace platform::ui
