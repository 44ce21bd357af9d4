#pragma once

#include <functional>
#include <string>
#include <string_view>

class wxWindow;

namespace platform::ui {

// Buttons and icons of a message box, combined with |.
inline constexpr unsigned MB_OK = 0x00;
inline constexpr unsigned MB_OKCANCEL = 0x01;
inline constexpr unsigned MB_ABORTRETRYIGNORE = 0x02;
inline constexpr unsigned MB_YESNOCANCEL = 0x03;
inline constexpr unsigned MB_YESNO = 0x04;
inline constexpr unsigned MB_RETRYCANCEL = 0x05;
inline constexpr unsigned MB_ICONHAND = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONASTERISK = 0x40;
// The second button (No, Cancel) is the default one.
inline constexpr unsigned MB_DEFBUTTON2 = 0x100;

// The button that closed a message box.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// The window name of a shown message box.
inline constexpr const char* MESSAGE_BOX_NAME = "messageBox";

struct MessageBoxRequest {
    std::string text;
    std::string caption;
    unsigned style;
};

// A hook answers every message box in place of the user (tests install one);
// an empty hook restores the real boxes. Returns the previous hook.
using MessageBoxHook = std::function<int(const MessageBoxRequest&)>;
MessageBoxHook setMessageBoxHook(MessageBoxHook hook);

// Shows a modal message box over `parent` (may be null) and returns the id of
// the button pressed; closing the box counts as Cancel where there is one
// (else as OK, or No). An empty caption means the program's name.
int messageBox(wxWindow* parent, std::string_view text, unsigned style, std::string_view caption = {});

// The library's messages (a missing INI key, a failed check) come up in the
// middle of one of its calls. While one is shown, the events that its loop
// dispatches must not call into the library: a window that would defers its
// work with whenLibraryFree().
bool libraryMessageShowing();
// Runs `work` at once when no library message is shown; else from the event
// loop once the last one is answered, after the call that showed it returned.
void whenLibraryFree(std::function<void()> work);
// A message box of the library, with no owner: libraryMessageShowing() holds
// while it is up.
int libraryMessageBox(std::string_view text, unsigned style);

}  // namespace platform::ui
