/*
 * Builds and shows modal message boxes, or lets an installed hook answer them. messageBox() packs
 * its arguments into a request, which goes to the hook if one is set and otherwise to a
 * MessageDialog that lives for a single ShowModal(). Library messages take the same path but raise
 * a depth counter around it, and work handed to whenLibraryFree() meanwhile waits in a queue. When
 * the outermost library message ends, the queue is run from the event loop. The hook, the counter
 * and the queue are statics shared by the whole program.
 */
#include "message_box.h"

#include "dialog.h"
#include "program_name.h"

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <utility>
#include <vector>

namespace platform::ui {
namespace {

MessageBoxHook& currentHook()
{
    static MessageBoxHook hook;
    return hook;
}

wxArtID iconArt(unsigned style)
{
    // The icon is a number in bits 4 to 7, not a set of flags: MB_ICONEXCLAMATION (0x30) has the
    // bits of both hand and question, so testing single bits would mistake it.
    switch (style & 0xF0) {
    case MB_ICONHAND: return wxART_ERROR;
    case MB_ICONQUESTION: return wxART_QUESTION;
    case MB_ICONEXCLAMATION: return wxART_WARNING;
    case MB_ICONASTERISK: return wxART_INFORMATION;
    default: return {};
    }
}

struct Button {
    int id;  // the answer
    const char* label;
};

std::vector<Button> buttonsOf(unsigned style)
{
    // The low four bits pick one button set: style 0x124 leaves 4, MB_YESNO. An unknown value
    // falls back to OK alone, so the list is never empty and the dialog has a button to focus.
    switch (style & 0x0F) {
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
    case MB_YESNOCANCEL: return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO: return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    case MB_RETRYCANCEL: return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    default: return {{IDOK, "OK"}};
    }
}

// A message box in the dialogs' colours: icon, text and a row of buttons,
// each ending the box with its answer. Closing it answers Cancel where there
// is one, else the last button (OK, No, Ignore).
class MessageDialog : public wxDialog {
public:
    MessageDialog(wxWindow* parent, const MessageBoxRequest& r)
        : wxDialog(parent, wxID_ANY, wxString::FromUTF8(r.caption), wxDefaultPosition, wxDefaultSize,
                   wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, MESSAGE_BOX_NAME)
    {
        if (const auto background = dialogBackground())
            SetBackgroundColour(*background);
        auto* body = new wxBoxSizer(wxHORIZONTAL);
        if (const wxArtID art = iconArt(r.style); !art.empty())
            body->Add(new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(art, wxART_MESSAGE_BOX)), 0, wxRIGHT,
                      12);
        auto* text = new wxStaticText(this, wxID_ANY, wxString::FromUTF8(r.text));
        if (const auto colour = dialogTextColour())
            text->SetForegroundColour(*colour);
        body->Add(text, 1, wxALIGN_CENTER_VERTICAL);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        const std::vector<Button> buttons = buttonsOf(r.style);
        wxButton* chosen = nullptr;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            auto* b = new wxButton(this, wxWindow::NewControlId(), buttons[i].label);
            const int answer = buttons[i].id;
            // The answer is copied into the lambda because the loop's locals are gone by the time
            // the button is pressed.
            b->Bind(wxEVT_BUTTON, [this, answer](wxCommandEvent&) { EndModal(answer); });
            row->Add(b, 0, wxLEFT, i ? 8 : 0);
            // A box with one button ignores MB_DEFBUTTON2 and keeps index 0, so `chosen` is set by
            // the end of the loop in every case.
            if (i == ((r.style & MB_DEFBUTTON2) && buttons.size() > 1 ? 1u : 0u))
                chosen = b;
            // Cancel sticks once seen; otherwise the later button wins. Yes, No, Cancel runs 6, 7,
            // 2 and ends at IDCANCEL; Abort, Retry, Ignore runs 3, 4, 5 and ends at IDIGNORE.
            closeAnswer_ = answer == IDCANCEL ? IDCANCEL : closeAnswer_ == IDCANCEL ? IDCANCEL : answer;
        }
        auto* whole = new wxBoxSizer(wxVERTICAL);
        whole->Add(body, 1, wxALL | wxEXPAND, 16);
        whole->Add(row, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, 16);
        SetSizerAndFit(whole);
        chosen->SetDefault();
        chosen->SetFocus();
        // Turns off wx's own Escape handling, so that the key hook below gives Escape the same
        // answer as the close box.
        SetEscapeId(wxID_NONE);
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { EndModal(closeAnswer_); });
        Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
            if (e.GetKeyCode() == WXK_ESCAPE)
                EndModal(closeAnswer_);
            else
                e.Skip();
        });
        Centre(wxBOTH);
    }

private:
    int closeAnswer_ = IDOK;
};

int showBox(wxWindow* parent, const MessageBoxRequest& r)
{
    MessageDialog box(parent, r);
    return box.ShowModal();
}

int& libraryMessageDepth()
{
    static int depth = 0;
    return depth;
}

std::vector<std::function<void()>>& deferredWork()
{
    static std::vector<std::function<void()>> work;
    return work;
}

void runDeferredWork()
{
    // Another library message may have come up between the CallAfter() and this call. The queue is
    // then left as it is, and the end of that message schedules a new run.
    if (libraryMessageShowing())
        return;
    // The queue is emptied before its work runs, so work that queues more does not change the
    // vector being looped over.
    for (auto& work : std::exchange(deferredWork(), {}))
        work();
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

bool libraryMessageShowing() { return libraryMessageDepth() > 0; }

void whenLibraryFree(std::function<void()> work)
{
    if (!libraryMessageShowing())
        return work();
    deferredWork().push_back(std::move(work));
}

// A depth rather than a flag, because the box's event loop can bring up another library message:
// the count then goes 1, 2, 1, 0, and only the last step releases the queue.
int libraryMessageBox(std::string_view text, unsigned style)
{
    ++libraryMessageDepth();
    const int answer = messageBox(nullptr, text, style);
    --libraryMessageDepth();
    // Posted rather than called here, since the library call that raised the message is still on
    // the stack.
    if (!libraryMessageShowing() && !deferredWork().empty())
        wxTheApp->CallAfter([] { runDeferredWork(); });
    return answer;
}

}  // namespace platform::ui
