// A missing key of XRG.INI met by the viewer on its first map, with the real
// message box and its event loop. Its own binary: the library's text caches
// must be empty when it starts.
#include "viewer_test_support.h"

#include "application.h"
#include "message_box.h"

#include "universe/system.h"
#include "universe/universe.h"

#include <wx/dialog.h>
#include <wx/statusbr.h>
#include <wx/timer.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

namespace viewer {
namespace {

using namespace std::chrono_literals;

void useShippedIniWithout(const std::string& line)
{
    viewer_test::useShippedIni();
    std::ifstream in(STELVANE_DATA_DIR "/XRG.INI", std::ios::binary);
    std::ostringstream kept;
    for (std::string l; std::getline(in, l);)
        if (l != line && l != line + "\r")
            kept << l << '\n';
    stelvane_test::writeHomeFile("XRG.INI", kept.str());
}

wxDialog* shownMessageBox()
{
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal() && d->GetName() == platform::ui::MESSAGE_BOX_NAME)
            return d;
    return nullptr;
}

// Answers each message box with OK once events have run under it for a while;
// the first one also sees the frame resized, as a window manager does when it
// maps the window.
class Answerer {
public:
    explicit Answerer(wxWindow*& frame) : frame_(frame)
    {
        timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { tick(); });
        timer_.Start(20);
    }
    int shown() const { return shown_; }
    std::string firstText() const { return firstText_; }

private:
    void tick()
    {
        wxDialog* box = shownMessageBox();
        if (!box) {
            current_ = nullptr;
            return;
        }
        if (box != current_) {
            current_ = box;
            since_ = std::chrono::steady_clock::now();
            if (++shown_ == 1) {
                for (wxWindow* w : box->GetChildren())
                    if (!w->GetLabel().empty() && firstText_.empty() && w->GetLabel().StartsWith("Failed"))
                        firstText_ = w->GetLabel().utf8_string();
                if (frame_)
                    frame_->SetClientSize(1000, 760);
            }
            return;
        }
        if (std::chrono::steady_clock::now() - since_ > 300ms || shown_ > 40)
            box->EndModal(platform::ui::IDOK);
    }

    wxWindow*& frame_;
    wxTimer timer_;
    wxDialog* current_ = nullptr;
    std::chrono::steady_clock::time_point since_;
    int shown_ = 0;
    std::string firstText_;
};

TEST(MissingKey, IsReportedOnceAndTheStatusBarShowsTheCursorCell)
{
    useShippedIniWithout("Lo=\"Lo \"");
    platform::ui::installMessageBoxSink();
    wxWindow* shownFrame = nullptr;
    Answerer answerer(shownFrame);
    auto* frame = new CMainFrame;
    shownFrame = frame;
    ASSERT_TRUE(frame->Create(viewer_test::INI));
    frame->SetClientSize(800, 600);
    frame->Show();
    for (int i = 0; i < 40; ++i)
        viewer_test::pump();
    EXPECT_EQ(answerer.shown(), 1);
    EXPECT_EQ(answerer.firstText(), "Failed to read INI parameter: [8->UPP], Lo= in XRG.INI");

    UniverseMap& map = frame->view()->map();
    TUNIVERSE& universe = *map.universe();
    const int32_t x = map.centreX() + map.cursorX(), y = map.centreY() + map.cursorY(), z = map.centreZ();
    std::string expected;
    if (universe.SYSEXISTS(x, y, z)) {
        TSYSTEM* fresh = universe.GENERATE(x, y, z);
        expected = fresh->SONELINE(nullptr);
        universe.DELETE(fresh);
    }
    EXPECT_NE(expected, "");
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0).utf8_string(), expected);
    viewer_test::closeFrame(frame);
}

}  // namespace
}  // namespace viewer
