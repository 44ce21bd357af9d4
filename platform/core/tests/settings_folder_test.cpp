/*
 * Checks which folder the settings come from, as the environment decides it, and how a file name
 * is resolved inside that folder.
 */
#include "settings_folder.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Restores one environment variable at the end of a scope, even when a test leaves early. It keeps
// only the pointer to the name, which therefore has to outlive the guard, as string literals do.
class EnvGuard {
public:
    explicit EnvGuard(const char* name) : name_(name)
    {
        if (const char* v = std::getenv(name))
            saved_ = v;
    }
    ~EnvGuard()
    {
        if (saved_)
            ::setenv(name_, saved_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    // Empty when the variable was not set, so the destructor can tell "unset" from "set to
    // nothing".
    std::optional<std::string> saved_;
};

TEST(SettingsFolder, EnvironmentDecides)
{
    EnvGuard h("STELVANE_HOME"), x("XDG_CONFIG_HOME"), u("HOME");
    ::setenv("STELVANE_HOME", "/a/b", 1);
    EXPECT_EQ(platform::settingsFolder(), "/a/b");
    ::setenv("STELVANE_HOME", "", 1);
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    // An empty STELVANE_HOME counts as unset, and unlike it, XDG_CONFIG_HOME gets a "stelvane"
    // subfolder.
    EXPECT_EQ(platform::settingsFolder(), "/cfg/stelvane");
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", "/home/u", 1);
    EXPECT_EQ(platform::settingsFolder(), "/home/u/.config/stelvane");
}

TEST(SettingsFolder, FilesAreFoundWithoutRegardToCase)
{
    stelvane_test::writeHomeFile("xrg.ini", "");
    EXPECT_EQ(platform::settingsFile("XRG.INI"), stelvane_test::home() / "xrg.ini");
    EXPECT_EQ(platform::settingsFile("none.ini"), stelvane_test::home() / "none.ini");
    // A name with a folder part is returned as given.
    EXPECT_EQ(platform::settingsFile("./stelsuit.ini"), "./stelsuit.ini");
}

}  // namespace
