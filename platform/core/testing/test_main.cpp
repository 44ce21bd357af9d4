// Shared main of the test binaries: STELVANE_HOME points at a fresh temporary
// folder for the whole run, so no test ever sees or touches a user's settings,
// and XDG_DATA_HOME at a folder inside it, for the desktop registrations.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const char* tmp = std::getenv("TMPDIR");
    std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/stelvane-test-XXXXXX";
    if (!::mkdtemp(dir.data()))
        return 2;
    ::setenv("STELVANE_HOME", dir.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (dir + "/xdg-data").c_str(), 1);
    const int rc = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return rc;
}
