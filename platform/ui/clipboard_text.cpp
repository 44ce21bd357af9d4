/*
 * Writes UTF-8 text to the system clipboard and reads it back, with a wxClipboardLocker holding
 * the clipboard open during each call.
 */
#include "clipboard_text.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

namespace platform::ui {

bool copyText(std::string_view text)
{
    if (text.empty())
        return false;
    wxClipboardLocker lock;
    if (!lock)
        return false;
    wxTheClipboard->Clear();
    // The clipboard takes ownership of the data object, so it is not deleted here.
    return wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text.data(), text.size())));
}

std::string pasteText(std::size_t size)
{
    if (size == 0)
        return {};
    wxClipboardLocker lock;
    if (!lock || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT))
        return {};
    wxTextDataObject data;
    if (!wxTheClipboard->GetData(data))
        return {};
    std::string text = data.GetText().utf8_string();
    if (text.size() > size - 1)
        text.resize(size - 1);
    return text;
}

}  // namespace platform::ui
