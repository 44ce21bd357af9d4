// Typing into the language text tool's view of a 10,000-element text: the
// character goes into the edit control, the edit is carried into the text and
// the other window of the document shows it. Needs a display (Xvfb will do).
#include "langtext_fixture.h"

#include <command_ids.h>
#include <control_text.h>
#include <main_frame.h>
#include <program_setup.h>
#include <stel_text_doc.h>
#include <stel_text_view.h>

#include <mdi_doc_manager.h>
#include <standard_menus.h>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace langtext;
using namespace langtext::ui;

void settle()
{
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
}

// Mode of the typing window, and whether a second window (in English) follows it.
void BM_TypeIntoView(benchmark::State& state)
{
    platform::ui::MdiDocManager documents("steltext.ini", 4);
    platform::ui::CommandMap program;
    CMainFrame* frame = setUpProgram(documents, program);
    frame->SetClientSize(1000, 700);
    frame->Show();
    frame->runCommand(wxID_NEW);
    settle();
    auto* view = dynamic_cast<CStelTextView*>(frame->activeView());
    bench::loadLongText(view->doc().text());
    if (state.range(1))
        frame->runCommand(platform::ui::kWindowNew);
    settle();
    auto* typing = view;
    const int modes[] = {ID_VIEW_ENGLISH, ID_VIEW_ROMAN, ID_VIEW_SCRIPT};
    typing->commands().run(modes[state.range(0)]);
    typing->commands().run(ID_VIEW_REFRESH);
    settle();
    const long at = typing->edit().GetLastPosition() / 2;
    for (auto _ : state) {
        typing->edit().SetInsertionPoint(at);
        typing->edit().WriteText("x");
        state.PauseTiming();
        typing->edit().Remove(at, at + 1);
        state.ResumeTiming();
    }
    state.counters["chars"] = double(typing->edit().GetLastPosition());
    documents.closeAllDocuments();
    frame->Destroy();
    settle();
}
BENCHMARK(BM_TypeIntoView)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const auto home = std::filesystem::temp_directory_path() / "steltext-bench";
    std::filesystem::create_directories(home);
    ::setenv("STELVANE_HOME", home.c_str(), 1);
    wxSetAssertHandler([](const wxString&, int, const wxString&, const wxString&, const wxString&) {});
    wxApp::SetInstance(new wxApp);
    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(wxArgc, wxArgv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxEntryCleanup();
    std::filesystem::remove_all(home);
    return 0;
}
