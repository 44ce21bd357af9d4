/*
 * Saves a window's client area by copying its pixels from the screen, so it must be shown and
 * painted first.
 */
#include "render.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace platform::ui {

bool renderToPng(wxWindow& window, const std::filesystem::path& file)
{
    window.Show();
    window.Raise();
    // Ten rounds with 10 ms pauses, at least a tenth of a second, give paint events time to run.
    for (int i = 0; i < 10; ++i) {
        window.Refresh();
        window.Update();
        wxYield();
        wxMilliSleep(10);
    }
    const wxSize size = window.GetClientSize();
    wxBitmap picture(size, 24);
    {
        // This scope releases the bitmap from the memory context before it is saved.
        wxMemoryDC memory(picture);
        wxClientDC screen(&window);
        memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    }
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    return picture.SaveFile(file.string(), wxBITMAP_TYPE_PNG);
}

}  // namespace platform::ui
