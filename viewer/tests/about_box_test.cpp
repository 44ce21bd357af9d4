/*
 * Checks that the animation's frame counter outlives the dialog, so that a second box goes on at
 * tick 13 instead of 0, and that a timer drives the counter while the box is modal.
 */
#include "about_box.h"

#include "about_animation.h"
#include "viewer_test_support.h"

#include <wx/timer.h>

#include <gtest/gtest.h>

namespace viewer {
namespace {

TEST(AboutBox, AnimationGoesOnWhereTheLastOpeningStopped)
{
    {
        CAboutDlg about(nullptr);
        EXPECT_EQ(about.shownIcon(), 142);
        for (int k = 0; k < 13; ++k)
            about.Tick();
        EXPECT_EQ(about.shownIcon(), ABOUT_REST_ICON);  // tick 12: row A starts at rest
        EXPECT_EQ(CAboutDlg::frame(), 13);
    }
    CAboutDlg again(nullptr);
    again.Tick();
    EXPECT_EQ(again.shownIcon(), aboutIcon(13));
    EXPECT_EQ(CAboutDlg::frame(), 14);
}

TEST(AboutBox, TheTimerRunsWhileTheBoxIsModal)
{
    CAboutDlg about(nullptr);
    const int before = CAboutDlg::frame();
    wxTimer closer;
    closer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { about.EndModal(wxID_OK); });
    closer.StartOnce(600);
    about.ShowModal();
    // ShowModal returns once the closer has fired after 600 ms; three ticks is a loose lower
    // bound.
    EXPECT_GE(CAboutDlg::frame() - before, 3);
}

}  // namespace
}  // namespace viewer
