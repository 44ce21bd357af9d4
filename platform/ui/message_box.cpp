#include "message_box.h"

#include "program_name.h"

#include <wx/msgdlg.h>

#include <utility>

namespace platform::ui {
namespace {

MessageBoxHook& currentHook()
{
    static MessageBoxHook hook;
    return hook;
}

long iconStyle(unsigned style)
{
    switch (style & 0xF0) {
    case MB_ICONHAND: return wxICON_ERROR;
    case MB_ICONQUESTION: return wxICON_QUESTION;
    case MB_ICONEXCLAMATION: return wxICON_WARNING;
    case MB_ICONASTERISK: return wxICON_INFORMATION;
    default: return wxICON_NONE;
    }
}

// wx offers OK, OK/Cancel, Yes/No and Yes/No/Cancel; the other sets are those
// with their buttons relabelled.
int showBox(wxWindow* parent, const MessageBoxRequest& r)
{
    const unsigned buttons = r.style & 0x0F;
    long wxStyle = iconStyle(r.style) | wxCENTRE | ((r.style & MB_DEFBUTTON2) ? wxNO_DEFAULT | wxCANCEL_DEFAULT : 0);
    switch (buttons) {
    case MB_OKCANCEL: wxStyle |= wxOK | wxCANCEL; break;
    case MB_ABORTRETRYIGNORE:
    case MB_YESNOCANCEL: wxStyle |= wxYES_NO | wxCANCEL; break;
    case MB_YESNO: wxStyle |= wxYES_NO; break;
    case MB_RETRYCANCEL: wxStyle |= wxOK | wxCANCEL; break;
    default: wxStyle |= wxOK; break;
    }
    wxMessageDialog box(parent, wxString::FromUTF8(r.text), wxString::FromUTF8(r.caption), wxStyle);
    if (buttons == MB_ABORTRETRYIGNORE)
        box.SetYesNoCancelLabels("&Abort", "&Retry", "&Ignore");
    if (buttons == MB_RETRYCANCEL)
        box.SetOKCancelLabels("&Retry", "Cancel");
    const int answer = box.ShowModal();
    switch (buttons) {
    case MB_OKCANCEL: return answer == wxID_OK ? IDOK : IDCANCEL;
    case MB_ABORTRETRYIGNORE: return answer == wxID_YES ? IDABORT : answer == wxID_NO ? IDRETRY : IDIGNORE;
    case MB_YESNOCANCEL: return answer == wxID_YES ? IDYES : answer == wxID_NO ? IDNO : IDCANCEL;
    case MB_YESNO: return answer == wxID_YES ? IDYES : IDNO;
    case MB_RETRYCANCEL: return answer == wxID_OK ? IDRETRY : IDCANCEL;
    default: return IDOK;
    }
}

}  // namespace

MessageBoxHook setMessageBoxHook(MessageBoxHook hook) { return std::exchange(currentHook(), std::move(hook)); }

int messageBox(wxWindow* parent, std::string_view text, unsigned style, std::string_view caption)
{
    const MessageBoxRequest request{std::string(text), std::string(caption.empty() ? programName() : caption), style};
    if (const MessageBoxHook& hook = currentHook())
        return hook(request);
    return showBox(parent, request);
}

}  // namespace platform::ui
