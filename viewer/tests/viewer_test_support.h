#pragma once

// The viewer's main frame made and closed inside a test, with events let run.
#include "main_frame.h"
#include "stel_view.h"
#include "universe_fixture.h"

#include <wx/app.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

namespace viewer_test {

inline constexpr const char* INI = "stelview.ini";

inline void pump()
{
    for (int i = 0; i < 5; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        wxMilliSleep(5);
    }
    wxTheApp->ProcessPendingEvents();
}

inline viewer::CMainFrame* openFrame(wxSize client = wxSize(800, 600))
{
    auto* frame = new viewer::CMainFrame;
    EXPECT_TRUE(frame->Create(INI));
    frame->SetClientSize(client);
    frame->Show();
    pump();
    return frame;
}

inline void closeFrame(viewer::CMainFrame* frame)
{
    frame->Destroy();
    pump();
    wxTheApp->ProcessIdle();
}

}  // namespace viewer_test
