// Shared main of the desktop test binaries: a fresh STELVANE_HOME (and
// XDG_DATA_HOME and XDG_RUNTIME_DIR inside it) as in the plain tests, one
// wxApp for the process, wx assertions as test failures and wx logs on stderr.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/log.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace {

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    const char* tmp = std::getenv("TMPDIR");
    std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/stelvane-test-XXXXXX";
    if (!::mkdtemp(dir.data()))
        return 2;
    ::setenv("STELVANE_HOME", dir.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (dir + "/xdg-data").c_str(), 1);
    // The sockets of the one-running-copy check stay in the run's folder too.
    const std::string runtime = dir + "/runtime";
    if (::mkdir(runtime.c_str(), 0700) != 0)
        return 2;
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);

    wxSetAssertHandler(
        [](const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg) {
            ADD_FAILURE_AT(file.utf8_str().data(), line) << "wx assertion in " << func.utf8_str().data() << ": "
                                                         << cond.utf8_str().data() << " " << msg.utf8_str().data();
        });
    wxApp::SetInstance(new TestApp);
    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(wxArgc, wxArgv))
        return 2;
    wxTheApp->CallOnInit();
    delete wxLog::SetActiveTarget(new wxLogStderr);  // a log window would wait for a click
    const int rc = RUN_ALL_TESTS();
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
    wxTheApp->OnExit();
    wxEntryCleanup();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return rc;
}
