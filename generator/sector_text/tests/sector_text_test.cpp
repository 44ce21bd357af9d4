/*
 * Exercises the export and import of whole sectors through real files in a test home folder, for
 * the flat model and the three-dimensional one. Most tests store systems, write or import a file
 * and read the cells back with GENERATE; some compare the sector file's bytes to show that nothing
 * was touched. Settings come from useIni, which has to run before a universe is made. OldFormat
 * assembles binary files byte by byte, independently of the parser's own constants. A
 * MessageRecorder is present where messages, or their absence, matter.
 */
#include "universe/imperium.h"
#include "record_file.h"
#include "universe/secrecord.h"
#include "sector_files.h"
#include "universe/sysgen.h"
#include "universe/system.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace sf = sector_files;
namespace fs = std::filesystem;
using stelvane_test::Bytes;

// Export writes trade codes by these texts, so the expected lines below depend on them.
constexpr const char* kTradeCodes =
    "[UPP]\nAg=\"Ag \"\nAs=\"As \"\nBa=\"Ba \"\nDe=\"De \"\nFl=\"Fl \"\nHi=\"Hi \"\nIc=\"Ic \"\nIn=\"In \"\n"
    "Lo=\"Lo \"\nNa=\"Na \"\nNi=\"Ni \"\nPo=\"Po \"\nRi=\"Ri \"\nVa=\"Va \"\nWa=\"Wa \"\n";

// Both models get the same save folder. With makeFolder false the folder is left missing, so that
// saves fail.
void useIni(const char* saveDir = "%SETTINGS%\\Sectors", bool makeFolder = true)
{
    stelvane_test::writeHomeFile("XRG.INI", std::string("[Imperium]\nSaveDir=") + saveDir +
                                                "\n[Sysgen]\nSaveDir=" + saveDir + "\n" + kTradeCodes);
    if (makeFolder)
        fs::create_directories(sf::saveDir());
}

std::string home(const char* name) { return (stelvane_test::home() / name).string(); }

void writeText(const std::string& path, const std::string& text)
{
    // Binary mode keeps "\r\n" and "\n" as given on platforms that would translate them.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string readText(const std::string& path)
{
    const auto b = sf::bytes(path);
    return {b.begin(), b.end()};
}

// The bytes a system writes to disk serve as a comparison of its whole stored state, without
// naming the fields.
std::vector<unsigned char> recordOf(TOBJECT& object)
{
    stelvane_test::RecordFile file;
    EXPECT_EQ(object.WRITE(file.fd()), 1);
    return file.bytes();
}

// Takes the nine-character form "A788899-C": starport at 0, six digits at 1 to 6, the hyphen at 7
// is skipped, and the last value stands at 8.
void setProfile(TUPP& upp, const char* text)
{
    upp.por.ASSIGN(static_cast<int16_t>(text[0]));
    TDIGIT* d[] = {&upp.siz, &upp.atm, &upp.hyd, &upp.pop, &upp.gov, &upp.law};
    for (std::size_t i = 0; i < 6; ++i)
        d[i]->ASSIGN(text[1 + i]);
    upp.tec.ASSIGN(text[8]);
    // The trade codes derive from the digits, so they are set anew once the digits are in place.
    upp.SETTRADE();
}

// Coordinates are those of the universe, not of a sector. Allegiances must fit the world's array,
// as store copies them without a bound.
struct Edit {
    int32_t x, y, z;
    const char* name;
    const char* profile;
    int32_t bases;
    char zone;
    int16_t pop, belts, giants;
    const char* allegiance;
    int16_t star0, star1;  // spectral codes, -1 none
    TSTARCLASS class0, class1;
};

// Stores a hand-made main world at a cell.
void store(TUNIVERSE& u, const Edit& e)
{
    TSYSTEM* s = u.GENERATE(e.x, e.y, e.z);
    TMAINWORLD& w = s->mainWorld;
    w.SETNAME(e.name);
    setProfile(w.upp, e.profile);
    w.bases = e.bases;
    w.zone = e.zone;
    w.popMultiplier = e.pop;
    w.belts = e.belts;
    w.gasGiants = e.giants;
    std::strcpy(w.allegiance, e.allegiance);
    // The third star is always absent, whatever the generated system had there.
    const int16_t codes[] = {e.star0, e.star1, -1};
    const TSTARCLASS classes[] = {e.class0, e.class1, STAR_NONE};
    for (std::size_t i = 0; i < 3; ++i) {
        w.stars[i].spectral = codes[i];
        w.stars[i].sizeClass = classes[i];
    }
    // ASSERT leaves this helper alone on failure; the calling test goes on.
    ASSERT_EQ(u.SAVETODISK(s), 0);
    u.DELETE(s);
}

// The systems are stored in another order than they come out: export goes by column, so 33, 34 and
// 35 become columns 02, 03 and 04 of the sector that starts at 32.
TEST(SectorExport, SmallStoredSectorsMatchTheirFixtures)
{
    useIni();
    stelvane_test::MessageRecorder messages;
    TIMPERIUM flat;
    ASSERT_EQ(flat.CLEARSECTOR(32, 0, 0), 0);
    // Values too large for their columns: the name is cut to 14 characters and touches the number,
    // and the multiplier 12 shows as 9.
    store(flat, {35, 0, 0, "Abcdefghijklmnop", "A788899-C", BASE_SCOUT | BASE_LOCAL, 'A', 12, 1, 3, "Im", 42, 55,
                 STAR_V, STAR_D});
    store(flat, {33, 39, 0, "Port 1234", "X000000-0", 0, 'G', 0, 0, 0, "--", 63, -1, STAR_III, STAR_NONE});
    store(flat, {34, 2, 0, "Red", "C564321-7", 0, 'R', 4, 0, 2, "Zh", 15, -1, STAR_V, STAR_NONE});
    ASSERT_EQ(flat.EXPORT(home("flat.txt").c_str(), 1, 0, 0), 0);
    // The blanks at the line ends belong to the format. An absent star is written as one blank
    // besides the separators, so one star leaves four blanks and two stars leave two.
    EXPECT_EQ(readText(home("flat.txt")),
              "Port 1234     0240 X000000-0     As Ba Lo Ni      G000 -- M3 III    \n"
              "Red           0303 C564321-7     Lo Ni            R402 Zh B5 V    \n"
              "Abcdefghijklmn0401 A788899-C S M Ri               A913 Im G2 V K5 D  \n");

    TSYSGEN deep;
    // CLEARSECTOR takes cell coordinates, EXPORT sector numbers: -10 and -1 mean the same sector
    // here.
    ASSERT_EQ(deep.CLEARSECTOR(-10, 0, 0), 0);
    // In the sector from -10 to -1 the cell -1 is the tenth column, so the number is 10, 01, 10.
    // This shows that negative sectors count upwards too.
    store(deep, {-1, 0, 9, "Deep", "B564321-7", BASE_NAVAL, 'G', 1, 2, 3, "Sy", 40, -1, STAR_IV, STAR_NONE});
    ASSERT_EQ(deep.EXPORT(home("deep.txt").c_str(), -1, 0, 0), 0);
    EXPECT_EQ(readText(home("deep.txt")), "Deep          100110 B564321-7  N  Lo Ni            G123 Sy G0 IV    \n");
    EXPECT_TRUE(messages.texts().empty());
}

TEST(SectorExport, EmptySectorGivesAnEmptyFileAndFailuresReportMinusOne)
{
    useIni();
    TIMPERIUM u;
    ASSERT_EQ(u.CLEARSECTOR(0, 0, 0), 0);
    // Old contents must be replaced even when the new text is empty.
    writeText(home("old.txt"), "kept\n");
    EXPECT_EQ(u.EXPORT(home("old.txt").c_str(), 0, 0, 0), 0);
    EXPECT_EQ(readText(home("old.txt")), "");
    // The folder "missing" does not exist, so the file cannot be written.
    EXPECT_EQ(u.EXPORT(home("missing/x.txt").c_str(), 0, 0, 0), -1);
}

// Every field of every system of a generated sector survives export and import.
TEST(SectorExport, GeneratedSectorsImportBackWhole)
{
    useIni();
    stelvane_test::MessageRecorder messages;
    std::unique_ptr<TUNIVERSE> models[] = {std::make_unique<TIMPERIUM>(), std::make_unique<TSYSGEN>()};
    // Sector numbers for each model: the origin for the flat one, a far sector for the deep one.
    const int32_t sector[2][3] = {{0, 0, 0}, {1000, 1000, 1000}};
    for (int m = 0; m < 2; ++m) {
        TUNIVERSE& u = *models[m];
        const int32_t ox = sector[m][0] * u.sectorW, oy = sector[m][1] * u.sectorH, oz = sector[m][2] * u.sectorD;
        std::vector<std::vector<unsigned char>> before;
        std::vector<std::string> names;
        for (int32_t x = 0; x < u.sectorW; ++x)
            for (int32_t y = 0; y < u.sectorH; ++y)
                for (int32_t z = 0; z < u.sectorD; ++z)
                    if (u.SYSEXISTS(ox + x, oy + y, oz + z)) {
                        TSYSTEM* s = u.GENERATE(ox + x, oy + y, oz + z);
                        // Export asks for the name as well; the record is taken after the same
                        // call, so that both sides are compared in the same state.
                        s->mainWorld.SNAME();
                        before.push_back(recordOf(*s));
                        u.DELETE(s);
                    }
        // Guards against a round trip that passes because the sector holds next to nothing.
        ASSERT_GT(before.size(), 100u);
        const std::string file = home("round.txt");
        ASSERT_EQ(u.EXPORT(file.c_str(), sector[m][0], sector[m][1], sector[m][2]), 0);
        ASSERT_EQ(u.IMPORT(file.c_str(), sector[m][0], sector[m][1], sector[m][2], "Round"), 0);
        std::size_t i = 0;
        for (int32_t x = 0; x < u.sectorW; ++x)
            for (int32_t y = 0; y < u.sectorH; ++y)
                for (int32_t z = 0; z < u.sectorD; ++z)
                    if (u.SYSEXISTS(ox + x, oy + y, oz + z)) {
                        // A state above 1 means a stored record. Without this test, a system
                        // generated afresh could equal the first one and hide that the import
                        // saved nothing.
                        ASSERT_GT(u.SECFIND(ox, oy, oz)->STATE(ox + x, oy + y, oz + z), 1);
                        TSYSTEM* s = u.GENERATE(ox + x, oy + y, oz + z);
                        ASSERT_LT(i, before.size());
                        // Both passes visit the cells in the same order, so the index alone pairs
                        // the records.
                        EXPECT_EQ(recordOf(*s), before[i++]) << m << ": " << s->mainWorld.SNAME();
                        u.DELETE(s);
                    }
        // Fewer systems than before would pass the loop, so the count is compared as well.
        EXPECT_EQ(i, before.size());
        EXPECT_STREQ(u.SSECNAME(ox, oy, oz), "Round");
        // The last cell lies in the last subsector: 4 by 4 end with P, 2 by 2 by 2 with H.
        EXPECT_STREQ(u.SSUBNAME(ox + u.sectorW - 1, oy + u.sectorH - 1, oz + u.sectorD - 1), m == 0 ? "P" : "H");
    }
    EXPECT_TRUE(messages.texts().empty());
}

// The result is the index before the number: 13 for the fixed columns, 4 and 10 where it is
// searched for. The last line has an incomplete profile, so its columns are not recognised, and no
// blank stands before its number.
TEST(SectorImport, LinesNumberTheirCells)
{
    useIni();
    TIMPERIUM u;
    int32_t x = 0, y = 0, z = 0;
    const struct {
        const char* line;
        int16_t at;
        int32_t x, y;
    } cases[] = {
        {"Abcdefghijklmn0102 A788899-C     Ag Ni            A123 Zh G2 V    ", 13, 0, 1},
        {"Port 1234     3240 A788899-C     Ag Ni            A123 Zh G2 V    ", 13, 31, 39},
        {"Name 0705 X", 4, 6, 4},
        {"Name 07051 0102 X", 10, 0, 1},
        {"0101 X", -1, 0, 0},
        {"Abcdefghijklmn0102 A788899", -1, 0, 0},
    };
    for (const auto& c : cases) {
        x = y = -7;
        EXPECT_EQ(u.SCANSHORTNUM(c.line, x, y, z), c.at) << c.line;
        if (c.at >= 0) {
            EXPECT_EQ(x, c.x) << c.line;
            EXPECT_EQ(y, c.y) << c.line;
            EXPECT_EQ(z, 0);
        }
    }
    TSYSGEN g;
    // Each pair of digits is one coordinate counted from 1: 10, 01, 10 gives 9, 0, 9.
    EXPECT_EQ(g.SCANSHORTNUM("Deep          100110 B564321-7  N  Ni", x, y, z), 13);
    EXPECT_EQ(std::vector<int32_t>({x, y, z}), std::vector<int32_t>({9, 0, 9}));
    // A four-digit number is no place in three dimensions, even with the other columns in order.
    EXPECT_EQ(g.SCANSHORTNUM("Abcdefghijklmn0102 A788899-C     Ag", x, y, z), -1);
}

// A failed import must be seen only in its result: the sector files, the name and the stored
// system stay, and no message appears.
TEST(SectorImport, FilesThatCannotBeReadLeaveTheSectorAlone)
{
    useIni();
    stelvane_test::MessageRecorder messages;
    TIMPERIUM flat;
    TSYSGEN deep;
    store(flat, {3, 3, 0, "Kept", "A788899-C", BASE_NAVAL, 'G', 1, 1, 1, "Im", 42, -1, STAR_V, STAR_NONE});
    store(deep, {13, 13, 13, "Kept", "A788899-C", BASE_NAVAL, 'G', 1, 1, 1, "Im", 42, -1, STAR_V, STAR_NONE});
    ASSERT_EQ(flat.SETSECNAME("Name", 0, 0, 0), 0);
    const auto flatFile = sf::bytes(flat.DISKNAME(0, 0, 0));
    const auto deepFile = sf::bytes(deep.DISKNAME(10, 10, 10));

    std::string binary = "Kept          0101 A788899-C\n";
    // The length is given because the text starts with a NUL. A single NUL does not make an older
    // file, so the text import has to refuse this one.
    binary += std::string("\0\1", 2);
    writeText(home("binary.txt"), binary);
    // A hundred NULs look like the older format to the flat model, which then finds less than a
    // header. The deep model reads no older files and refuses the NULs as text.
    std::string shortOld(100, '\0');
    writeText(home("short.old"), shortOld);
    for (const std::string& file : {home("absent.txt"), home("binary.txt"), home("short.old")}) {
        EXPECT_EQ(flat.IMPORT(file.c_str(), 0, 0, 0, "Other"), -1) << file;
        EXPECT_EQ(deep.IMPORT(file.c_str(), 1, 1, 1, "Other"), -1) << file;
    }
    EXPECT_EQ(sf::bytes(flat.DISKNAME(0, 0, 0)), flatFile);
    EXPECT_EQ(sf::bytes(deep.DISKNAME(10, 10, 10)), deepFile);
    EXPECT_STREQ(flat.SSECNAME(0, 0, 0), "Name");
    TSYSTEM* s = flat.GENERATE(3, 3, 0);
    EXPECT_STREQ(s->mainWorld.SNAME(), "Kept");
    flat.DELETE(s);
    EXPECT_TRUE(messages.texts().empty());
}

// Import replaces the sector as a whole: cells without a line become empty, while the sector
// beside it is left alone.
TEST(SectorImport, EachLineReplacesOnlyItsOwnCell)
{
    useIni();
    stelvane_test::MessageRecorder messages;
    TIMPERIUM u;
    // Cell 40 is column 8 of the next sector, row 5: the same place as the line "0906" has in this
    // one, so a wrong origin would overwrite it.
    store(u, {40, 5, 0, "Neighbour", "A788899-C", BASE_NAVAL, 'G', 1, 1, 1, "Im", 42, -1, STAR_V, STAR_NONE});
    // The four corners exist beforehand. Three must vanish and the last is filled by its line.
    for (int32_t x : {0, 31})
        for (int32_t y : {0, 39})
            u.SETSYSEXISTS(1, x, y, 0);
    // "0000" lies before the first cell and "3341" past the last one; both lines and the one
    // without a number are skipped. The lines end in "\r\n", and the return must not reach the
    // fields.
    writeText(home("in.txt"),
              "Zero          0000 A788899-C     Ag Ni            A123 Zh G2 V    \r\n"
              "Past          3341 A788899-C     Ag Ni            A123 Zh G2 V    \r\n"
              "Far           0906 A788899-C     Ag Ni            A123 Zh G2 V    \r\n"
              "Corner        3240 B788899-C S   Ag Ni            R456 Zh F2 IV   \r\n"
              "no number here\r\n");
    ASSERT_EQ(u.IMPORT(home("in.txt").c_str(), 0, 0, 0, nullptr), 0);
    for (int32_t x = 0; x < 32; ++x)
        for (int32_t y = 0; y < 40; ++y)
            EXPECT_EQ(u.SYSEXISTS(x, y, 0), (x == 31 && y == 39) || (x == 8 && y == 5)) << x << "," << y;
    TSYSTEM* corner = u.GENERATE(31, 39, 0);
    EXPECT_STREQ(corner->mainWorld.SNAME(), "Corner");
    EXPECT_EQ(corner->mainWorld.bases, BASE_SCOUT);
    EXPECT_EQ(corner->mainWorld.zone, 'R');
    EXPECT_STREQ(corner->mainWorld.stars[0].SDESC(nullptr), "F2 IV");
    u.DELETE(corner);
    TSYSTEM* neighbour = u.GENERATE(40, 5, 0);
    EXPECT_STREQ(neighbour->mainWorld.SNAME(), "Neighbour");
    u.DELETE(neighbour);
    // Without names in the file the subsectors get letters: four to a row, so D is the last of the
    // first row and E starts the second.
    EXPECT_STREQ(u.SSUBNAME(0, 0, 0), "A");
    EXPECT_STREQ(u.SSUBNAME(31, 0, 0), "D");
    EXPECT_STREQ(u.SSUBNAME(0, 10, 0), "E");
    EXPECT_TRUE(messages.texts().empty());
}

// The number of lost records is read straight from the sector file, at offset 16. Three stored
// systems are replaced, hence 3.
TEST(SectorImport, ReplacedRecordsCountAsLost)
{
    useIni();
    stelvane_test::MessageRecorder messages;
    TIMPERIUM u;
    for (int32_t x = 0; x < 3; ++x)
        store(u, {x, 0, 0, "Old", "A788899-C", 0, 'G', 1, 1, 1, "Im", 42, -1, STAR_V, STAR_NONE});
    writeText(home("one.txt"), "One           0101 A788899-C     Ri               G123 Zh G2 V    \n");
    ASSERT_EQ(u.IMPORT(home("one.txt").c_str(), 0, 0, 0, nullptr), 0);
    EXPECT_EQ(sf::longAt(sf::bytes(u.DISKNAME(0, 0, 0)), 16), 3);

    // Enough of them set off a compaction, which keeps only the imported ones.
    for (int32_t x = 0; x < 32; ++x)
        store(u, {x, 1, 0, "Old", "A788899-C", 0, 'G', 1, 1, 1, "Im", 42, -1, STAR_V, STAR_NONE});
    // Now 33 records are replaced, the imported one and the 32 of row 1, on top of the 3 already
    // lost. That total sets off the compaction, which brings the count back to 0.
    ASSERT_EQ(u.IMPORT(home("one.txt").c_str(), 0, 0, 0, nullptr), 0);
    const auto file = sf::bytes(u.DISKNAME(0, 0, 0));
    EXPECT_EQ(sf::longAt(file, 16), 0);
    TSYSTEM* one = u.GENERATE(0, 0, 0);
    EXPECT_STREQ(one->mainWorld.SNAME(), "One");
    const std::size_t oneRecord = recordOf(*one).size();
    u.DELETE(one);
    // Besides its two fixed amounts the file has room for one record, so nothing of the replaced
    // ones is left.
    EXPECT_EQ(file.size(), 5156u + 816u + oneRecord);
}

// Both saves fail for the same reason, so one message is enough. The import itself still returns
// 0.
TEST(SectorImport, MissingSaveFolderIsReportedOnce)
{
    useIni("%SETTINGS%\\Nowhere", false);
    stelvane_test::MessageRecorder messages;
    TIMPERIUM u;
    writeText(home("in.txt"),
              "One           0101 A788899-C     Ri               G123 Zh G2 V    \n"
              "Two           0102 A788899-C     Ri               G123 Zh G2 V    \n");
    ASSERT_EQ(u.IMPORT(home("in.txt").c_str(), 0, 0, 0, nullptr), 0);
    ASSERT_EQ(messages.texts().size(), 1u);
    // The message quotes the line with its inner blanks and without its newline.
    EXPECT_EQ(
        messages.texts()[0],
        "Could not Import \"One           0101 A788899-C     Ri               G123 Zh G2 V    \" and save to disk.");
}

// An older-format file built from its layout.
class OldFormat {
public:
    // The size is that of the header with its table; zeros leave each cell absent until record()
    // marks it.
    OldFormat() : bytes_(5809, 0)
    {
        std::memcpy(bytes_.data(), "OLDSECTOR", 9);
        bytes_[3] = 0;  // two NULs among the first 32 bytes
        bytes_[4] = 0;
    }
    // A name of 40 characters fills the field and leaves no NUL behind it, which the parser must
    // cope with.
    void name(const std::string& n) { std::memcpy(bytes_.data() + 9, n.data(), std::min<std::size_t>(n.size(), 40)); }
    // Nothing cuts the name here: more than 40 characters would run into the next one.
    void subName(int k, const std::string& n) { std::memcpy(bytes_.data() + 49 + 40 * k, n.data(), n.size()); }
    // Records must be added in table order.
    void record(int c, int r, int number, const std::string& name, const std::string& profile, char base, char zone,
                const char* counts, const char* allegiance, const std::string& star1, const std::string& star2 = "",
                const std::string& star3 = "")
    {
        // Four-byte entries, 40 to a column. An entry is marked here while its record goes to the
        // end of the list, so the two agree only if calls follow the table.
        sf::setLong(bytes_, 689 + 4 * (40 * c + r), 1);
        std::vector<unsigned char> rec(84, 0);
        // Low byte first: 3240 is stored as A8 0C.
        rec[0] = static_cast<unsigned char>(number & 0xFF);
        rec[1] = static_cast<unsigned char>(number >> 8);
        std::memcpy(rec.data() + 2, name.data(), std::min<std::size_t>(name.size(), 40));
        std::memcpy(rec.data() + 42, profile.data(), std::min<std::size_t>(profile.size(), 10));
        rec[52] = static_cast<unsigned char>(base);
        rec[53] = static_cast<unsigned char>(zone);
        std::memcpy(rec.data() + 54, counts, 3);
        // Two of the three bytes are filled; the NUL left in the third ends the field.
        std::memcpy(rec.data() + 57, allegiance, 2);
        std::memcpy(rec.data() + 60, star1.data(), std::min<std::size_t>(star1.size(), 8));
        std::memcpy(rec.data() + 68, star2.data(), std::min<std::size_t>(star2.size(), 8));
        std::memcpy(rec.data() + 76, star3.data(), std::min<std::size_t>(star3.size(), 8));
        records_.insert(records_.end(), rec.begin(), rec.end());
    }
    // The row index is passed as the file stores it, negated: -1 means sector row 1. The two
    // indexes follow the last record directly.
    std::vector<unsigned char> file(int16_t x, int16_t negatedY) const
    {
        Bytes b;
        b.append(bytes_).append(records_).i16(x).i16(negatedY);
        return b.get();
    }

private:
    std::vector<unsigned char> bytes_;
    std::vector<unsigned char> records_;
};

// One file covers a full record, one with blank base and zone, one whose number names no cell, and
// one whose texts fill their fields without a NUL.
TEST(SectorImport, OlderFormatFillsTheSectorItNames)
{
    useIni();
    stelvane_test::MessageRecorder messages;
    OldFormat old;
    old.name("Old Sector");
    old.subName(0, "First");
    old.subName(5, "Sixth");
    old.record(0, 0, 101, "Thirteen Char and more", "A788899-C", 'N', 'A', "123", "Im", "G2 V", "M3 D", "K1 III");
    // The base and zone bytes are 0 here. They must arrive as no base and as zone G, not end the
    // line early.
    old.record(0, 2, 103, "Sparse", "X000000-0", 0, 0, "000", "--", "M9 V");
    old.record(4, 7, 0, "Unnumbered", "B564321-7", 'S', 'R', "456", "Zh", "F5 V");
    // The empty second star also stops the third from being read.
    old.record(31, 39, 3240, std::string(40, 'W'), "C5643217-9", 'M', 'R', "789", "Zh", "KKKKKKKK", "", "G2 V");
    sf::writeBytes(home("old.sec"), old.file(1, -1));

    TIMPERIUM u;
    const int32_t ox = 32, oy = 40;
    // This cell has no entry in the table, so the import must remove it.
    u.SETSYSEXISTS(1, ox + 1, oy + 1, 0);
    EXPECT_EQ(u.ISOLDFILE(home("old.sec").c_str()), 1);
    // Sector 5, 5 and the name are wrong on purpose: the file's own indexes lead to the cells from
    // 32, 40, and its own name is used.
    ASSERT_EQ(u.IMPORT(home("old.sec").c_str(), 5, 5, 0, "Ignored"), 0);

    TSYSTEM* a = u.GENERATE(ox, oy, 0);
    // Thirteen characters are taken, since the number's column needs a blank before it.
    EXPECT_STREQ(a->mainWorld.SNAME(), "Thirteen Char");
    EXPECT_EQ(a->mainWorld.bases, BASE_NAVAL);
    EXPECT_EQ(a->mainWorld.zone, 'A');
    EXPECT_EQ(a->mainWorld.popMultiplier, 1);
    EXPECT_EQ(a->mainWorld.gasGiants, 3);
    EXPECT_STREQ(a->mainWorld.allegiance, "Im");
    EXPECT_STREQ(a->mainWorld.SSTARS(), "G2 V M3 D K1 III");
    u.DELETE(a);
    TSYSTEM* b = u.GENERATE(ox, oy + 2, 0);
    EXPECT_STREQ(b->mainWorld.SNAME(), "Sparse");
    EXPECT_EQ(b->mainWorld.bases, 0);
    EXPECT_EQ(b->mainWorld.zone, 'G');
    u.DELETE(b);
    // Overlong text fields are read within their sizes.
    TSYSTEM* w = u.GENERATE(ox + 31, oy + 39, 0);
    EXPECT_STREQ(w->mainWorld.SNAME(), "WWWWWWWWWWWWW");
    EXPECT_EQ(w->mainWorld.bases, BASE_LOCAL);
    EXPECT_EQ(w->mainWorld.zone, 'R');
    u.DELETE(w);
    // A record whose number names no cell still marks its own cell.
    EXPECT_EQ(u.SYSEXISTS(ox + 4, oy + 7, 0), 1);
    // State 1 means that the system exists without a stored record, as the line gave nothing to
    // save.
    EXPECT_EQ(u.SECFIND(ox, oy, 0)->STATE(ox + 4, oy + 7, 0), 1);
    EXPECT_EQ(u.SYSEXISTS(ox + 1, oy + 1, 0), 0);
    EXPECT_EQ(u.SYSEXISTS(ox + 0, oy + 1, 0), 0);
    EXPECT_STREQ(u.SSECNAME(ox, oy, 0), "Old Sector");
    EXPECT_STREQ(u.SSUBNAME(ox, oy, 0), "First");
    // Index 5 is column 1, row 1, which starts 8 cells to the right and 10 down.
    EXPECT_STREQ(u.SSUBNAME(ox + 8, oy + 10, 0), "Sixth");
    // The sector named in the call must not even get a file.
    EXPECT_FALSE(fs::exists(u.DISKNAME(5 * 32, 5 * 40, 0)));
    EXPECT_TRUE(messages.texts().empty());
}

// The newline in the name and the tab as base would break the text line that the record passes
// through on its way in, and the exported line later.
TEST(SectorImport, OlderFormatControlCharactersReadAsBlanks)
{
    useIni();
    stelvane_test::MessageRecorder messages;
    OldFormat old;
    old.record(0, 0, 101, "Two\nLines", "A788899-C", '\t', 'A', "123", "Im", "G2 V");
    sf::writeBytes(home("ctrl.sec"), old.file(0, 0));
    TIMPERIUM u;
    ASSERT_EQ(u.IMPORT(home("ctrl.sec").c_str(), 0, 0, 0, nullptr), 0);
    TSYSTEM* s = u.GENERATE(0, 0, 0);
    EXPECT_STREQ(s->mainWorld.SNAME(), "Two Lines");
    u.DELETE(s);
    // Exported, the system stays one line.
    ASSERT_EQ(u.EXPORT(home("ctrl.txt").c_str(), 0, 0, 0), 0);
    const std::string text = readText(home("ctrl.txt"));
    // The sector has one system, so one newline means that its name no longer holds one.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_TRUE(text.starts_with("Two Lines")) << text;
}

// Covers codes of two, one and no characters, and a blank on either side of the text.
TEST(SectorImport, ShortAndBlankAllegiancesComeBackFromTheirColumns)
{
    useIni();
    stelvane_test::MessageRecorder messages;
    const char* const codes[] = {"Im", "X", " X", "", " "};
    {
        // This universe ends before the next is made, so the codes can come back only through
        // files.
        TIMPERIUM u;
        for (int32_t x = 0; x < 5; ++x) {
            TSYSTEM* s = u.GENERATE(x, 0, 0);
            std::snprintf(s->mainWorld.allegiance, sizeof s->mainWorld.allegiance, "%s", codes[x]);
            ASSERT_EQ(u.SAVETODISK(s), 0);
            u.DELETE(s);
        }
        ASSERT_EQ(u.EXPORT(home("codes.txt").c_str(), 0, 0, 0), 0);
    }
    TIMPERIUM again;
    // The import empties the sector first, so codes saved above cannot stand in for ones that fail
    // to be read.
    ASSERT_EQ(again.IMPORT(home("codes.txt").c_str(), 0, 0, 0, nullptr), 0);
    for (int32_t x = 0; x < 5; ++x) {
        TSYSTEM* s = again.GENERATE(x, 0, 0);
        // Both "" and " " are exported as two blanks, which cannot be told apart, so the blank
        // returns as empty.
        const std::string expected = x == 4 ? "" : codes[x];  // a lone blank is no code
        EXPECT_EQ(std::string(s->mainWorld.allegiance), expected) << x;
        again.DELETE(s);
    }
    ASSERT_EQ(again.EXPORT(home("again.txt").c_str(), 0, 0, 0), 0);
    // A second export equal to the first covers the other systems of the sector and their fields
    // too.
    EXPECT_EQ(readText(home("again.txt")), readText(home("codes.txt")));
}

// Import reads 'B' as a naval base with a way station; export writes that
// pair as 'B' in the naval column, so it comes back; the other flags are as
// their letters give them.
TEST(SectorImport, BasesComeBackFromTheirLetters)
{
    useIni();
    stelvane_test::MessageRecorder messages;
    // Flag 1 is written N in the middle column, and 8 beside it turns this into B. Flags 2 and 4
    // have the outer columns S and M, so the combinations do not disturb each other.
    const struct {
        int32_t bases;
        const char* letters;
    } cases[] = {{1 | 8, " B "}, {1 | 2 | 4 | 8, "SBM"}, {1, " N "}, {2 | 4, "S M"}, {0, "   "}};
    {
        TIMPERIUM u;
        for (int32_t x = 0; x < 5; ++x) {
            TSYSTEM* s = u.GENERATE(x, 0, 0);
            s->mainWorld.bases = cases[x].bases;
            ASSERT_EQ(u.SAVETODISK(s), 0);
            u.DELETE(s);
        }
        ASSERT_EQ(u.EXPORT(home("bases.txt").c_str(), 0, 0, 0), 0);
    }
    std::ifstream exported(home("bases.txt"));
    int found = 0;
    // The sector holds other generated systems as well; the number in columns 14 to 17 picks out
    // the first five cells of row 01.
    for (std::string line; std::getline(exported, line);) {
        const int x = std::stoi(line.substr(14, 2)) - 1;
        if (line.substr(16, 2) != "01" || x >= 5)
            continue;
        // Name 14, number 4, blank, profile 9 and blank put the bases at 29.
        EXPECT_EQ(line.substr(29, 3), cases[x].letters) << line;
        ++found;
    }
    // Without the count, lines missing from the file would go unnoticed.
    EXPECT_EQ(found, 5);
    TIMPERIUM again;
    ASSERT_EQ(again.IMPORT(home("bases.txt").c_str(), 0, 0, 0, nullptr), 0);
    for (int32_t x = 0; x < 5; ++x) {
        TSYSTEM* s = again.GENERATE(x, 0, 0);
        EXPECT_EQ(s->mainWorld.bases, cases[x].bases) << x;
        again.DELETE(s);
    }
}

// The table announces two records, which need 5809 + 2 * 84 = 5977 bytes.
TEST(SectorImport, ShortOlderFormatFileChangesNothing)
{
    useIni();
    OldFormat old;
    old.record(0, 0, 101, "One", "A788899-C", 'N', 'A', "123", "Im", "G2 V");
    old.record(0, 1, 102, "Two", "A788899-C", 'N', 'A', "123", "Im", "G2 V");
    auto bytes = old.file(0, 0);
    // 5943 bytes remain: the header, the first record and 50 bytes of the second. The first could
    // be read, but must not be imported on its own.
    bytes.resize(5809 + 84 + 50);
    sf::writeBytes(home("short.sec"), bytes);
    TIMPERIUM u;
    // Gives the sector a file to compare, with a system that an import would have removed.
    u.SETSYSEXISTS(1, 5, 5, 0);
    const auto before = sf::bytes(u.DISKNAME(0, 0, 0));
    EXPECT_EQ(u.IMPORT(home("short.sec").c_str(), 0, 0, 0, nullptr), -1);
    EXPECT_EQ(sf::bytes(u.DISKNAME(0, 0, 0)), before);
}

}  // namespace
