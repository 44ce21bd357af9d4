#pragma once

// Windows that call into the library hold that work while one of its messages
// is up, and do it once the message is answered.
#include "message_box.h"

#include <wx/weakref.h>
#include <wx/window.h>

#include <functional>
#include <utility>

namespace viewer {

// `work` made to wait for the library, and dropped if `window` is gone by then.
inline std::function<void()> whenLibraryFreeFor(wxWindow* window, std::function<void()> work)
{
    return [self = wxWeakRef<wxWindow>(window), work = std::move(work)] {
        platform::ui::whenLibraryFree([self, work] {
            if (self)
                work();
        });
    };
}

// Under a library message a paint draws nothing of the library's: true, and
// `window` repaints once the message is answered.
inline bool repaintWhenLibraryFree(wxWindow& window)
{
    if (!platform::ui::libraryMessageShowing())
        return false;
    platform::ui::whenLibraryFree([self = wxWeakRef<wxWindow>(&window)] {
        if (self)
            self->Refresh();
    });
    return true;
}

}  // namespace viewer
