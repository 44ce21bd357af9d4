// A missing key of XRG.INI met by the viewer on its first map, with the real
// message box and its event loop. Its own binary: the library's text caches
// must be empty when it starts.
#include "body_list.h"
#include "body_list_box.h"
#include "expanded_system_dlg.h"
#include "system_fixture.h"
#include "viewer_test_support.h"

#include "application.h"
#include "message_box.h"

#include "orbits/bodyworld.h"
#include "universe/system.h"
#include "universe/universe.h"

#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/timer.h>

#include <algorithm>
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

// The innermost one, when one came up over another.
wxDialog* shownMessageBox()
{
    wxDialog* shown = nullptr;
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal() && d->GetName() == platform::ui::MESSAGE_BOX_NAME)
            shown = d;
    return shown;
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
    int mostAtOnce() const { return mostAtOnce_; }
    std::string firstText() const { return firstText_; }

private:
    void tick()
    {
        int atOnce = 0;
        for (wxWindow* w : wxTopLevelWindows)
            atOnce += w->IsShown() && w->GetName() == platform::ui::MESSAGE_BOX_NAME;
        mostAtOnce_ = std::max(mostAtOnce_, atOnce);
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
    int mostAtOnce_ = 0;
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

constexpr const char* TRADE_CODES[] = {"Ag", "As", "Ba", "De", "Fl", "Hi", "Ic", "In",
                                       "Lo", "Na", "Ni", "Po", "Ri", "Va", "Wa"};

// A trade code that a world listed at the dialog's opening has and the main
// world lacks: only the list's rows read it. -1 when there is none.
int codeOnlyInTheRows(TSYSTEM& system)
{
    BodyList list;
    list.Fill(system.SYSTEMROOT());
    const std::size_t shown = std::min<std::size_t>(list.items().size(), 8);
    for (std::size_t k = 0; k < shown; ++k) {
        TBODY* body = list.items()[k];
        if (body->kind != BODY_WORLD || body->isMainWorld)
            continue;
        const uint32_t only = static_cast<TBODYWORLD*>(body)->world.upp.trade & ~system.mainWorld.upp.trade;
        for (int n = 0; n < 15; ++n)
            if (only & (1u << n))
                return n;
    }
    return -1;
}

// The starport's description is missing, read while the dialog fills itself,
// and a trade code that only its list's rows show. The rows wait for the first
// answer: the second message comes after it, never over it.
TEST(MissingKey, TheExpandedSystemDialogWaitsForTheAnswer)
{
    viewer_test::useShippedIni();
    TIMPERIUM universe;
    TSYSTEM* system = viewer_test::findSystem(universe, [](TSYSTEM& s) { return codeOnlyInTheRows(s) >= 0; });
    ASSERT_NE(system, nullptr);
    const std::string code = TRADE_CODES[codeOnlyInTheRows(*system)];
    std::ifstream in(STELVANE_DATA_DIR "/XRG.INI", std::ios::binary);
    std::ostringstream kept;
    for (std::string l; std::getline(in, l);)
        if (!l.starts_with("DescPor") && !l.starts_with(code + "="))
            kept << l << '\n';
    stelvane_test::writeHomeFile("XRG.INI", kept.str());
    platform::ui::installMessageBoxSink();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "host");
    frame->Show();
    auto* dlg = new CExpandedSystemDlg(*system, frame);
    wxWindow* resized = dlg;
    Answerer answerer(resized);
    dlg->Show();
    viewer_test::pump();
    dlg->InitDialog();
    for (int i = 0; i < 20; ++i)
        viewer_test::pump();
    EXPECT_EQ(answerer.shown(), 2);
    EXPECT_EQ(answerer.mostAtOnce(), 1);
    EXPECT_TRUE(answerer.firstText().starts_with("Failed to read INI parameter: [0->UwpPor], DescPor"))
        << answerer.firstText();
    TBODY* shown = dlg->list()->SelectedBody();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(dlg->itemText(1006), shown->SNAME());
    EXPECT_EQ(dlg->itemText(1005), system->mainWorld.upp.por.SVALDESC(system->mainWorld.upp.por.value));
    EXPECT_GT(dlg->list()->GetItemCount(), 0u);
    dlg->Destroy();
    frame->Destroy();
    viewer_test::pump();
    universe.DELETE(system);
}

}  // namespace
}  // namespace viewer
