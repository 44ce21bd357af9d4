/*
 * Exports pages into a folder under the test home and compares them with text put together from
 * the universe's own names. Small templates make whole pages short enough to compare exactly. The
 * save folder and the templates are set up before a universe is made, and the page, pages and link
 * helpers then read the results or build the expected links. The later tests cover names that look
 * like placeholders, refused extensions and files that cannot be opened.
 */
#include "orbits/bodystar.h"
#include "orbits/bodyworld.h"
#include "sector_files.h"
#include "shipped_ini.h"
#include "universe/imperium.h"
#include "universe/sysgen.h"
#include "universe/system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Small templates in front of the shipped XRG.INI: sections of one name count
// as one and the first value of a key wins.
void useTemplates(const std::string& extension = ".htm")
{
    std::ifstream in(STELVANE_DATA_DIR "/XRG.INI");
    std::stringstream shipped;
    shipped << in.rdbuf();
    // A plain \n ends a line of the INI, while \\n stays in the value as a backslash and an n and
    // becomes a line break in the page. The shipped text comes last, so the values given here win
    // and keys missing here still have one.
    stelvane_test::writeHomeFile("XRG.INI",
                                 "[HT General]\nExtension=" + extension +
                                     "\nLink=<{{file}}|{{text}}>\n"
                                     "[HT Sector Template]\nHeader=S {{sector}} {{spinsector}} {{antispinsector}} "
                                     "{{rimsector}} {{coresector}} %d\\n\nItem={{char}}{{name}}\nInterItem=;\n"
                                     "Footer=\\nF {{sector}}\\n\n"
                                     "[HT SubSector Template]\nHeader=U {{subsector}} {{sector}} {{sectorlink}} "
                                     "{{spinsubsector}} {{antispinsubsector}} {{rimsubsector}} {{coresubsector}}\\n\n"
                                     "Item={{hex}} {{name}} {{upp}} {{all}}\nInterItem=\\n\nFooter=F\\n\n"
                                     "[HT System Template]\nHeader=Y {{system}} {{subsector}} {{subsectorlink}} "
                                     "{{sector}} {{sectorlink}}\\n\nItem={{treeicon}}{{name}}/{{upp}}/{{prefix}}.\n"
                                     "InterItem=\\n\nItemListTop=(\nItemListBottom=)\nFooter=F\\n\n"
                                     "[HT Image]\nTreeT=T\nTreeL=L\nTreeI=I\nTreeEmpty=_\n" +
                                     shipped.str());
}

fs::path folder()
{
    // Made on demand, so the folder also exists for a test that expects no pages in it.
    const fs::path dir = stelvane_test::home() / "pages";
    fs::create_directories(dir);
    return dir;
}

std::string page(const std::string& name)
{
    std::ifstream in(folder() / name);
    // A page that is missing fails here but does not stop the test; the caller goes on with an
    // empty text.
    EXPECT_TRUE(in) << name;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> pages()
{
    // A set, because a directory is listed in no particular order.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder()))
        names.insert(entry.path().filename().string());
    return names;
}

// Must match the Link template that useTemplates writes.
std::string link(const std::string& file, const std::string& text) { return "<" + file + "|" + text + ">"; }

TEST(Pages, NamesOfPagesOfAPlace)
{
    useTemplates();
    struct Case {
        int32_t x, y, z;
        const char* suffix;
        const char* name;
    };
    // A coordinate appears as the two hex digits of its low byte: 40 is 28, -32 is e0 and -40 is
    // d8. Places 256 apart therefore share a name, as 3 and 259 do here. A null suffix adds
    // nothing before the extension.
    for (const Case& c :
         {Case{0, 0, 0, "S", "000000S.htm"}, Case{-32, 0, 0, "S", "e00000S.htm"}, Case{32, 0, 0, "S", "200000S.htm"},
          Case{0, 40, 0, "S", "002800S.htm"}, Case{0, -40, 0, "S", "00d800S.htm"}, Case{8, 0, 0, "U", "080000U.htm"},
          Case{3, 5, 0, "Y", "030500Y.htm"}, Case{259, 5, 0, "Y", "030500Y.htm"}, Case{1, 2, 3, nullptr, "010203.htm"}})
        EXPECT_STREQ(TUNIVERSE::SHYPERTEXTNAME(c.x, c.y, c.z, c.suffix), c.name);
}

TEST(Pages, TheSectorPageOfTheFlatModel)
{
    sector_files::useSaveDir();
    useTemplates();
    TIMPERIUM u;
    u.EXPORTHYPERTEXTSECTOR(folder().c_str(), 1, 0, 0, 0);
    EXPECT_EQ(pages(), std::set<std::string>{"000000S.htm"});

    const std::string name = u.SSECNAME(0, 0, 0);
    // The neighbours lie one sector away, 32 cells along x and 40 along y, in the header's order:
    // spin, antispin, rim, core. The %d has to come out unchanged, which shows that a template is
    // not used as a printf format.
    std::string expected = "S " + name + " " + link("e00000S.htm", u.SSECNAME(-32, 0, 0)) + " " +
                           link("200000S.htm", u.SSECNAME(32, 0, 0)) + " " + link("002800S.htm", u.SSECNAME(0, 40, 0)) +
                           " " + link("00d800S.htm", u.SSECNAME(0, -40, 0)) + " %d\n";
    // Sixteen subsectors lettered row by row, A to D along x first.
    char letter = 'A';
    for (int32_t y = 0; y < 40; y += 10)
        for (int32_t x = 0; x < 32; x += 8, ++letter)
            expected +=
                std::string(1, letter) + link(TUNIVERSE::SHYPERTEXTNAME(x, y, 0, "U"), u.SSUBNAME(x, y, 0)) + ";";
    expected += "\nF " + name + "\n";
    EXPECT_EQ(page("000000S.htm"), expected);
    // Ties the letter B to x = 8 by a literal name, as the loops above take their names from the
    // code under test.
    EXPECT_NE(expected.find(";B<080000U.htm|"), std::string::npos);
}

TEST(Pages, FlagsChooseThePages)
{
    sector_files::useSaveDir();
    useTemplates();
    TSYSGEN u;
    u.EXPORTHYPERTEXTSECTOR(folder().c_str(), 0, 0, 0, 0);
    EXPECT_TRUE(pages().empty());

    // Flag 4 alone writes the system pages, without a sector or subsector page to link to them.
    u.EXPORTHYPERTEXTSECTOR(folder().c_str(), 4, 0, 0, 0);
    std::set<std::string> systems;
    for (int32_t x = 0; x < 10; ++x)
        for (int32_t y = 0; y < 10; ++y)
            for (int32_t z = 0; z < 10; ++z)
                if (u.SYSEXISTS(x, y, z))
                    systems.insert(TUNIVERSE::SHYPERTEXTNAME(x, y, z, "Y"));
    // An empty sector would make the comparison below pass without a single page.
    EXPECT_FALSE(systems.empty());
    EXPECT_EQ(pages(), systems);

    u.EXPORTHYPERTEXTSECTOR(folder().c_str(), 7, 0, 0, 0);
    const auto all = pages();
    // Flags 7 is 1, 2 and 4 together: the system pages, one sector page and the eight subsector
    // pages.
    EXPECT_EQ(all.size(), systems.size() + 1 + 8);
    EXPECT_TRUE(all.contains("000005U.htm"));  // the last of the eight subsectors, z outermost in the walk
    const std::string sector = page("000000S.htm");
    EXPECT_NE(sector.find("A<000000U.htm|"), std::string::npos);
    EXPECT_NE(sector.find(";H<050505U.htm|"), std::string::npos);
}

TEST(Pages, ASubsectorPageAndASystemPageLinkToWhatHoldsThem)
{
    sector_files::useSaveDir();
    useTemplates();
    TIMPERIUM u;
    u.EXPORTHYPERTEXTSUBSECTOR(folder().c_str(), 2, 0, 0, 0);
    const std::string text = page("000000U.htm");
    const std::string sector = u.SSECNAME(0, 0, 0), subsector = u.SSUBNAME(0, 0, 0);
    // Neighbouring subsectors are 8 cells away along x and 10 along y, so -8 appears as f8 and -10
    // as f6.
    EXPECT_EQ(text.substr(0, text.find('\n')),
              "U " + subsector + " " + sector + " " + link("000000S.htm", sector) + " " +
                  link("f80000U.htm", u.SSUBNAME(-8, 0, 0)) + " " + link("080000U.htm", u.SSUBNAME(8, 0, 0)) + " " +
                  link("000a00U.htm", u.SSUBNAME(0, 10, 0)) + " " + link("00f600U.htm", u.SSUBNAME(0, -10, 0)));
    std::string items;
    // Systems are listed with x outermost, column by column, unlike the subsectors of a sector
    // page, which go row by row.
    for (int32_t x = 0; x < 8; ++x)
        for (int32_t y = 0; y < 10; ++y)
            if (u.SYSEXISTS(x, y, 0)) {
                TSYSTEM* s = u.GENERATE(x, y, 0);
                items += std::string(u.SSHORTNUM(x, y, 0)) + " " +
                         link(TUNIVERSE::SHYPERTEXTNAME(x, y, 0, "Y"), s->mainWorld.SPOPNAME()) + " " +
                         s->mainWorld.upp.SUPP() + " " + s->mainWorld.allegiance + "\n";
                u.DELETE(s);
            }
    EXPECT_EQ(text.substr(text.find('\n') + 1), items + "F\n");

    int32_t x = 0, y = 0;
    // The names and links compared below belong to the first subsector, so the system found must
    // have y under 10.
    while (!u.SYSEXISTS(x, y, 0))
        ++y;
    TSYSTEM* s = u.GENERATE(x, y, 0);
    s->EXPORTHYPERTEXTSYSTEM(folder().c_str(), 4);
    const std::string system = page(TUNIVERSE::SHYPERTEXTNAME(x, y, 0, "Y"));
    EXPECT_EQ(system.substr(0, system.find('\n')), "Y " + std::string(s->mainWorld.SPOPNAME()) + " " + subsector + " " +
                                                       link("000000U.htm", subsector) + " " + sector + " " +
                                                       link("000000S.htm", sector));
    u.DELETE(s);
}

// The body tree: the root's item has no tree icon; each satellite's begins
// with one piece per ancestor (I when that ancestor has a next sibling, _ when
// not), then T, or L for the outermost; satellites sit between ( and ).
TEST(Pages, TheBodyTreeOfASystemPage)
{
    sector_files::useSaveDir();
    useTemplates();
    TSYSGEN u;
    int32_t x = 0;
    while (!u.SYSEXISTS(x, 0, 0))
        ++x;
    TSYSTEM* s = u.GENERATE(x, 0, 0);
    TBODYSTAR* root = s->SYSTEMROOT();
    // A star without satellites would leave the icons and brackets untested.
    ASSERT_NE(root->satellites, nullptr);
    std::string expected;
    // A lambda cannot name itself, so it is handed to itself as self. It appends to expected in
    // the order of the export: the body first, then its satellites in brackets.
    const auto tree = [&](auto& self, TBODY* body, const std::string& ancestors) -> void {
        std::string icon;
        if (body->parent)
            icon = ancestors + (body->next ? "T" : "L");
        if (body->kind == BODY_WORLD) {
            TMAINWORLD& world = static_cast<TBODYWORLD*>(body)->world;
            expected += icon + world.SPOPNAME() + "/" + world.upp.SUPP() + "/";
        } else {
            // Bodies other than worlds supply no {{upp}}, and a placeholder without a value stays
            // in the page as written.
            expected += icon + body->SNAME() + "/{{upp}}/";
        }
        expected += std::string(std::size_t(body->DEPTH()), ' ') + ".\n";
        if (!body->satellites)
            return;
        expected += "(";
        // The root's children start with "_", as the root has no next sibling. Below a planet that
        // has one, the moons get "_I", and then T or L for themselves.
        for (TBODY* b = body->satellites; b; b = b->next)
            self(self, b, (body->parent ? ancestors + (body->next ? "I" : "_") : "_"));
        expected += ")";
    };
    tree(tree, root, "");
    s->EXPORTHYPERTEXTSYSTEM(folder().c_str(), 4);
    std::string text = page(TUNIVERSE::SHYPERTEXTNAME(x, 0, 0, "Y"));
    EXPECT_EQ(text.substr(text.find('\n') + 1), expected + "F\n");
    u.DELETE(s);
}

TEST(Pages, ValuesPutIntoAPageAreNeverFilledAgain)
{
    sector_files::useSaveDir();
    useTemplates();
    TIMPERIUM u;
    ASSERT_EQ(u.SETSYSEXISTS(u.SYSEXISTS(0, 0, 0), 0, 0, 0), 0);
    ASSERT_EQ(u.SETSECNAME("{{sectorlink}}", 0, 0, 0), 0);
    // The names are themselves placeholders, one of the subsector header and item templates and
    // one of the link template. A second pass over the filled text would replace them.
    ASSERT_EQ(u.SETSUBNAME("{{hex}}{{file}}", 0, 0, 0), 0);
    u.EXPORTHYPERTEXTSUBSECTOR(folder().c_str(), 2, 0, 0, 0);
    const std::string text = page("000000U.htm");
    // The first '>' closes the sector link, so the comparison covers both plain names and the name
    // used as link text.
    EXPECT_EQ(text.substr(0, text.find('>') + 1),
              "U {{hex}}{{file}} {{sectorlink}} " + link("000000S.htm", "{{sectorlink}}"));
}

TEST(Pages, AnExtensionLeadingOutOfTheFolderWritesNothing)
{
    sector_files::useSaveDir();
    // Three ways to fail the check: a slash together with dots, two dots without any separator,
    // and a backslash without dots.
    for (const char* extension : {"/../x.htm", "..htm", "sub\\y.htm"}) {
        useTemplates(extension);
        stelvane_test::MessageRecorder recorder;
        TIMPERIUM u;
        u.EXPORTHYPERTEXTSECTOR(folder().c_str(), 7, 0, 0, 0);
        EXPECT_TRUE(pages().empty()) << extension;
        // is_empty throws for a path that does not exist, so this also needs the Sectors folder to
        // be there.
        EXPECT_TRUE(fs::is_empty(folder().parent_path() / "Sectors"));
        // Flags 7 asks for three kinds of page, yet the extension is reported once for the whole
        // export.
        ASSERT_EQ(recorder.texts().size(), 1u);
        EXPECT_NE(recorder.texts()[0].find("Extension="), std::string::npos);
    }
}

TEST(Pages, APageThatCannotBeOpenedIsReportedAndTheRestGoesOn)
{
    sector_files::useSaveDir();
    useTemplates();
    stelvane_test::MessageRecorder recorder;
    TIMPERIUM u;
    // The folder is never created, so every attempt to open a page in it fails.
    const fs::path missing = folder() / "missing";
    // A sector page that cannot be written ends the whole export.
    u.EXPORTHYPERTEXTSECTOR(missing.c_str(), 3, 0, 0, 0);
    ASSERT_EQ(recorder.texts().size(), 1u);
    EXPECT_EQ(recorder.texts()[0], "Can't write file: " + (missing / "000000S.htm").string());
    // A subsector page ends its subsector's export, and the sector's goes on.
    recorder.clear();
    u.EXPORTHYPERTEXTSECTOR(missing.c_str(), 6, 0, 0, 0);
    // One message for each of the 16 subsectors: after a failed subsector page its system pages
    // are not tried, though flag 4 asks for them.
    EXPECT_EQ(recorder.texts().size(), 16u);
}

}  // namespace
