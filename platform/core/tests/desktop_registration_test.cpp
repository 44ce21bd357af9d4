/*
 * Checks how a document type is registered on a freedesktop system: a MIME package, a desktop
 * entry and one cache tool for each of the two. The fixture points XDG_DATA_HOME and PATH at
 * folders under the test home, so the files land there and recorder scripts note the arguments the
 * tools would get. The tests then compare file text and look for the recorders' ".out" files.
 * Because registration skips work when nothing has changed, each test has to start from an empty
 * data folder.
 */
#include "desktop_registration.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string text(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// XDG_DATA_HOME and PATH pointed at folders of the test, with recorders in
// place of the cache tools.
class DesktopRegistration : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Leftover files from an earlier test would look like an unchanged registration, and then
        // no tool would run.
        data = stelvane_test::home() / "data";
        tools = stelvane_test::home() / "tools";
        std::filesystem::remove_all(data);
        std::filesystem::remove_all(tools);
        std::filesystem::create_directories(tools);
        stelvane_test::writeArgumentRecorder(tools, "update-mime-database");
        stelvane_test::writeArgumentRecorder(tools, "update-desktop-database");
        // The old PATH has to be read before it is replaced below, as TearDown puts it back for
        // the tests that follow.
        const char* path = std::getenv("PATH");
        oldPath = path ? path : "";
        ::setenv("XDG_DATA_HOME", data.c_str(), 1);
        ::setenv("PATH", tools.c_str(), 1);
    }
    void TearDown() override { ::setenv("PATH", oldPath.c_str(), 1); }

    std::filesystem::path data, tools;
    std::string oldPath;
};

// The space in the program path shows that Exec must be quoted, and the apostrophe in the program
// name must come through as it is.
const platform::DocumentType kType{"StelaideFileType", "STELAIDE File Type", ".sve",
                                   "stelaid",          "Stelvane's Aide",    "/opt/stel vane/bin/stelaid"};

TEST_F(DesktopRegistration, WritesThePackageAndTheEntryOnceAndRefreshesTheCaches)
{
    ASSERT_TRUE(platform::registerDocumentType(kType));
    EXPECT_EQ(text(data / "mime/packages/x-stelaidefiletype.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
              "  <mime-type type=\"application/x-stelaidefiletype\">\n"
              "    <comment>STELAIDE File Type</comment>\n"
              "    <glob pattern=\"*.sve\"/>\n"
              "  </mime-type>\n"
              "</mime-info>\n");
    EXPECT_EQ(text(data / "applications/stelvane-stelaid.desktop"),
              "[Desktop Entry]\nType=Application\nName=Stelvane's Aide\nExec=\"/opt/stel vane/bin/stelaid\" %f\n"
              "MimeType=application/x-stelaidefiletype;\nNoDisplay=true\nTerminal=false\n");
    // The tools may still be running when registration returns, hence the wait. Each gets the
    // folder it indexes, so "mime" and not "mime/packages".
    EXPECT_EQ(stelvane_test::waitForFile(tools / "update-mime-database.out"), (data / "mime").string() + "\n");
    EXPECT_EQ(stelvane_test::waitForFile(tools / "update-desktop-database.out"),
              (data / "applications").string() + "\n");

    // Unchanged: nothing is written and no tool runs.
    std::filesystem::remove(tools / "update-mime-database.out");
    // With the old output gone, a new ".out" file can only come from a second run.
    std::filesystem::remove(tools / "update-desktop-database.out");
    const auto stamp = std::filesystem::last_write_time(data / "applications/stelvane-stelaid.desktop");
    ASSERT_TRUE(platform::registerDocumentType(kType));
    EXPECT_EQ(std::filesystem::last_write_time(data / "applications/stelvane-stelaid.desktop"), stamp);
    EXPECT_FALSE(std::filesystem::exists(tools / "update-mime-database.out"));
    EXPECT_FALSE(std::filesystem::exists(tools / "update-desktop-database.out"));

    // A moved program rewrites the entry only.
    auto moved = kType;
    moved.executable = "/usr/bin/stelaid";
    ASSERT_TRUE(platform::registerDocumentType(moved));
    EXPECT_TRUE(stelvane_test::waitForFile(tools / "update-desktop-database.out"));
    // Only Exec differs, so the MIME package stays as it was and its cache needs no refresh.
    EXPECT_FALSE(std::filesystem::exists(tools / "update-mime-database.out"));
}

TEST_F(DesktopRegistration, OddNamesAreQuotedAndMissingToolsAreSkipped)
{
    ::setenv("PATH", (stelvane_test::home() / "nowhere").c_str(), 1);
    platform::DocumentType odd = kType;
    odd.typeId = "Stelte.Document";
    odd.typeName = "Text <&> \"Script\"";
    odd.executable = "/tmp/a\"b$c`d\\e%f";
    ASSERT_TRUE(platform::registerDocumentType(odd));
    EXPECT_NE(text(data / "mime/packages/x-stelte.document.xml").find("<comment>Text &lt;&amp;&gt; &quot;Script&quot;"),
              std::string::npos);
    EXPECT_NE(text(data / "applications/stelvane-stelaid.desktop")
                  .find("Exec=\"/tmp/a\\\\\"b\\\\$c\\\\`d\\\\\\\\e%%f\" %f\n"),
              std::string::npos);
    // Letters are lowered, and the blank and the slash each become a hyphen; the dot in the id
    // above was kept.
    EXPECT_EQ(platform::mimeTypeName("Kpw Document/1"), "application/x-kpw-document-1");

    // A line break would end the Exec line early, so such a path is refused.
    odd.executable = "/tmp/two\nlines";
    EXPECT_FALSE(platform::registerDocumentType(odd));
    // No id or no extension: nothing to register.
    platform::DocumentType none = kType;
    none.extension.clear();
    // A program name not used before, so the entry written for the odd names above can't satisfy
    // or spoil the check.
    none.programName = "kpw";
    EXPECT_TRUE(platform::registerDocumentType(none));
    EXPECT_FALSE(std::filesystem::exists(data / "applications/stelvane-kpw.desktop"));
}

}  // namespace
